#include "individual/frmDeduct.h"

#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "individual/AssLiabPages.h"
#include "individual/frmItemise.h"
#include "individual/frmMTC_open.h"
#include "individual/travel_claim.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"

#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStringList>

namespace individual {

namespace {

using data::P;

// The two template pictures: an itemised amount, and one typed as one figure.
QPixmap markerPicture(bool itemised) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(itemised ? QColor(0, 160, 0) : QColor(230, 230, 230));
    painter.drawRect(1, 1, 13, 13);
    if (itemised) {
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(4, 8, 7, 11);
        painter.drawLine(7, 11, 12, 4);
    }
    return pm;
}

// The itemise buttons: the grid's caption for each index.
struct ItemiseEntry {
    int index;
    const char* gridCaption;
};
constexpr ItemiseEntry kItemise[] = {
    {0, "Itemising of 4020 - Qualifying Medical Expenses Not Recovered From a Medical Fund "},
    {1, "Itemising of 4022 - Physical Disability Expenses (Not recovered from medical fund)"},
    {2, "Itemising of 4023 - Handicap Expenses (Not recovered from medical fund)"},
    {3, "Itemising of 4001/4472 - Pension fund (total contributions)"},
    {4, "Itemising of 4002 - Pension Fund (Arrear Contributions)"},
    {5, "Itemising of 4006/4475 - Total R/A Fund contributions"},
    {6, "Itemising of 4007 - Arrear R/A Fund Contributions"},
    {7, "Itemising of 4017 - Subsistence allowance claims"},
    {8, "Itemising of 4011 - Donations"},
    {10, "Itemising of 4027 - Depreciation"},
    {11, "Itemising of 4028 - Home office expenses"},
    {12, "Itemising of 4016 - Other Deductions"},
    {13, "Itemising of 4019 - Expenses claimed against foreign taxable subsistence allowance."},
    {14, "Itemising of 4041 - Deductions againt PAYE"},
    {15, "Itemising of 4003/4473 - Total Provident Fund contributions"},
    {18, "Itemising of 4034 - Expenses Not submitted to Medical Fund"},
};

} // namespace

