#pragma once
// The file list "Browse Through Database.": every individual of the person master in
// surname order, the details of the line clicked, and 21 seconds to choose one; OK opens
// it (store::OpenPerson). Cancel or the end of the countdown closes the window.

#include "app/PersonOpenWindows.h"
#include "platform/ui/Form.h"
#include "store/person_open.h"

#include <QVariant>
#include <memory>
#include <vector>

namespace ui {
class CommandButton;
class Frame;
class Label;
class ListBox;
class TextBox;
class Timer;
} // namespace ui

namespace app {

class frmBrowse : public ui::Form {
    Q_OBJECT
  public:
    frmBrowse();
    ~frmBrowse() override;

    ui::ListBox* List1 = nullptr;
    ui::Frame* Frame1 = nullptr;
    ui::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    ui::Label* Label1[4] = {};
    ui::Label *Label2 = nullptr, *Label3 = nullptr;
    ui::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr;
    ui::Timer* Timer1 = nullptr;

    // One person of the list, as the master held it when the window was loaded.
    using Line = store::FileListLine;
    const std::vector<Line>& Lines() const { return lines_; }
    int ItemChosen() const { return itemChosen_; }
    int TimeLeftMs() const { return countdown_.TimeLeftMs; }

    void List1_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void Timer1_Timer();
    // Public, as it always was; nothing to do.
    void CLEARLOAD_TEMP() {}

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void fillList();
    void show(const Line& l);

    std::vector<Line> lines_;
    int itemChosen_ = 0;
    Countdown countdown_;
    std::unique_ptr<FileCommandsShut> shut_;
};

// A line of the list: surname, initials, reference, description and holder, one blank
// between each.
QString FileListText(const frmBrowse::Line& l);

} // namespace app
