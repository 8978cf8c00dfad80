// The statement tab of the income screen: its three pages, paging, adding and deleting
// statements, the enabling rules and the statement calculation with its totals.
#include "individual/frmIncome.h"

#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "engine/TaxTable.h"
#include "individual/business_statements.h"
#include "individual/income_codes.h"
#include "individual/income_delete.h"
#include "individual/income_field_map.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Look.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"

namespace individual {

namespace {
using data::P;
} // namespace

void frmIncome::buildStatementTab() {
    QWidget* tab = SSIndexTab1->Page(3);
    LBTIndexTab = new ui::TabControl(tab);
    LBTIndexTab->setObjectName(QStringLiteral("LBTIndexTab"));
    LBTIndexTab->Move(60, 60, 11820, 6840);
    const char* pages[] = {"L.B.T && Professional Income (including Rental)",
                           "L.B.T && Prof. Inc. (inc. Rental) Adjustments . . .", "continued . . ."};
    for (int i = 0; i < 3; ++i) {
        QWidget* page = LBTIndexTab->AddTab(QString::fromLatin1(pages[i]));
        auto* frame = new ui::Frame(page);
        frame->setObjectName(QStringLiteral("Frame10(%1)").arg(i));
        frame->Move(0, 0, 11700, 6480);
        frame->setFlat(true);
        containers_[InStatementP0 + i] = frame;
        auto* heading = new ui::Label(frame, StatementHeading(0, 0));
        heading->setObjectName(QStringLiteral("lblNumberOfLBT(%1)").arg(i));
        heading->Move(120, 60, 8000, 285);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        lblNumberOfLBT.Set(i, heading);
        statementGroup_.push_back(heading);
    }

    auto mk = [&](const char* name, const char* caption, int left) {
        auto* b = new ui::CommandButton(tab, QString::fromLatin1(caption));
        b->setObjectName(QString::fromLatin1(name));
        b->Move(left, 7020, 1320, 375);
        return b;
    };
    cmdBack = mk("cmdBack", "<< &Back", 120);
    cmdAdd = mk("cmdAdd", "&Add", 1560);
    cmdDelete = mk("cmdDelete", "&Delete", 3000);
    cmdForward = mk("cmdForward", "&Forward >>", 4440);
    // C is the screen's "&Calculate" and A the statement's "&Add" (and the print panel's
    // "&Afrikaans print"): the statement's own Calculate takes U.
    cmdCalculateLBT = mk("cmdCalculateLBT", "Calc&ulate", 5880);
    cmdLBTPrint = mk("cmdLBTPrint", "&Print", 7320);
    for (auto* b : {cmdBack, cmdDelete, cmdForward, cmdCalculateLBT, cmdLBTPrint}) b->setEnabled(false);
    connect(cmdAdd, &ui::CommandButton::Click, this, [this] { cmdAdd_Click(); });
    connect(cmdBack, &ui::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdForward, &ui::CommandButton::Click, this, [this] { cmdForward_Click(); });
    connect(cmdDelete, &ui::CommandButton::Click, this, [this] { cmdDelete_Click(); });
    connect(cmdCalculateLBT, &ui::CommandButton::Click, this, [this] { cmdCalculateLBT_Click(); });
}

void frmIncome::EnableLBTControls(int flag) {
    if (flag != 0 && flag != 1) return;
    for (QWidget* w : statementGroup_) w->setEnabled(flag == 1);
    if (cmdLBTSourceCodeLookUp) cmdLBTSourceCodeLookUp->setEnabled(flag == 1);
    if (flag == 0) return;
    const auto& s = CurrentStatement(P());
    QWidget* subgroup[] = {label(QStringLiteral("numPartShare")), num(QStringLiteral("numPartShare")),
                           chk(QStringLiteral("chkVariableRatio")), label(QStringLiteral("numPenCon4049")),
                           num(QStringLiteral("numPenCon4049"))};
    if (s.PartnershipYesNo == QLatin1String("Yes")) {
        for (QWidget* w : subgroup) w->setEnabled(true);
        if (s.VariableRatio == 1) {
            num(QStringLiteral("numPartShare"))->setValue(0);
            num(QStringLiteral("numPartShare"))->setEnabled(false);
        }
    } else if (s.PartnershipYesNo == QLatin1String("No")) {
        for (QWidget* w : subgroup) w->setEnabled(false);
    }
}

void frmIncome::SetLBTTabState() {
    const data::Person& p = P();
    const bool described = !CurrentStatement(data::CD().person).Address.isEmpty();
    const bool several = p.LBTMaxNum() > 1;
    EnableLBTControls(described ? 1 : 0);
    if (several) {
        cmdBack->setEnabled(true);
        cmdForward->setEnabled(true);
    } else if (described) {
        cmdBack->setEnabled(false);
        cmdForward->setEnabled(false);
    }
    cmdOk->setEnabled(true);
    cmdAdd->setEnabled(true);
    if (described || several)
        for (auto* b : {cmdDelete, cmdCalculateLBT, cmdLBTPrint}) b->setEnabled(true);
    label(QStringLiteral("txtDescription"))->setEnabled(true);
    txt(QStringLiteral("txtDescription"))->setEnabled(true);
}

void frmIncome::ShowLBTNumber() {
    const auto& p = P();
    for (int i = 0; i < 3; ++i) lblNumberOfLBT[i]->setCaption(StatementHeading(p.LBTCaptionNo, p.LBTMaxNum()));
}

void frmIncome::showStatementFigures() {
    auto& s = CurrentStatement(P());
    num(QStringLiteral("numGrossProfit"))->setValue(s.GrossProfit);
    num(QStringLiteral("numAccountingProfLoss"))->setValue(s.TotRentExp);
    num(QStringLiteral("numTaxableProfLoss"))->setValue(s.TaxableProfLoss);
}

void frmIncome::LBTCALC() {
    data::Person& p = P();
    numLBTIncome->setValue(0);
    const int c = p.LBTCurrent;
    const QString before = c >= 1 && c <= p.LBTMaxNum() ? p.LBT[static_cast<size_t>(c)].COPSplit : QString();
    if (!CalcCurrentStatement(p, c)) {
        showRingFenceNote();
        return;
    }
    showStatementFigures();
    if (c >= 1 && c <= p.LBTMaxNum() && before != p.LBT[static_cast<size_t>(c)].COPSplit &&
        p.LBT[static_cast<size_t>(c)].COPSplit == QLatin1String("No"))
        opt(QStringLiteral("optRingFenceNo"))->setValue(true);
    // The assessment first: whether a loss answered "ring-fenced" is kept out rests on the
    // taxable income (s20A(2)), and the totals shown are the ones it counted.
    engine::CalcAssessment();
    showAssessedFigures();
}

void frmIncome::showRingFenceNote() {
    if (!lblRingFenceNote) return;
    const data::Person& p = P();
    const int c = p.LBTCurrent;
    const bool onScreen = c >= 1 && c <= p.LBTMaxNum() && p.LBT[static_cast<size_t>(c)].COPSplit == QLatin1String("Yes") &&
                          p.LBT[static_cast<size_t>(c)].TotalForTaxation < 0;
    const bool setOff = onScreen && p.LBTRingFence == 2;
    // An amount never breaks over two lines: "R" and its groups are held together.
    const auto rand = [](double v) {
        QString text = QStringLiteral("R ") + vb::Format(v, QStringLiteral("# ### ##0"));
        return text.replace(QLatin1Char(' '), QChar::Nbsp);
    };
    // The s20A(2) figure as it was compared: the taxable income with the losses set off and
    // those losses.
    if (setOff)
        lblRingFenceNote->setCaption(
            QStringLiteral("Not ring-fenced: the taxable income with the losses set off (%1) plus the losses set "
                           "off (%2) is %3, below %4, where s20A(2) starts; s20 sets this loss off against the "
                           "other income.")
                .arg(rand(p.LBTRingFenceTestIncome - p.LBTRingFenceLossesSetOff), rand(p.LBTRingFenceLossesSetOff),
                     rand(p.LBTRingFenceTestIncome), rand(engine::MaximumMarginalRateFrom())));
    lblRingFenceNote->setVisible(setOff);
}

void frmIncome::GLOBAL_LBTCALC() {
    if (!CalcAllStatements(P())) return;
    engine::CalcAssessment();
    showAssessedFigures();
}

void frmIncome::cmdCalculateLBT_Click() {
    LBTCALC();
    data::Person& p = P();
    if (p.LBTCurrent >= 1 && CurrentStatement(p).TotalForTaxation > 0) {
        CurrentStatement(p).COPSplit = QStringLiteral("No");
        opt(QStringLiteral("optRingFenceNo"))->setValue(true);
    }
    LBTCALC();
}

void frmIncome::cmdAdd_Click() {
    if (!statementPager_.Leaves([this] { cmdAdd_Click(); })) return;
    data::Person& p = P();
    if (p.LBTCurrent != 0 && CurrentStatement(p).Address.isEmpty()) return;
    if (p.LBTMaxNum() >= 32767) {
        ui::MsgBox(QStringLiteral("No more statements can be added."));
        return;
    }
    LBTCALC();
    EnableLBTControls(0);
    label(QStringLiteral("txtDescription"))->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(txt(QStringLiteral("txtDescription"))), static_cast<QWidget*>(cmdAdd),
                       static_cast<QWidget*>(cmdOk), static_cast<QWidget*>(cmdDelete),
                       static_cast<QWidget*>(cmdCalculateLBT), static_cast<QWidget*>(cmdLBTPrint)})
        w->setEnabled(true);
    const int n = AddStatement(p);
    p.LBTCurrent = static_cast<int16_t>(n);
    cmdBack->setEnabled(n > 1);
    cmdForward->setEnabled(n > 1);
    ShowLBTStatement();
    p.LBTCaptionNo = p.LBTCurrent;
    ShowLBTNumber();
    LBTIndexTab->setTab(0);
    LBTCALC();
    ui::RecordPager::FocusFirstField(txt(QStringLiteral("txtDescription")));
}

