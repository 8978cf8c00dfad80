#pragma once
// Program-wide values that belong to no client: database paths, start-up flags, the
// year-of-assessment texts, the current user, and the practice's own settings.

#include <QString>

namespace data {

struct AppState {
};

// Practice settings (official interest rate, loan threshold, practitioner defaults):
// read at start-up, never touched by opening or resetting a client.
struct Practice {
};

} // namespace data
