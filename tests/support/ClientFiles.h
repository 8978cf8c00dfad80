#pragma once
// Which file of the master a test's open client is, set as a fixture needs it without a
// master behind it: the number, stored or new, the lock to take. What the client holds
// stays as it is, changed or not (store::FileState::refile). For the test programs that
// link the store.

#include "data/ClientFile.h"
#include "store/records/file_state.h"

namespace testing_support {

inline void FileIs(data::Kind kind, const data::ClientFile& file) { store::FileState::Of(kind).refile(file); }

inline void NumberIs(data::Kind kind, double number) {
    data::ClientFile f = data::FileOf(kind);
    f.number = number;
    FileIs(kind, f);
}

inline void StoredIs(data::Kind kind, bool stored) {
    data::ClientFile f = data::FileOf(kind);
    f.stored = stored;
    FileIs(kind, f);
}

inline void LockToTakeIs(data::Kind kind, bool lockToTake) {
    data::ClientFile f = data::FileOf(kind);
    f.lockToTake = lockToTake;
    FileIs(kind, f);
}

} // namespace testing_support