void frmIncome::cmdBack_Click() {
    if (!statementPager_.Leaves([this] { cmdBack_Click(); })) return;
    data::Person& p = P();
    LBTCALC();
    p.LBTCurrent = p.LBTCaptionNo;
    if (p.LBTCurrent > 0) {
        --p.LBTCurrent;
        if (p.LBTCurrent == 0) p.LBTCurrent = p.LBTMaxNum();
        ShowLBTStatement();
        p.LBTCaptionNo = p.LBTCurrent;
    }
    SetLBTTabState();
    ShowLBTNumber();
    LBTCALC();
}

void frmIncome::cmdForward_Click() {
    if (!statementPager_.Leaves([this] { cmdForward_Click(); })) return;
    data::Person& p = P();
    LBTCALC();
    p.LBTCurrent = p.LBTCaptionNo;
    if (p.LBTMaxNum() != 0) {
        ++p.LBTCurrent;
        if (p.LBTCurrent > p.LBTMaxNum()) p.LBTCurrent = 1;
        ShowLBTStatement();
        p.LBTCaptionNo = p.LBTCurrent;
    }
    SetLBTTabState();
    ShowLBTNumber();
    LBTCALC();
}

void frmIncome::cmdDelete_Click() {
    if (!statementPager_.Leaves([this] { cmdDelete_Click(); })) return;
    data::Person& p = P();
    // With no statement there is nothing to delete; the record stays as it is.
    if (p.LBTCurrent < 1 || p.LBTCurrent > p.LBTMaxNum()) return;
    // A statement holds a year's accounts as typed: asked first; No or Esc keeps it.
    if (!ConfirmStatementDelete(p)) return;
    const int deleted = p.LBTCurrent;
    if (!DeleteStatement(p, p.LBTCurrent)) return;
    // Its neighbour shown: the statement before it, or the next when the first went.
    p.LBTCaptionNo = p.LBTCurrent = static_cast<int16_t>(ui::RecordPager::NeighbourOf(deleted, p.LBTMaxNum()));
    if (p.LBTMaxNum() > 0) {
        ShowLBTStatement();
    } else {
        cmdDelete->setEnabled(false);
        p.LBTCaptionNo = p.LBTCurrent = 0;
        ShowLBTStatement();
        EnableLBTControls(0);
        cmdAdd->setEnabled(true);
        cmdOk->setEnabled(true);
    }
    if (p.LBTMaxNum() <= 1) {
        cmdForward->setEnabled(false);
        cmdBack->setEnabled(false);
    }
    if (p.LBTMaxNum() == 0) {
        cmdCalculateLBT->setEnabled(false);
        cmdLBTPrint->setEnabled(false);
    }
    LBTCALC();
    ShowLBTNumber();
    cmdCalculate_Click();
}

