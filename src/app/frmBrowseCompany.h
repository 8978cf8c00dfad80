#pragma once
// The company list "Browse Through Company Database.": every company of the company master
// in registered-name order, the details of the line clicked, and 21 seconds to choose
// one; OK (or a double-click) opens it under this log-on's lock (store::OpenCompany).
// Cancel, the close box or the end of the countdown closes the window. While it is loaded
// the File, Trusts and Company Tax menus and their toolbar buttons are shut.

#include "app/PersonOpenWindows.h"
#include "platform/ui/Form.h"
#include "store/company_store.h"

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

class frmBrowseCompany : public ui::Form {
    Q_OBJECT
  public:
    frmBrowseCompany();
    ~frmBrowseCompany() override;

    ui::ListBox* List1 = nullptr;
    ui::Frame* Frame1 = nullptr;
    ui::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    ui::Label *Label2 = nullptr, *Label3 = nullptr;
    ui::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr;
    ui::Timer* Timer1 = nullptr;

    using Line = store::CompanyListLine;
    const std::vector<Line>& Lines() const { return lines_; }
    int ListClicked() const { return listClicked_; }
    int TimeLeftMs() const { return countdown_.TimeLeftMs; }

    void List1_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void Timer1_Timer();

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void show(const Line& l);

    std::vector<Line> lines_;
    int listClicked_ = 0;
    Countdown countdown_;
    std::unique_ptr<FileCommandsShut> shut_;
};

// A line of the list: the registered name, the tax number and the holder, one blank
// between each (a missing value adds nothing, the blanks stay).
QString CompanyListText(const store::CompanyListLine& l);

} // namespace app
