#pragma once
// "Grendale Intermediary Setup" (File, Setup): the intermediary the disclaimer printout
// names (initials, surname and intermediary code, kept in the person database's
// GDIntermediarySetup) and the archive mailbox the final client report is addressed to
// (ClientReportRecipient of the settings database). OK checks the mailbox, writes both
// and closes; Cancel or Esc closes without writing.

#include "platform/ui/Form.h"

namespace ui {
class CommandButton;
class Frame;
class Label;
class TextBox;
} // namespace ui

namespace app {

class frmIntermediarySetup : public ui::Form {
    Q_OBJECT
  public:
    frmIntermediarySetup();

    ui::Label* lblAsked = nullptr; // shown only when the final client report asks
    ui::Frame* fraIntermediary = nullptr;
    ui::TextBox* txtInitials = nullptr;
    ui::TextBox* txtSurname = nullptr;
    ui::TextBox* txtCode = nullptr;
    ui::Frame* fraMailbox = nullptr;
    ui::TextBox* txtMailbox = nullptr;
    ui::CommandButton* cmdOk = nullptr;
    ui::CommandButton* cmdCancel = nullptr;

    // Checks and writes; true when both were stored (the window then closes).
    bool cmdOk_Click();
    void cmdCancel_Click();
    bool Saved() const { return saved_; }
    // The final client report's question: the window shown modally with its note.
    void setAsked(bool asked);

  protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

  private:
    bool saved_ = false;
};

// File, Setup, "Grendale Intermediary Setup": the window at the top left of the main
// window's client area.
void OpenIntermediarySetup();

// The final client report's question, asked at most once in a run of the program and only
// while the intermediary is blank: the setup window, modal, over the report. Cancel goes
// on with the details blank.
void AskIntermediaryOnce();
// Forgets that the question was asked (tests, a new run).
void ResetIntermediaryQuestion();

} // namespace app
