#pragma once
// The client session of each kind of client (the individual, the trust, the company): the
// owner of the roads of the kind's commands (Save, Save As, the off-line save, the leaves
// of Initialise, of a search and before an open, the open from a list, the log-off's save),
// each a named member over the kind's own steps (ClientKind) and the store's one save, one
// open and one unload; and the windows' face of the client's file state. Whether the client
// holds unsaved changes is decided from the client itself (store::FileState: what the store
// would write for it, against what it held when it was opened, made new, saved or left), so
// a window nobody listed, or a road to it nobody thought of, cannot leave the user's typing
// unasked about. The session also holds whether a clear left the kind's working lists
// behind, which refuses the kind's saves until they are emptied. ClientWindows lists the
// windows in which each kind's figures are typed, with the road that shows each, for the
// tests of every road; with the kinds' windows that only show their figures, it tells whose
// a window is (ClientOfWindow, for Ctrl+S), which is all it decides. The file commands' shut
// held while a file window (or the log-on window) is loaded has its one owner too
// (FileCommandsShut, counted).

#include "data/ClientFile.h"
#include "data/ClientKind.h"
#include "store/records/client_open.h"
#include "store/records/client_store.h"
#include "store/records/file_state.h"

#include <QStringList>

#include <optional>
#include <typeinfo>
#include <vector>

class QWidget;

namespace ui {
class Form;
}

namespace app {

class ClientKind;

// How a leave of a client ended.
enum class LeaveOutcome {
    Kept,    // Cancel, a refused log-on or network, a save that failed: the client stays as it was
    Saved,   // saved, then left
    Dropped, // No: left without saving
    Left,    // no changes: left
};

class ClientSession {
  public:
    static ClientSession& Of(data::Kind kind);

    // The kind's class: its texts and layouts (face) and its own steps.
    const ClientKind& client() const;

    // ---- the saves, each refused while the last client's working lists are still there
    // (so they are never filed under the client open now); none of them leaves the client ----
    // Over the record once the client has one (opened, or saved as new since), else as new
    // (store::SaveClientFile): Save, a leave's Yes, the log-off.
    store::SaveOutcome save() const;
    // The temporary off-line save (store::SaveOverFile, SaveOverMode::OffLine): the mode is
    // the call's, so nothing of it stays in the client and the next save goes to the master.
    store::SaveOutcome saveOffline() const;
    // Save As: the typed values taken into the open client and saved as a copy
    // (store::SaveAsNew, SaveNewMode::SaveAs, named at the call and kept nowhere); a
    // refusal or a failure gives the client back its own values.
    store::SaveOutcome saveAsNew(const QStringList& typed) const;

    // ---- the roads of the kind's commands ----
    // Save: the name required, the master proved ready, the save; then the saved question
    // keeps the client open or unloads it.
    void saveCommand(const QString& logOnText, const QString& title) const;
    // Initialise: refused while an off-line save of the kind is held; else the sub-windows
    // closed, the leave for Initialise, the admin manager's search of the kind closed as
    // the kind wants, and the kind's last step.
    void initialise() const;
    // The leaves, each by its road: the unsaved changes offered for saving with the road's
    // question (Yes saves, No drops, Cancel keeps everything), then the client left: its
    // windows closed, then the store's one unload, which empties its working tables and
    // lists once; its outcome told once.
    // Initialise (the Personal File menu's, which the admin manager's person search runs
    // too): "NEW ?", the log-on and the master proved before the save.
    LeaveOutcome leaveForInitialise() const;
    // The admin manager's trust and company searches: "NEW ?", the save without the log-on
    // asked first.
    LeaveOutcome leaveForSearch(const QString& question) const;
    // Before another client of the kind is opened (Browse, Retrieve, the list's OK): the
    // open empties the working lists itself.
    LeaveOutcome leaveForOpen(const QString& question, const QString& title) const;
    // The OK of a file list: the entry of a field of the client behind the list taken (a
    // refusal stops the OK), the leave for the open (asked with `question`: Cancel keeps
    // the client and the list), the sub-windows closed, the open of `key`; a refusal is
    // shown and leaves `window` open; an open unloads `window`, shows the client's details
    // and leaves the client unchanged.
    bool openChosen(double key, ui::Form& window, const QString& question, const QString& questionTitle) const;
    // The client left (by a leave, after Save or Save As when the user does not keep
    // working on it, or before another client is opened): its windows closed, the store's
    // one unload, which empties its working tables and lists once, its outcome told once.
    void unload() const;

    // A new, empty client of the kind, without a word to the master: the kind's figures
    // reset and its file settled as new (store::ForgetClientFile); `lists` says whether
    // the kind's working lists were emptied just before.
    void forget(store::ListRows lists = store::ListRows::AsStored) const;

    // The open client has unsaved changes.
    bool changed() const;

    // Which file of the master the client is: its number, stored or new, the lock its next
    // save takes. The store's opens, saves, recoveries and leaves settle it with the file
    // they leave the client as (store::FileState::settle).
    const data::ClientFile& file() const;
    // A log-on while a stored client stays open: its next save takes the master's lock.
    void takeLockAtNextSave();

    // The working lists of the kind's last client could not be emptied (a full disk): the
    // kind's saves refuse until a clear, or the open of a stored client, empties them.
    bool listsLeftOver() const { return listsLeftOver_; }
    void setListsLeftOver(bool left) { listsLeftOver_ = left; }

  private:
    struct Road;
    explicit ClientSession(data::Kind kind) : kind_(kind) {}
    LeaveOutcome leaveBy(const Road& road) const;
    data::Kind kind_;
    bool listsLeftOver_ = false;
};

// One window in which a client's figures or texts are typed.
struct ClientWindow {
    const char* name; // the window's object name
    const std::type_info* type;
    ui::Form& (*get)(); // the window, made and loaded on first use
    // The client whose figures it holds now (the itemisation grid: its caller's).
    std::optional<data::Kind> (*marks)();
    // The menu item that shows it; "" when only another window (or an open) shows it.
    const char* menuItem;
};

// Every window of the program in which a client's figures or texts are typed.
const std::vector<ClientWindow>& ClientWindows();

// The client whose window `window` is (a window of the program, or any widget inside one):
// the client whose figures it holds (ClientWindows; the itemisation grid is its caller's),
// or the trust or the company whose assessment or provisional estimate it shows. None for
// the windows of no one client (the calculators of no client, the file lists, the lists of
// the admin manager's searches, the help).
std::optional<data::Kind> ClientOfWindow(const QWidget* window);

// Whether a refused entry told to the user stands in a field of one of the kind's windows
// (ui::RefusedEntryFields): typing its client does not hold yet, which a command that leaves
// the client without saving it (Initialise, an open from a list, Exit) asks about as about a
// change, so that it is never dropped without a question.
bool RefusedEntryStandsIn(data::Kind kind);

} // namespace app
