#pragma once
// The trust file list "Browse Through Trust Database.": every trust of the master in name
// order, the fields of the line clicked, and 21 seconds to choose one; OK opens it
// (store::OpenTrust). Cancel or the end of the countdown closes the window. While it is
// loaded the File, Trusts and Company Tax menus and nine toolbar buttons are shut.

#include "app/PersonOpenWindows.h"
#include "app/TrustFileCommands.h"
#include "platform/ui/Form.h"
#include "store/trust_open.h"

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

class frmBrowseTrust : public ui::Form {
    Q_OBJECT
  public:
    frmBrowseTrust();
    ~frmBrowseTrust() override;

    ui::ListBox* List1 = nullptr;
    ui::Frame* Frame1 = nullptr;
    ui::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    ui::Label *Label2 = nullptr, *Label3 = nullptr;
    ui::CommandButton *cmdOk = nullptr, *cmdCancel = nullptr;
    ui::Timer* Timer1 = nullptr;

    const std::vector<store::TrustListLine>& Lines() const { return lines_; }
    int TimeLeftMs() const { return countdown_.TimeLeftMs; }

    void List1_Click();
    void cmdOk_Click();
    void Timer1_Timer();
    // Public, as it always was; nothing to do.
    void CLEARLOAD_TRUST_TEMP() {}

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void show(const store::TrustListLine& l);

    std::vector<store::TrustListLine> lines_;
    bool chosen_ = false;
    Countdown countdown_;
    std::unique_ptr<FileCommandsShut> shut_;
};

// A line of the list: name, registration number, tax number and holder, one blank between.
QString TrustListText(const store::TrustListLine& l);

} // namespace app
