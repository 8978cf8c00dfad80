#pragma once
// The print panel that the printing windows share: a frame with "&English print" and
// "&Afrikaans print" and the two buttons "P&rint directly to printer" (cmdPD) and
// "&View/Export report" (cmdVR).
//
// In its standard behaviour a button sets PrintDestination (cmdPD 1, cmdVR 0); then, with
// an option selected, the hourglass shows, PrintLanguage is set from the option and the
// window's printout runs; the normal pointer returns and the panel hides. With neither
// option selected nothing is printed. A window whose panel behaves otherwise turns the
// standard off and connects its own handlers to the four controls.

#include <QFrame>

#include <functional>

class QPushButton;
class QRadioButton;

namespace report {

class PrintPanel : public QFrame {
  public:
    explicit PrintPanel(QWidget* parent = nullptr);

    // The window's printout, run by the standard behaviour.
    void SetPrintout(std::function<void()> printout) { printout_ = std::move(printout); }
    // Off: the buttons do nothing by themselves (the window connects its own).
    void SetStandard(bool on) { standard_ = on; }

    QRadioButton* Option1 = nullptr; // "&English print"
    QRadioButton* Option2 = nullptr; // "&Afrikaans print"
    QPushButton* cmdPD = nullptr;    // "P&rint directly to printer"
    QPushButton* cmdVR = nullptr;    // "&View/Export report"

  private:
    void standardClick(int destination);
    std::function<void()> printout_;
    bool standard_ = true;
};

} // namespace report
