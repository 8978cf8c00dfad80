#pragma once
// The file state of the open client of each kind (the individual, the trust, the company):
// whether it holds anything the user entered that its file does not. The client is changed
// when what the store would write for it (every bound column of its rows, and the rows of
// its working lists) differs from what it held when it was last settled (opened, made new,
// saved, left). No window marks its client: the content decides, so no window, and no road
// to one, has to be listed for what is typed there to be asked about, and a window only
// looked at asks nothing; figures a window or the assessment works out again from the
// entries settle with them.
//
// The state is the client session's and private: it is read and written through these
// calls only. It holds too which file of the master the client is (data::ClientFile: the
// number, stored or new, the lock to take): the store's opens, saves, recoveries and
// leaves do not write it, they give the file they leave the client with to settle(file).
// app::ClientSession is the windows' face of it.

#include "data/ClientFile.h"
#include "data/ClientKind.h"

#include <QByteArray>

#include <optional>

namespace store {

// The rows of the kind's working lists, for a digest: read from the working database, or
// known to be none because their twins were emptied just before (a start's reset follows
// its own clear of them, and need not read back what it has just deleted).
enum class ListRows { AsStored, JustEmptied };

class FileState {
  public:
    static FileState& Of(data::Kind kind);

    // Something the user entered differs from what the client held when settled.
    bool changed() const;
    // Changed until the next settle, whatever the client holds. No window calls it (the
    // content decides); the tests use it for a client with unsaved changes of any kind.
    void markChanged();
    // What the client holds now is what its file holds (saved over its record, brought back
    // as it was): the file is the same.
    void settle();
    // The client is now `file`, and holds what that file holds: opened, saved as new,
    // brought back from an off-line save, or left (a new client: data::ClientFile{}).
    void settle(const data::ClientFile& file, ListRows lists = ListRows::AsStored);

    // The client is now `file`, and holds what it held, changed or not: an off-line save
    // keeps a client never stored under the placeholder, and is no save over its file.
    void refile(const data::ClientFile& file);

    // Which file of the master the client is.
    const data::ClientFile& file() const { return data::FileOf(kind_); }
    // A log-on while a stored client stays open: its next save takes the master's lock
    // again (the log-off gave it back).
    void takeLockAtNextSave();

    FileState(const FileState&) = delete;
    FileState& operator=(const FileState&) = delete;

  private:
    explicit FileState(data::Kind kind) : kind_(kind) {}
    data::Kind kind_;
    bool marked_ = false;
    std::optional<QByteArray> settled_; // none: nothing settled yet (a start before the reset)
};

inline FileState& PersonFile() { return FileState::Of(data::Kind::Person); }
inline FileState& TrustFile() { return FileState::Of(data::Kind::Trust); }
inline FileState& CompanyFile() { return FileState::Of(data::Kind::Company); }

// The SHA-256 digest of what the store would write for the open client of the kind, equal
// exactly when those rows are: the bound values of its one-row and repeating tables
// (converted as the save stores them) and the rows of its working lists in the working
// database (a working database that cannot be read adds what it says). With
// ListRows::JustEmptied the lists are taken as empty twins without being read: the digest
// is the one a read of them would give.
QByteArray ClientDigest(data::Kind kind, ListRows lists = ListRows::AsStored);

} // namespace store
