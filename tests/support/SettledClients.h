#pragma once
// Every client of the client data module settled as it stands, as the start-up and each
// open leave them: a fixture calls it once it has made its clients, so only what its test
// changes makes a client changed, whatever the tests before it in the same process left.
// For the test programs that link the store.

#include "store/records/file_state.h"

namespace testing_support {

inline void SettleClients() {
    store::PersonFile().settle();
    store::TrustFile().settle();
    store::CompanyFile().settle();
}

} // namespace testing_support
