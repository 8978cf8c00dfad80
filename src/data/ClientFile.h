#pragma once
// Which file of its master the open client of each kind is: its file number, whether the
// master holds a record of it, and whether its next save takes the master's lock. It is
// the client session's (store::FileState, which app::ClientSession faces): every layer
// reads it here, and only the session's settle changes it, with the file the store's open,
// save, recovery or leave returns. No client's record holds it, so no reset of a client
// touches it.

#include "data/ClientKind.h"

namespace store {
class FileState;
}

namespace data {

// The rows of a client that has no file number yet carry this key (the working lists'
// rows, a temporary off-line save of a client never stored).
constexpr double PlaceholderFileKey = 999999;

struct ClientFile {
    // The master's number of the client's file: 0 for a client never stored, the
    // placeholder for one brought back from an off-line save made before it had a number.
    double number = 0;
    // The master holds the client's record: opened from it, saved as new, or brought back
    // from an off-line save of a stored file. Its saves write over that record.
    bool stored = false;
    // The next save over the record takes the master's lock first: a stored client brought
    // back from an off-line save, or kept open through a log-off and a log-on.
    bool lockToTake = false;

    // The key its rows in the working lists carry: its number once the master holds it.
    double listsKey() const { return stored ? number : PlaceholderFileKey; }
    // The file of the master open on this workstation (0: none).
    double storedNumber() const { return stored ? number : 0; }

    bool operator==(const ClientFile&) const = default;
};

// The three kinds' files, held in the client data module so that a reset of the whole
// module starts every kind as a new client; written only through store::FileState.
class ClientFiles {
  public:
    const ClientFile& of(Kind kind) const;

  private:
    friend class store::FileState;
    ClientFile& slot(Kind kind);
    ClientFile person_, trust_, company_;
};

// The file of the open client of the kind.
const ClientFile& FileOf(Kind kind);

} // namespace data
