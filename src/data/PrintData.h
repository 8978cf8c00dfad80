#pragma once
// The print settings shared by every printout.

#include <QString>

namespace data {

struct PrintSettings {
};

} // namespace data
