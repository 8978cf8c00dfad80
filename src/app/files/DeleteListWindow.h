#pragma once
// The delete list of every kind of client ("Delete A File", "Delete A Trust File", "Delete
// A Company File"): the clients of the master in the list's order; the one whose details
// are shown is deleted from every table of its kind in the master, in one transaction,
// after a confirmation, unless another log-on holds it. The working copy and the open
// client are not touched. The kind's descriptor gives the captions, places and messages.

#include "app/files/ClientKind.h"
#include "platform/ui/Form.h"

#include <functional>
#include <vector>

namespace ui {
class CommandButton;
class Frame;
class ListBox;
class TextBox;
} // namespace ui

namespace app {

class DeleteListWindow : public ui::Form {
    Q_OBJECT
  public:
    ~DeleteListWindow() override;

    ui::ListBox* List1 = nullptr;
    ui::Frame* Frame1 = nullptr;
    ui::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    ui::CommandButton *cmdDelete = nullptr, *cmdOk = nullptr;

    void List1_Click();
    void cmdDelete_Click();

  protected:
    explicit DeleteListWindow(const ClientKind& kind);
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // The clients of the master (`again`: read after a delete).
    virtual std::vector<ClientListRow> read(bool again) = 0;
    int chosen() const { return chosen_ ? 1 : 0; }

  private:
    void fill(bool again);
    void show(const ClientListRow& r);

    const ClientKind& kind_;
    std::vector<ClientListRow> rows_;
    bool chosen_ = false;
    int shown_ = -1; // the client whose details are shown; Delete acts on it alone
    ShutHeld shut_;  // the commands shut while the window is loaded
};

// The delete list over the typed lines of one kind's list (`Lines()`).
template <class L> class TypedDeleteList : public DeleteListWindow {
  public:
    const std::vector<L>& Lines() const { return lines_.lines(); }

  protected:
    TypedDeleteList(const ClientKind& kind, std::function<std::vector<L>(bool again)> readLines,
                    std::function<ClientListRow(const L&)> row)
        : DeleteListWindow(kind), lines_(std::move(readLines), std::move(row)) {}
    std::vector<ClientListRow> read(bool again) override { return lines_.read(again); }

  private:
    ListLines<L, bool> lines_;
};

// The confirmation of the delete lists, naming the file that would go (its number and
// its name): true for Yes.
bool ConfirmDeleteFile(double number, const QString& name);

} // namespace app
