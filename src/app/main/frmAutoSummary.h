#pragma once
// The auto-summary window: the open individual's assessment at a glance, in three frames
// (income and tax, rebates and tax due, rates). A display only: the whole-assessment
// calculation writes it after every run, also while it is hidden.

#include "platform/ui/Form.h"

namespace ui {
class Frame;
class Label;
} // namespace ui
namespace engine {
struct AssessmentDisplay;
}

namespace app {

class frmAutoSummary : public ui::Form {
    Q_OBJECT
  public:
    frmAutoSummary();

    // Writes one calculation's figures, captions, layout and height.
    void ShowAssessment(const engine::AssessmentDisplay& d);

    ui::Frame* Frame1 = nullptr;
    ui::Frame* Frame2 = nullptr;
    ui::Frame* Frame3 = nullptr;
    ui::Label* Label1[21] = {};
    ui::Label* Label2[8] = {};
    ui::Label* Label3[10] = {};
    ui::Label* Label4[3] = {};

  protected:
    void Form_Load() override;

  private:
    int clientWidth_ = 0; // twips: wide enough for every caption beside the largest amount
};

// Gives a child window the old fixed single border: a close box, no minimise or maximise.
void SetFixedChildBorder(ui::Form* form);

} // namespace app
