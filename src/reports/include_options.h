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
}

namespace reports {

struct IncludeOptions {
    ui::CheckBox *Check3 = nullptr, *Check7 = nullptr, *Check8 = nullptr, *Check10 = nullptr;
    ui::CheckBox *chkIncTAxCertInfo = nullptr, *Check5 = nullptr, *chkIncALLoc = nullptr, *chkIncALFor = nullptr;

    // Makes the eight check boxes on `panel`, 300 twips apart from 960, and connects
    // their rules (`context` owns the connections).
    void Build(QWidget* panel, QObject* context);
    // At activation: the itemised options only when something is itemised and there is
    // a printout to attach; otherwise all four are disabled and InclCGTDetails cleared.
    void Gate();
    // The attachments ticked, for a print run.
    AttachmentChoice Chosen() const;
};

} // namespace reports