// ---------------------------------------------------------------- entry rules

void frmIncome::onStatementOption(const QString& control) {
    data::Person& p = P();
    for (const FieldBinding& b : IncomeFieldMap()) {
        const bool yes = control == QLatin1String(b.control);
        const bool no = b.noControl && control == QLatin1String(b.noControl);
        if (!yes && !no) continue;
        if (b.conv == Conv::YesNoCode) {
            b.flag(p) = static_cast<int16_t>(yes ? 1 : 2);
            if (control.startsWith(QLatin1String("optOneMillExemp"))) CalcExPatTax();
        } else {
            b.text(p) = yes ? QStringLiteral("Yes") : QStringLiteral("No");
            if (control.startsWith(QLatin1String("optPartnership"))) onPartnership(yes);
            // Either answer changes the totals and the tax at once.
            if (control.startsWith(QLatin1String("optRealCOPSplit")) ||
                control.startsWith(QLatin1String("optRingFence")))
                LBTCALC();
        }
        return;
    }
}

void frmIncome::onPartnership(bool yes) {
    data::Person& p = P();
    QWidget* subgroup[] = {label(QStringLiteral("numPartShare")), num(QStringLiteral("numPartShare")),
                           chk(QStringLiteral("chkVariableRatio")), label(QStringLiteral("numPenCon4049")),
                           num(QStringLiteral("numPenCon4049"))};
    if (yes) {
        for (QWidget* w : subgroup) w->setEnabled(true);
        return;
    }
    auto& s = CurrentStatement(p);
    s.PartShare = 0;
    num(QStringLiteral("numPartShare"))->setValue(0);
    s.VariableRatio = 0;
    chk(QStringLiteral("chkVariableRatio"))->setValue(0);
    opt(QStringLiteral("optPenContributionsNo"))->setValue(true);
    s.PenContributionsYesNo = QStringLiteral("No");
    s.PenCon4049 = 0;
    num(QStringLiteral("numPenCon4049"))->setValue(0);
    for (QWidget* w : subgroup) w->setEnabled(false);
}

void frmIncome::onVariableRatio() {
    auto& s = CurrentStatement(P());
    auto* share = num(QStringLiteral("numPartShare"));
    if (s.VariableRatio == 0) {
        share->setEnabled(true);
        return;
    }
    s.PartShare = 0;
    share->setValue(0);
    share->setEnabled(false);
}

void frmIncome::onDescription() {
    const data::Person& p = P();
    const bool described = !CurrentStatement(data::CD().person).Address.isEmpty();
    const bool several = p.LBTMaxNum() > 1;
    if (described)
        EnableLBTControls(1);
    else if (several)
        EnableLBTControls(0);
    if (described || several) {
        cmdBack->setEnabled(several);
        cmdForward->setEnabled(several);
        cmdDelete->setEnabled(true);
    }
    for (auto* b : {cmdOk, cmdAdd, cmdCalculateLBT, cmdLBTPrint}) b->setEnabled(true);
    label(QStringLiteral("txtDescription"))->setEnabled(true);
    txt(QStringLiteral("txtDescription"))->setEnabled(true);
}

} // namespace individual
