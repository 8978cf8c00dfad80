#pragma once
// The include options the two assessment windows' print panels share: the itemised
// particulars with the capital-gains details under them, the tax certificates, the
// business statements and the statements of assets and liabilities. Their ticks set the
// client's shared flags (InclCGTDetails, InclCGTItemised, IncludeLBTDetails), so a tick
// given in one window holds for the other.

#include "reports/attachments.h"

class QObject;
class QWidget;

namespace ui {
class CheckBox;
class OptionButton;
} // namespace ui

namespace reports {

struct IncludeOptions {
    // The print language: "&English print" (chosen) and "&Afrikaans print".
    ui::OptionButton *Option1 = nullptr, *Option2 = nullptr;
    ui::CheckBox *Check3 = nullptr, *Check7 = nullptr, *Check8 = nullptr, *Check10 = nullptr;
    ui::CheckBox *chkIncTAxCertInfo = nullptr, *Check5 = nullptr, *chkIncALLoc = nullptr, *chkIncALFor = nullptr;

    // Makes the two language options at the top of `panel` and the eight check boxes under
    // them, 300 twips apart from 960, and connects their rules (`context` owns the
    // connections).
    void Build(QWidget* panel, QObject* context);
    // Hands the controls to the window's members of the same names.
    template <class Window> void ShowOn(Window& w) const {
        w.Option1 = Option1;
        w.Option2 = Option2;
        w.Check3 = Check3;
        w.Check7 = Check7;
        w.Check8 = Check8;
        w.Check10 = Check10;
        w.chkIncTAxCertInfo = chkIncTAxCertInfo;
        w.Check5 = Check5;
        w.chkIncALLoc = chkIncALLoc;
        w.chkIncALFor = chkIncALFor;
    }
    // At activation: the itemised options only when something is itemised and there is
    // a printout to attach; otherwise all four are disabled and InclCGTDetails cleared.
    void Gate();
    // The attachments ticked, for a print run.
    AttachmentChoice Chosen() const;
};

} // namespace reports