frmDeduct::frmDeduct() {
    setObjectName(QStringLiteral("frmDeduct"));
    setCaption(QStringLiteral("Deductions & Claims"));
    setClientSize(10860, 8100); // wide enough for "Itemise Provident" whole

    SSIndexTab1 = new ui::TabControl(this);
    SSIndexTab1->setObjectName(QStringLiteral("SSIndexTab1"));
    SSIndexTab1->Move(120, 120, 10620, 7320);
    QWidget* first = SSIndexTab1->AddTab(QStringLiteral("Med. Ded.,R/F Contri."));
    QWidget* travel = SSIndexTab1->AddTab(QStringLiteral("Travel Claims"));
    QWidget* other = SSIndexTab1->AddTab(QStringLiteral("Other Qualifying Ded."));
    QWidget* local = SSIndexTab1->AddTab(QStringLiteral("Ass && Liab (Loc)"));
    QWidget* foreign = SSIndexTab1->AddTab(QStringLiteral("Ass && Liab (For)"));
    QWidget* misc = SSIndexTab1->AddTab(QStringLiteral("Misc. Info"));

    SSIndexTab2 = new ui::TabControl(first);
    SSIndexTab2->setObjectName(QStringLiteral("SSIndexTab2"));
    SSIndexTab2->Move(60, 60, 10380, 6780);
    buildMedicalPage(SSIndexTab2->AddTab(QStringLiteral("Medical Deductions")));
    buildFundPage(SSIndexTab2->AddTab(QStringLiteral("Retirement Fund Contributions")));
    buildTravelPage(travel);
    buildOtherPage(other);
    assLiab = new AssLiabPages(local, foreign, this);
    buildMiscPage(misc);
    assLiab->AttachMiscInfo(num4480UDZ, num4498LearnReg, num4499LearnComp);

    cmdHelp = new ui::CommandButton(this, QStringLiteral("&Help"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->Move(120, 7560, 1200, 400);
    cmdCalculate = new ui::CommandButton(this, QStringLiteral("&Calculate"));
    cmdCalculate->setObjectName(QStringLiteral("cmdCalculate"));
    cmdCalculate->Move(8220, 7560, 1200, 400);
    cmdOK = new ui::CommandButton(this, QStringLiteral("&OK"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->Move(9540, 7560, 1200, 400);

    // The template pictures are held hidden; each marker copies one of them.
    for (int i : {100, 101}) {
        auto* img = new ui::Image(this);
        img->setPicture(markerPicture(i == 100));
        img->setVisible(false);
        Image1.Set(i, img);
    }
    for (int i : Image1.Indices())
        if (i < 100) Image1[i]->setPicture(Image1[101]->Picture());
    imgMedCalc->setPicture(Image1[101]->Picture());

    buildInfoFrames();
    {
        const QSignalBlocker quiet(opt4023YesNo[1]);
        opt4023YesNo[1]->setValue(true); // "&No" when the window is loaded
    }

    connectDeductionFields();
    connectTravelFields();
    connect(num4020OMedExp, &ui::NumberEdit::Change, this, [this] { num4020OMedExp_Change(); });
    connect(num4020OMedExp, &ui::NumberEdit::LostFocus, this,
            [this] { num4008TotMedExp->setValue(P().AllowableMedClaim); });
    connect(num4022PhysDisExp, &ui::NumberEdit::Change, this, [this] { num4022PhysDisExp_Change(); });
    connect(num4023HandiExp, &ui::NumberEdit::LostFocus, this, [this] { num4023HandiExp_LostFocus(); });
    opt4023YesNo.Connect(&ui::OptionButton::Click, this, [](int i) {
        // The effect comes with the next medical credits calculation.
        P().Handicap4023YesNo = i == 0 ? 1 : 0;
    });
    connect(cmdSundryIRP5Codes, &ui::CommandButton::Click, this, [this] { cmdSundryIRP5Codes_Click(); });
    connect(cmdTransfer, &ui::CommandButton::Click, this, [this] { cmdTransfer_Click(); });
    connect(cmdCalcRFundContri, &ui::CommandButton::Click, this, [this] { cmdCalcRFundContri_Click(); });
    cmdItemise.Connect(&ui::CommandButton::Click, this, [this](int i) { cmdItemise_Click(i); });
    cmdInfo.Connect(&ui::CommandButton::Click, this, [this](int i) { cmdInfo_Click(i); });
    connect(cmdHelp, &ui::CommandButton::Click, this, [this] { cmdHelp_Click(); });
    connect(cmdCalculate, &ui::CommandButton::Click, this, [this] { cmdCalculate_Click(); });
    connect(cmdOK, &ui::CommandButton::Click, this, [this] { cmdOK_Click(); });
    connect(SSIndexTab1, &ui::TabControl::TabChanged, this, [this] { tabChanged(); });
    connect(SSIndexTab2, &ui::TabControl::TabChanged, this, [this] { tabChanged(); });
}

// ------------------------------------------------------------------ activation and closing

void frmDeduct::Form_Activate() {
    data::Person& p = P();
    filling_ = true;
    // A grid left open is closed and its totals taken over before anything is shown.
    if (p.ItemiseWindowOpen == 1) OkOpenItemiseGrid();
    RunCalc4486();
    engine::CalcAssessment(); // the medical credits of this run

    num4020OMedExp->setValue(p.con);
    num4022PhysDisExp->setValue(p.Code4022PhysDisExp);
    num4023HandiExp->setValue(p.Code4023HandiExp);
    numNotSub4034->setValue(p.NotSub4034);
    if (p.Handicap4023YesNo == 1) opt4023YesNo[0]->setValue(true);
    if (p.Handicap4023YesNo == 0) opt4023YesNo[1]->setValue(true);
    num4008TotMedExp->setValue(p.AllowableMedClaim);

    num4001CPFC->setValue(p.ded4);
    num4002APFC->setValue(p.ded5);
    num4026NonStatForce->setValue(p.ded2);
    numExcRAPremsPrevYear->setValue(p.ExcessRAPremsPrevYear);
    numExemptBFRF->setValue(p.ExemptBFRF);
    num4006CRAC->setValue(p.ded6);
    num4007ARAC->setValue(p.ded7);
    numEmployer4472->setValue(p.Employer4472);
    numEmployer4473->setValue(p.Employer4473);
    numEmployer4475->setValue(p.Employer4475);
    numIRP5Employer4472->setValue(p.IRP5Employer4472);
    numIRP5Employer4473->setValue(p.IRP5Employer4473);
    numIRP5Employer4475->setValue(p.IRP5Employer4475);
    cmdCalcRFundContri_Click();

    num4017SubAllowance->setValue(p.SubAllowance4017);
    num4011Donations->setValue(p.ded3);
    numDonationsBF->setValue(p.DonationsBroughtForward);
    numDonationsCF->setValue(p.DonationsCarriedForward);
    num4027Depreciation->setValue(p.Depreciation4027);
    num4028HomeOffice->setValue(p.HomeOffice4028);
    num4016OthDedRF->setValue(p.ODAMT2A);
    num4041OthDedRF->setValue(p.OthDedRF4041);
    numSolarDed->setValue(p.SolarDed);
    num4019ForSubAllowance->setValue(p.ForSubAllowance4019);
    num4014TravelAllowance->setValue(p.ded8);
    num4015TravelComInc->setValue(p.TravelComInc4015);
    num4003ProvFund->setValue(p.cprov);
    numIRP5TOT4001->setValue(p.IRP5TOT4001);
    numIRP5TOT4002->setValue(p.IRP5TOT4002);
    numIRP5TOT4003->setValue(p.IRP5TOT4003);
    numIRP5TOT4026->setValue(p.IRP5TOT4026);
    numIRP5TOT4006->setValue(p.IRP5TOT4006);
    numIRP5TOT4007->setValue(p.IRP5TOT4007);
    fillTransferTicks();

    Label1[4]->setCaption(p.ForeignTAMsg);
    FillVehiclePanel();

    num4498LearnReg->setValue(p.LearnReg4498);
    num4499LearnComp->setValue(p.LearnComp4499);
    num4480UDZ->setValue(p.UDZ4480);
    numNoIRP5s->setValue(p.NoIRP5s);
    numNoVehicles->setValue(p.NoVehicles);
    numSourceTrading->setValue(p.SourceTrading);
    assLiab->Fill();

    auto answer = [](int16_t value, ui::OptionButton* yes, ui::OptionButton* no) {
        if (value == 1) yes->setValue(true);
        if (value == 2) no->setValue(true);
        if (value == 0) {
            // Neither answer: both cleared (the group is released to allow it).
            yes->setAutoExclusive(false);
            no->setAutoExclusive(false);
            yes->setChecked(false);
            no->setChecked(false);
            yes->setAutoExclusive(true);
            no->setAutoExclusive(true);
        }
    };
    answer(p.DirectorYesNo, optDirectorYes, optDirectorNo);
    answer(p.RnDYesNo, optRnDYes, optRnDNo);

    ShowItemisedDeductions();
    showSubsistenceNotes();
    filling_ = false;
}

void frmDeduct::Form_QueryUnload(int& cancel, int) {
    // A refused entry standing in the window (a claim period's end date before its start,
    // say) has already stopped the user's close of it with its own message (ui::Form).
    if (P().CarEndDateError != 1) return;
    cancel = 1;
    ui::MsgBox(
        QStringLiteral("The dates entered are not correct please enter a dates between 01/03/2025 and 28/02/2026"),
        ui::vbCritical | ui::vbOKOnly, QStringLiteral("Incorrect Date"));
    dtCarAlStartDate->SetFocus();
}

void frmDeduct::Form_Unload(int&) {
    data::Person& p = P();
    // The net foreign income (with the taxable part of the offshore remuneration) and its
    // gross are the assessment's own two figures.
    p.NetBusinessProfit = engine::netBusinessProfit(p);
    p.ForeignIncomeGross = engine::foreignIncomeGross(p);
    individual::CarCalc();
    if (p.CarMaxNum() == 0) return;
    // A lone vehicle left without a records-kept answer and holding nothing is not a
    // vehicle of the claim; one with figures on it is kept for the user to finish.
    if (p.CarMaxNum() == 1 && VehicleAt(p, p.CarIdx).ta102 == 2 && IsUntouchedVehicle(VehicleAt(p, 1))) {
        p.Vehicles.clear();
        p.CarResults.clear();
        p.CarIdx = p.CarCaptionNo = 0;
    }
    Hide();
    engine::CalcAssessment();
}

// ------------------------------------------------------------------ buttons and tabs

void frmDeduct::EDITFOCUS() {
    engine::CalcAssessment();
    showAssessedFigures();
    if (Visible()) cmdOK->SetFocus();
}

void frmDeduct::cmdCalculate_Click() { EDITFOCUS(); }

// Every figure and note the assessment just worked out, on every page whichever is shown:
// the medical claim, the retirement funds' exemption brought forward and their counted
// total, the donations carried forward (s18A(3A)(b)), the travel claim's totals and the
// subsistence notes.
void frmDeduct::showAssessedFigures() {
    const data::Person& p = P();
    const bool wasFilling = filling_;
    filling_ = true; // the figures are results: writing them runs no calculation
    num4008TotMedExp->setValue(p.AllowableMedClaim);
    numExemptBFRF->setValue(p.ExemptBFRF);
    numDonationsCF->setValue(p.DonationsCarriedForward);
    num4014TravelAllowance->setValue(p.ded8);
    num4015TravelComInc->setValue(p.TravelComInc4015);
    filling_ = wasFilling;
    showFundContributions();
    showSubsistenceNotes();
}

void frmDeduct::cmdOK_Click() {
    if (Unload()) engine::CalcAssessment();
}

void frmDeduct::tabChanged() {
    if (SSIndexTab1->Tab() == 1)
        cmdCalculate->setEnabled(false);
    else if (SSIndexTab1->Tab() == 0)
        cmdCalculate->setEnabled(SSIndexTab2->Tab() == 0);
    else
        cmdCalculate->setEnabled(true);
}

void frmDeduct::numSolarDed_RangeError() {
    ui::MsgBox(QStringLiteral("The maximum claim allowed is R15 000"), ui::vbCritical | ui::vbOKOnly,
               QStringLiteral("Maximum Claim Exceeded!"));
    numSolarDed->SetFocus();
}

// ------------------------------------------------------------------ medical deductions

void frmDeduct::showMedicalClaimOfThisRun() {
    num4008TotMedExp->setValue(P().AllowableMedClaim);
    showDonationsCarriedForward();
}

void frmDeduct::showDonationsCarriedForward() {
    numDonationsCF->setValue(P().DonationsCarriedForward);
    showSubsistenceNotes();
}

QString subsistenceNote(double claim, double allowance, bool foreign) {
    if (claim <= allowance || claim <= 0) return QString();
    const QString code = foreign ? QStringLiteral("4019") : QStringLiteral("4017");
    const QString allowances = foreign ? QStringLiteral("foreign subsistence allowance (3715, 3765)")
                                       : QStringLiteral("subsistence allowance (3704, 3754)");
    if (allowance <= 0)
        return QStringLiteral("No %1 claim allowed: the certificates carry no %2").arg(code, allowances);
    return QStringLiteral("Only R %1 of the %2 claim allowed: the %3 on the certificates")
        .arg(vb::Format(allowance, QStringLiteral("### ### ##0")).trimmed(), code, allowances);
}

void frmDeduct::showSubsistenceNotes() {
    const data::Person& p = P();
    const engine::SubsistenceClaims c = engine::subsistenceClaims(p);
    lblSubsistenceNote->setCaption(subsistenceNote(p.SubAllowance4017, c.localAllowance, false));
    lblForSubsistenceNote->setCaption(subsistenceNote(p.ForSubAllowance4019, c.foreignAllowance, true));
}

void frmDeduct::num4020OMedExp_Change() {
    P().con = num4020OMedExp->Value();
    if (filling_) return;
    // The claim shown follows the amount just entered.
    engine::CalcAssessment();
    showMedicalClaimOfThisRun();
}

void frmDeduct::num4022PhysDisExp_Change() {
    P().Code4022PhysDisExp = num4022PhysDisExp->Value();
    if (filling_) return;
    engine::CalcAssessment();
    showMedicalClaimOfThisRun();
}

void frmDeduct::num4023HandiExp_LostFocus() {
    RunCalc4486();
    engine::CalcAssessment();
    showMedicalClaimOfThisRun();
}

void frmDeduct::cmdSundryIRP5Codes_Click() { OpenMedicalCredits(Left(), Top()); }

// ------------------------------------------------------------------ retirement funds

void frmDeduct::cmdTransfer_Click() {
    const data::Person& p = P();
    struct Row {
        int tick;
        ui::NumberEdit* certificate;
        ui::NumberEdit* claim;
        const int16_t* flag;
    };
    // Only the rows the screen shows: the hidden arrear rows keep what was typed.
    const Row rows[] = {
        {0, numIRP5TOT4001, num4001CPFC, &p.dpfcc},
        {2, numIRP5TOT4003, num4003ProvFund, &p.ITProvFund4003},
        {4, numIRP5TOT4006, num4006CRAC, &p.dracc},
        {7, numIRP5Employer4472, numEmployer4472, &p.dpfcc},
        {8, numIRP5Employer4473, numEmployer4473, &p.ITProvFund4003},
        {9, numIRP5Employer4475, numEmployer4475, &p.dracc},
        {3, numIRP5TOT4026, num4026NonStatForce, nullptr},
    };
    for (const Row& r : rows)
        if (chkIRP5Trans[r.tick]->Value() == 1 && (!r.flag || *r.flag != 1)) r.claim->setValue(r.certificate->Value());
    cmdCalcRFundContri_Click();
}

void frmDeduct::cmdCalcRFundContri_Click() {
    engine::CalcAssessment();
    showAssessedFigures();
}

QString fundContributionsNote(const data::Person& p) {
    struct Kind {
        const char* code;
        double claim, certificates;
    };
    const Kind kinds[] = {{"4001", p.ded4, p.IRP5TOT4001}, {"4003", p.cprov, p.IRP5TOT4003}, {"4006", p.ded6, p.IRP5TOT4006}};
    QStringList counted;
    for (const Kind& k : kinds)
        if (k.claim == 0 && data::Person::CountedContribution(k.claim, k.certificates) != 0)
            counted << QStringLiteral("%1 R %2").arg(QLatin1String(k.code),
                                                     vb::Format(k.certificates, QStringLiteral("### ### ##0.00")).trimmed());
    if (counted.isEmpty()) return QString();
    return QStringLiteral("Claims left empty count the certificates' contributions: ") +
           counted.join(QStringLiteral(", "));
}

void frmDeduct::showFundContributions() {
    const data::Person& p = P();
    // The total the deduction is worked on: each claim as typed, or the certificates' amount
    // where it is left empty, with the amount brought forward.
    numTotRAFunds->setValue(p.CountedFundContributions() + p.ExcessRAPremsPrevYear);
    lblFundNote->setCaption(fundContributionsNote(p));
}

void frmDeduct::fillTransferTicks() {
    const data::Person& p = P();
    const std::pair<int16_t, std::vector<int>> groups[] = {
        {p.dpfcc, {0, 7}}, {p.ITProvFund4003, {2, 8}}, {p.dpfac, {1}}, {p.dracc, {4, 9}}, {p.draac, {5}}};
    for (const auto& [flag, boxes] : groups)
        for (int i : boxes) {
            if (flag == 1) chkIRP5Trans[i]->setValue(0);
            chkIRP5Trans[i]->setEnabled(flag != 1);
        }
}

// ------------------------------------------------------------------ itemised amounts

void frmDeduct::cmdItemise_Click(int index) {
    CloseItemiseGrid(); // a grid of another amount closes before the hand-over is set
    P().ItemiseCaller = QStringLiteral("DeductionScreen");
    P().ItemiseDeductTable = static_cast<int16_t>(index);
    frmItemise& grid = OpenItemiseGrid();
    for (const ItemiseEntry& e : kItemise)
        if (e.index == index) grid.setCaption(QString::fromLatin1(e.gridCaption));
    grid.Show();
    grid.ZOrder();
    grid.Move(Left() + 280, Top() + 400);
    setEnabled(false); // the grid's OK enables the window again
}

void frmDeduct::ShowItemisedDeductions() {
    const data::Person& p = P();
    const QPixmap itemised = Image1[100]->Picture();
    const QPixmap plain = Image1[101]->Picture();
    imgMedCalc->setPicture(p.MedContCalc == 1 ? itemised : plain);
    struct Mark {
        int16_t flag;
        std::vector<int> images;
        ui::NumberEdit* field;
    };
    const Mark marks[] = {
        {p.ITOtherMed, {0}, num4020OMedExp},
        {p.ItemiseCode4022, {1}, num4022PhysDisExp},
        {p.ItemiseCode4023, {2}, num4023HandiExp},
        {p.dpfcc, {3, 9}, num4001CPFC},
        {p.ITProvFund4003, {15, 16}, num4003ProvFund},
        {p.dpfac, {4}, num4002APFC},
        {p.dracc, {5, 17}, num4006CRAC},
        {p.draac, {6}, num4007ARAC},
        {p.IT4017SubAllowance, {7}, num4017SubAllowance},
        {p.ddon, {8}, num4011Donations},
        {p.IT4027Depreciation, {10}, num4027Depreciation},
        {p.IT4028HomeOffice, {11}, num4028HomeOffice},
        {p.doded, {12}, num4016OthDedRF},
        {p.Itemise4019ForSubAllow, {13}, num4019ForSubAllowance},
        {p.ITPAYE4041, {14}, num4041OthDedRF},
        {p.ItemiseCode4034, {18}, numNotSub4034},
    };
    for (const Mark& m : marks) {
        const bool on = m.flag == 1; // only 1 counts as itemised
        for (int i : m.images) Image1[i]->setPicture(on ? itemised : plain);
        m.field->setReadOnly(on);
    }
}

} // namespace individual
