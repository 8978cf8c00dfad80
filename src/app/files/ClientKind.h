#pragma once
// What the file windows and the session of one kind of client (the individual, the trust,
// the company) need to know of it: its face, one value of the captions and places of each
// window's fields, the noun of its messages and the questions of its leaves (KindFace.h),
// and its own steps as named members that lead to the windows and the store's calls (the
// lines of its list are ClientListLines.h). One class a kind
// (ClientKinds.h); the windows (FileListWindow, DeleteListWindow, OfflineSaveWindow,
// SaveAsWindow) are written once over it, and the roads over it are its session's
// (ClientSession).

#include "app/files/ClientListLines.h"
#include "app/files/KindFace.h"
#include "app/main/UnloadForms.h"
#include "data/ClientKind.h"
#include "store/records/client_open.h"
#include "store/folder/master_db.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ui {
class Form;
} // namespace ui

namespace app {

class FileCommandsShut;

// The shut of a file window, owned: taken when the window is loaded to be shown (the
// checks of its command have all passed by then) and given back once, whichever way the
// window goes (its OK, Cancel, Esc, the close box, the countdown, an error) or when it is
// destroyed.
class ShutHeld {
  public:
    ShutHeld();
    ~ShutHeld();
    ShutHeld(const ShutHeld&) = delete;
    ShutHeld& operator=(const ShutHeld&) = delete;
    void take(std::unique_ptr<FileCommandsShut> shut);
    void giveBack();

  private:
    std::unique_ptr<FileCommandsShut> held_;
};

// The file windows that shut the file commands while they are loaded.
enum class FileDialog { List, Delete, Offline, SaveAs };

// One kind of client as its file windows and its session see it: the texts and places of
// its windows (one value, `face`), and its own steps as named members, each leading to the
// window or the store call of the kind. The three kinds are PersonClient, TrustClient and
// CompanyClient (ClientKinds.h); the roads over them (the saves, the leaves, the open,
// Initialise) are the kind's session's (ClientSession), and the windows are written once
// over this class.
class ClientKind {
  public:
    virtual ~ClientKind() = default;
    ClientKind(const ClientKind&) = delete;
    ClientKind& operator=(const ClientKind&) = delete;

    const data::Kind kind; // which of the three: its session, its working list tables
    const KindFace& face;

    // The file commands a file window shuts while it is loaded.
    virtual std::unique_ptr<FileCommandsShut> shutFor(FileDialog dialog) const;
    virtual void networkMessage() const; // the lost network's message of the lists and the open
    virtual void select(double key) const = 0; // the selected client's key
    virtual void remove(double key) const = 0; // the delete from the master, one transaction
    virtual QStringList offlineFields() const = 0; // the open client's Text1 up
    virtual QStringList saveAsFields() const { return offlineFields(); }
    // Before the save as new: false ends the OK (the window may be unloaded).
    virtual bool beforeSaveAs(ui::Form& window) const;
    virtual void afterSaveAs() const {}
    virtual void closeSubWindows() const = 0; // the grid and the kind's calculators, through their OK
    virtual QString masterPath() const = 0;
    virtual bool offlineHeld() const = 0; // an off-line save of the kind is held
    virtual QString name() const = 0;     // the open client's name, required by Save
    // The figures of the open client that its windows and the assessment work out from what
    // is typed and the store keeps. The store has every save of the kind form them before it
    // writes (store::WindowSide::FormDerivedFigures), whichever road the save came by.
    virtual void formFigures() const = 0;
    // The open of the stored client `key` (store::OpenPerson, OpenTrust, OpenCompany), the
    // kind's windows of the client open now closed by the store once the read succeeded.
    virtual store::OpenResult openStored(double key) const = 0;
    virtual QString alreadyOpened(const QString& holder) const = 0;
    virtual void showDetails() const = 0; // the opened client's details window
    virtual void closeSearch() const = 0; // the admin manager's search of the kind
    // A leave's save found no name: after the message (the person's details in front).
    virtual void nameWanted() const {}
    virtual void afterInitialise() const {}
    // Takes the typed values of Save As into the open client (the saves as new's own
    // fields): "" when they hold, else why not (the client is then as it was).
    virtual QString takeSaveAsTyped(const QStringList& typed) const = 0;
    // What the save as new gives back when it fails: the client as it stood before Save As
    // took the typed values into it.
    virtual std::function<void()> keepForSaveAs() const = 0;
    // The kind's windows closed (on the client they show), then the store's one unload
    // (store::UnloadClient: the lock freed, the working copy emptied, the client forgotten)
    // and its outcome told: a failed clear of the working lists is remembered so that the
    // kind's saves refuse until one succeeds. True when the lists were emptied.
    virtual bool unload() const = 0;

  protected:
    explicit ClientKind(data::Kind k) : kind(k), face(FaceOf(k)) {}
};

const ClientKind& PersonKind();
const ClientKind& TrustKind();
const ClientKind& CompanyKind();
const ClientKind& KindOf(data::Kind kind);

} // namespace app
