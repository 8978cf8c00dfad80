#include "individual/frmIncome.h"
#include "individual/frmIncome_Controls.h"
#include "platform/ui/HelpHook.h"

#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "individual/frmCGTCalcIncome.h"
#include "individual/frmItemise.h"
#include "individual/frmMTC_open.h"
#include "individual/travel_claim.h"
#include "individual/business_statements.h"
#include "individual/certificates.h"
#include "individual/income_field_map.h"
#include "individual/income_totals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Look.h"
#include "platform/ui/Marker.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace individual {

namespace income_ui {

ui::CommandButton* Button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                          int height) {
    auto* b = new ui::CommandButton(parent, caption);
    b->setObjectName(name);
    b->Move(left, top, width, height);
    return b;
}

ui::Frame* Popup(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height) {
    auto* f = new ui::Frame(parent, caption);
    f->setObjectName(name);
    f->setAutoFillBackground(true);
    f->Move(left, top, width, height);
    ui::SetOverlayEdge(f);
    f->setVisible(false);
    return f;
}

} // namespace income_ui

QString Credit4114WithoutGainNote() {
    return QStringLiteral("Counts only against a foreign capital gain: with none, no credit is taken and the "
                          "return declares none.");
}

namespace {

using data::P;

// The two status pictures: a green tick (something is entered) and a red cross.
QPixmap statusPicture(bool held) { return ui::ItemisedMarker(held); }

ui::CommandButton* button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                          int height = 375) {
    return income_ui::Button(parent, name, caption, left, top, width, height);
}

ui::Frame* popup(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height) {
    return income_ui::Popup(parent, name, caption, left, top, width, height);
}

// The itemise buttons: caption, the field they stand beside, their status picture.
struct ItemiseButton {
    int index;
    const char* caption;
    const char* beside;
    int image;
    const char* gridCaption;
};
constexpr ItemiseButton kItemise[] = {
    {0, "Itemise Tax free interest ", "numTaxFreeInt4203", 0, "Itemising of Tax-free interest (retirement savings) "},
    {1, "Itemise local interest ", "numInterestInc4201", 1, "Itemising of Interest Earned"},
    {2, "4259 Itemise", "num4220RemOffShore", 15, "Itemising of 4259 - Foreign Remuneration"},
    {4, "4218 && 4216 Itemise", "num4218ForInterest", 4,
     "Itemising of 4218 & 4216 - Foreign Interest/Dividends Income"},
    {5, "4222/3 Itemise", "num4222ProfBuss", 5,
     "Itemising of 4222/3 - Profit/Loss from Foreign Business / Trading Income"},
    {6, "0192/3 Itemise", "num0192ProfFarm", 6, "Itemising of 0192/3 - Profit/Loss from Foreign Farming Income"},
    {7, "4228/9 Itemise", "num4228ProfOther", 7, "Itemising of 4228/9 - Profit/Loss from Other Foreign Income"},
    {8, "4230 Itemise", "num4230ProfCFC", 8, "Itemising of 4230 - Profit from Controlled Foreign Company Income"},
    {9, "4113 - 4111   Itemise", "num4113ForTaxCreditInterest", 9,
     "Itemising of 4113/2/1 - Foreign tax credits i.r.o. : Interest, Dividends && Other Income"},
    {10, "C.G.T. Calculator", "num4250CapGain", 10, ""},
    {11, "Itemise", "num4114ForCGTDed", 11,
     "Itemising of 4114 - Foreign tax credit in respect of foreign capital gain."},
    {12, "Itemise", "numLocDivTaxFree", 12,
     "Itemising of income which you consider to be non-taxable(excluding, local dividends & code 3696)."},
    {13, "Itemise", "numTaxFreeDivs", 13, "Itemising of Local (SA) dividends received (Tax-free)."},
    {14, "Itemise", "numRET4238", 14, "Itemising of Real Estate Investment Trust (REIT's) Income."},
    {15, "Itemise", "numOther4214", 17, "Itemising of Other Income."},
};

} // namespace

frmIncome::frmIncome() {
    setObjectName(QStringLiteral("frmIncome"));
    setCaption(QStringLiteral("Income Details"));
    setClientSize(12240, 8700);
    buildTabs();
    buildCertificateTab();
    buildStatementTab();
    // The first page's boxes show the certificate on screen, the statement's pages the
    // statement: what is typed there is that record's.
    certificatePager_ =
        ui::RecordPager(this, [this](const QWidget* w) { return SSIndexTab1->Page(0)->isAncestorOf(w); });
    statementPager_ = ui::RecordPager(this, [this](const QWidget* w) { return LBTIndexTab->isAncestorOf(w); });
    buildFields();
    buildPopups();
    buildPrintPanel();
    buildHelp();

    cmdHelp = button(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"), 120, 8160, 1200);
    cmdCalculate = button(this, QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"), 9600, 8160, 1200);
    cmdOk = button(this, QStringLiteral("cmdOk"), QStringLiteral("&OK"), 10920, 8160, 1200);
    connect(cmdCalculate, &ui::CommandButton::Click, this, [this] { cmdCalculate_Click(); });
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(cmdHelp, &ui::CommandButton::Click, this, [this] { cmdHelp_Click(); });
    connect(SSIndexTab1, &ui::TabControl::TabChanged, this, [this](int) { SSIndexTab1_Click(); });
    engine::WindowSide::TotalsWindowLoaded(*this);
}

frmIncome::~frmIncome() { engine::WindowSide::TotalsWindowUnloaded(*this); }

// The totals of what the window holds typed, formed as its Calculate forms them but without
// a question and without a field set (a field set by code runs its handler, which may run
// the assessment): the foreign remuneration's exemption and the foreign totals, and every
// certificate total. Each is worked out from the stored entries, so a run on a client just
// opened or saved writes nothing new.
void frmIncome::FormEnteredTotals(data::Person& p) {
    individual::CalcExPatTax(p);
    individual::AddTaxCertsTotals(p);
    SetForeignIncomeTotals(p);
}

void frmIncome::buildTabs() {
    SSIndexTab1 = new ui::TabControl(this);
    SSIndexTab1->setObjectName(QStringLiteral("SSIndexTab1"));
    SSIndexTab1->Move(120, 120, 12000, 7920);
    QWidget* income = SSIndexTab1->AddTab(QStringLiteral("Income, remuneration."));
    QWidget* foreign = SSIndexTab1->AddTab(QStringLiteral("Foreign Inc."));
    QWidget* other = SSIndexTab1->AddTab(QStringLiteral("Cap. Gain/Loss, Other ..."));
    SSIndexTab1->AddTab(QStringLiteral("Local Business Trade && Prof. Income."));

    // The tax certificates fill the top of the first tab; the interest button sits below.
    cmdLocalBankInt = button(income, QStringLiteral("cmdLocalBankInt"),
                             QStringLiteral("Local bank interest (taxable && tax-free)"), 120, 6960, 4200);
    auto* bankIcon = new ui::Image(income);
    bankIcon->Move(4380, 7020, 240, 240);
    Image1.Set(2, bankIcon);
    Frame4.Set(7, popup(income, QStringLiteral("Frame4(7)"),
                        QStringLiteral("Local bank interest (taxable && tax-free)"), 1200, 1400, 9000, 3030));
    containers_[InInterest] = Frame4[7];

    auto* foreignFrame = new ui::Frame(foreign);
    foreignFrame->setObjectName(QStringLiteral("Frame5(1)"));
    foreignFrame->Move(60, 60, 11820, 7380);
    containers_[InForeign] = foreignFrame;

    auto* capital = new ui::Frame(other, QStringLiteral("Capital Gain / Loss"));
    capital->setObjectName(QStringLiteral("Frame5(5)"));
    capital->Move(60, 30, 11820, 2640);
    containers_[InCapitalGain] = capital;
    auto* receipts = new ui::Frame(other, QStringLiteral("Other receipts and accruals"));
    receipts->setObjectName(QStringLiteral("Frame5(3)"));
    receipts->Move(60, 2700, 11820, 2970);
    containers_[InOther] = receipts;
    auto* nonTaxable = new ui::Frame(other, QStringLiteral("Non-taxable income and local dividends"));
    nonTaxable->setObjectName(QStringLiteral("Frame1(3)"));
    nonTaxable->Move(60, 5700, 11820, 1440);
    containers_[InNonTaxable] = nonTaxable;
    Frame4.Set(13, popup(other, QStringLiteral("Frame4(13)"), QStringLiteral("Tax Free Investments (TFI)"), 600, 1200,
                         8400, 3300));
    containers_[InTFI] = Frame4[13];
}

void frmIncome::buildPopups() {
    // The interest frame's OK and Calculate, the excess caption and the itemise buttons.
    QWidget* interest = Frame4[7];
    cmdOKLocalIntANDCalc.Set(
        0, button(interest, QStringLiteral("cmdOKLocalIntANDCalc(0)"), QStringLiteral("OK"), 6000, 2490, 1200));
    cmdOKLocalIntANDCalc.Set(
        1, button(interest, QStringLiteral("cmdOKLocalIntANDCalc(1)"), QStringLiteral("Calculate"), 7320, 2490, 1440));
    Label1.Set(32, label(QStringLiteral("numTFIExcess4205")));
    cmdOKLocalIntANDCalc.Connect(&ui::CommandButton::Click, this, [this](int i) {
        CalcExcessTaxFreeInt();
        // As every window's OK and Calculate, the panel's bring what it holds into the
        // assessment, so the status bar and the Auto Summary are never stale.
        BringIntoAssessment();
        if (i == 0) {
            Frame4[7]->setVisible(false);
            setIcon(2, P().ITBankInt == 1);
        }
    });
    connect(cmdLocalBankInt, &ui::CommandButton::Click, this, [this] {
        Frame4[7]->setVisible(true);
        Frame4[7]->setTop(1400);
        Frame4[7]->raise();
        num(QStringLiteral("numInterestInc4201"))->SetFocus();
    });

    // The tax-free investment panel, opened from the non-taxable income frame.
    QWidget* nonTaxable = container(InNonTaxable);
    cmdTFI = button(nonTaxable, QStringLiteral("cmdTFI"), QStringLiteral("Tax Free Investments"), 8400, 270, 2400, 345);
    auto* tfiIcon = new ui::Image(nonTaxable);
    tfiIcon->Move(10860, 330, 240, 240);
    Image1.Set(16, tfiIcon);
    cmdOKTFI = button(Frame4[13], QStringLiteral("cmdOKTFI"), QStringLiteral("OK"), 6840, 2760, 1200);
    connect(cmdTFI, &ui::CommandButton::Click, this, [this] {
        Frame4[13]->setVisible(true);
        Frame4[13]->setTop(1200);
    });
    connect(cmdOKTFI, &ui::CommandButton::Click, this, [this] {
        Frame4[13]->setVisible(false);
        P().ITTFI = static_cast<int16_t>(TaxFreeInvestmentsHeld(P()));
        setIcon(16, P().ITTFI == 1);
    });

    // The ring-fence questions of the other receipts.
    Label1.Set(95, label(QStringLiteral("optRoyaltyRingFenceYes")));
    Label1.Set(91, label(QStringLiteral("optFarmRingFenceYes")));

    // The statements' total among the other receipts.
    QWidget* receipts = container(InOther);
    auto* fromLbt = new ui::Label(receipts, QStringLiteral("From LBT calculator"));
    fromLbt->Move(120, 2610, 4200, 285);
    numLBTIncome = new ui::NumberEdit(receipts);
    numLBTIncome->setObjectName(QStringLiteral("numLBTIncome"));
    numLBTIncome->setFormat(QStringLiteral("# ##0.00"));
    numLBTIncome->setRange(-1e12, 1e12);
    numLBTIncome->setAlignment(Qt::AlignRight);
    numLBTIncome->setReadOnly(true);
    numLBTIncome->Move(4380, 2580, 1700, 315);

    // Itemise buttons beside their fields; without the grid (or the calculator) installed
    // they stay disabled.
    for (const ItemiseButton& it : kItemise) {
        QWidget* field = controls_.at(QString::fromLatin1(it.beside));
        auto* parent = field->parentWidget();
        auto* f = dynamic_cast<ui::Control*>(field);
        const int left = f->Left() + f->Width() + 60;
        const QString text = QString::fromUtf8(it.caption).replace(QStringLiteral("&&"), QStringLiteral("&"));
        const int textTwips = static_cast<int>(field->fontMetrics().horizontalAdvance(text) * 1440 / ui::ScreenDpiX());
        auto* b = button(parent, QStringLiteral("cmdItemise(%1)").arg(it.index), QString::fromUtf8(it.caption), left,
                         f->Top(), std::max(1500, textTwips + 300), 315);
        cmdItemise.Set(it.index, b);
        auto* icon = new ui::Image(parent);
        icon->Move(b->Left() + b->Width() + 60, f->Top() + 30, 240, 240);
        Image1.Set(it.image, icon);
    }
    cmdItemise.Connect(&ui::CommandButton::Click, this, [this](int i) { cmdItemise_Click(i); });

    // s6quat(1): a foreign tax on a capital gain is credited only against a foreign gain.
    // The note stands right of the credit's itemise button, over the empty space of the
    // row above, and is shown only while a credit is typed without a gain.
    QWidget* capital = container(InCapitalGain);
    lblCredit4114Note = new ui::Label(capital, Credit4114WithoutGainNote());
    lblCredit4114Note->setObjectName(QStringLiteral("lblCredit4114Note"));
    lblCredit4114Note->setWordWrap(true);
    lblCredit4114Note->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    {
        QPalette red = lblCredit4114Note->palette();
        red.setColor(QPalette::WindowText, QColor(160, 0, 0));
        lblCredit4114Note->setPalette(red);
        const ui::Image* icon = Image1.At(11);
        auto* credit = dynamic_cast<ui::Control*>(controls_.at(QStringLiteral("num4114ForCGTDed")));
        const int left = icon->Left() + icon->Width() + 120;
        const auto* frame = dynamic_cast<ui::Control*>(capital);
        lblCredit4114Note->Move(left, credit->Top() - 330, frame->Width() - left - 120, 645);
    }
    lblCredit4114Note->setVisible(false);
}

void frmIncome::showCredit4114Note() {
    const data::Person& p = P();
    lblCredit4114Note->setVisible(p.ForCGTTaxCred4114 != 0 && p.Counted4114() == 0);
}

void frmIncome::setIcon(int image, bool held) {
    if (ui::Image* icon = Image1.At(image)) icon->setPicture(statusPicture(held));
}

// ---------------------------------------------------------------- life of the window

void frmIncome::Form_Load() { P().CertIdx = P().CertShown = 1; }

void frmIncome::Form_Activate() {
    data::Person& p = P();
    // The medical credits of this run, as the deductions screen works them.
    RunCalc4486();
    RefreshMedicalCredits();
    filling_ = true;
    fillScalars();
    // The ring-fence questions follow the amounts shown, changed or not.
    afterChange(QStringLiteral("numRoyal4213"));
    afterChange(QStringLiteral("numFarmProfitLoss"));
    // A foreign credit on a capital gain counts only with a foreign gain: the assessment
    // leaves it out without one (engine::cgtCredit4114). Showing the window keeps it as
    // the client holds it, so a client just opened or saved is not changed by a look.
    SetForeignIncomeTotals(p);
    for (auto& s : p.LBT) s.TotalForTaxation = 0;
    if (p.LBTMaxNum() > 0) {
        p.LBTCurrent = 1;
        ShowLBTStatement();
        const bool described = !p.LBT[1].Address.isEmpty();
        if (described) EnableLBTControls(1);
        const bool several = p.LBTMaxNum() > 1;
        cmdBack->setEnabled(several);
        cmdForward->setEnabled(several);
        if (several)
            for (auto* b : {cmdDelete, cmdCalculateLBT, cmdLBTPrint}) b->setEnabled(true);
        label(QStringLiteral("txtDescription"))->setEnabled(true);
        txt(QStringLiteral("txtDescription"))->setEnabled(true);
        p.LBTCaptionNo = 1;
        LBTCALC();
    } else {
        p.LBTCaptionNo = 0;
        p.LBTCurrent = 0;
        p.LBT.front() = data::BusinessStatement{};
        ShowLBTStatement();
    }
    ShowLBTNumber();
    filling_ = false;
    if (data::CD().app.ItemiseWindowOpen == 1) OkOpenItemiseGrid();
    // The certificate totals and the foreign remuneration are brought up to date before
    // the assessment, so the status bar shows what the screen shows.
    fillCertificateTab();
    CalcExPatTax();
    ShowItemisedIncome();
    engine::CalcAssessment();
    showAssessedFigures();
}

void frmIncome::Form_Unload(int& cancel) {
    (void)cancel;
    LBTCALC();
    // Closed by its close box or by the program, the window leaves its certificates and
    // foreign income summed into the assessment as well; only OK and Calculate stop to ask
    // for a missing 'T' mark.
    data::Person& p = P();
    individual::CalcExPatTax(p);
    individual::AddTaxCertsTotals(p);
    SetForeignIncomeTotals(p);
    individual::SumIncomeCodes(p);
    CarCalc();
    engine::CalcAssessment();
    // Unloaded, the window holds nothing more for the runs after it.
    engine::WindowSide::TotalsWindowUnloaded(*this);
}

void frmIncome::SSIndexTab1_Click() {
    const int tab = SSIndexTab1->Tab();
    if (tab >= 0 && tab <= 2)
        cmdCalculate->setEnabled(true);
    else if (tab == 3)
        cmdCalculate->setEnabled(false);
}

void frmIncome::cmdCalculate_Click() {
    if (!BringIntoAssessment()) return;
    // The focus goes to the certificate page's lump-sum button; from another page, where
    // the button is hidden, Qt keeps the request for when it shows, and nothing stops.
    cmdLumpSumXDet->SetFocus();
}

// What the screen holds, summed into the person's totals (the certificates' codes, the
// foreign income, the travel claim of every vehicle) and the assessment worked on them.
// A lump sum of this year that is not marked 'T' stops it with the reason: the tax on it
// cannot be worked out without knowing which tables apply.
bool frmIncome::BringIntoAssessment() {
    data::Person& p = P();
    CalcExPatTax();
    SumIncomeCodes();
    AddTaxCertsTotals();
    if (!takeCertificateLumpSums()) return false;
    if (CurrentYearLumpNeedsMark(p)) {
        ui::MsgBox(QStringLiteral(
            "You must select the 'T' button for a lump sum entered in the current tax year. If more than one "
            "lump sum is entered in the current tax year then the lump sum taken last must be marked as 'T' to "
            "indicate the Tax Tables to be used for the aggregate total!"));
        return false;
    }
    SetForeignIncomeTotals(p);
    SumIncomeCodes();
    CarCalc(); // the travel claim of every vehicle
    engine::CalcAssessment();
    showAssessedFigures();
    return true;
}

// Every figure and note the assessment just worked out, on every page whichever is shown:
// the worked-out figures of the field map (the offshore remuneration's exempt part, the
// foreign taxes carried forward under s6quat(1B)(b), the capital gain included, the
// statement's total for taxation), the statements' total on the receipts page and the
// notes beside 4114 and the ring-fence answer. Whether a loss answered "ring-fenced" is
// kept out turns on the whole taxable income (s20A(2)), so a salary changed on the
// certificates page changes what the statement page must show.
void frmIncome::showAssessedFigures() {
    const data::Person& p = P();
    const bool wasFilling = filling_;
    filling_ = true;
    for (const FieldBinding& b : IncomeFieldMap())
        if (b.conv == Conv::Shown) fill(b);
    numLBTIncome->setValue(p.LBTCalcedTotal3697 + p.LBTCalcedTotal3698);
    filling_ = wasFilling;
    showRingFenceNote();
    showCredit4114Note();
}

// OK brings what was typed into the assessment as Calculate does, so the summaries and
// the return never go out without the certificates' income; where Calculate would refuse,
// the window stays open with its reason.
void frmIncome::cmdOk_Click() {
    if (!BringIntoAssessment()) return;
    Unload();
}

// ---------------------------------------------------------------- interest and foreign

void frmIncome::CalcExcessTaxFreeInt() {
    data::Person& p = P();
    const TaxFreeExcess r = individual::CalcExcessTaxFreeInt(p);
    num(QStringLiteral("numTFIExcess4205"))->setValue(p.TFIExcess4205);
    num(QStringLiteral("numTFITax4114"))->setValue(p.TFITax4114);
    Label1[32]->setCaption(r.caption);
    setIcon(2, r.interestHeld);
}

void frmIncome::CalcExPatTax() {
    data::Person& p = P();
    individual::CalcExPatTax(p);
    num(QStringLiteral("num4220RemOffShoreExempt"))->setValue(p.RemOffShoreExempt4220);
    num(QStringLiteral("num4220RemOffShoreAddInc"))->setValue(p.RemOffShoreAddInc4220);
}

bool frmIncome::refuseNegative(const QString& control) {
    auto* field = num(control);
    if (field->Value() >= 0) return false;
    ui::MsgBox(QStringLiteral("A negative amount cannot be entered here!"));
    field->setValue(0);
    field->SetFocus();
    return true;
}

void frmIncome::refuseNegativeEntries(ui::NumberEdit* field, const QString& message, const QString& title) {
    field->setMinValue(0);
    connect(field, &ui::NumberEdit::RangeError, this, [field, message, title] {
        ui::MsgBox(message, ui::vbExclamation | ui::vbOKOnly, title);
        field->SetFocus();
    });
}

void frmIncome::afterChange(const QString& control) {
    data::Person& p = P();
    if (control == QLatin1String("numRoyal4213")) {
        const bool loss = p.Royal4213 > 0;
        for (QWidget* w : {static_cast<QWidget*>(Label1[95]), controls_.at(QStringLiteral("optRoyaltyRingFenceYes")),
                           controls_.at(QStringLiteral("optRoyaltyRingFenceNo"))})
            w->setEnabled(loss);
    } else if (control == QLatin1String("numFarmProfitLoss")) {
        const bool loss = p.FarmProfitLoss <= 0;
        for (QWidget* w : {static_cast<QWidget*>(Label1[91]), controls_.at(QStringLiteral("optFarmRingFenceYes")),
                           controls_.at(QStringLiteral("optFarmRingFenceNo"))})
            w->setEnabled(loss);
    } else if (control == QLatin1String("numPartShare")) {
        if (refuseNegative(control)) return;
        if (p.LBTCurrent >= 0 && CurrentStatement(p).PartShare > 100) {
            ui::MsgBox(QStringLiteral("Only a maximum of 100% can be entered!"));
            CurrentStatement(p).PartShare = 0;
            num(control)->setValue(0);
            num(control)->SetFocus();
        }
    } else if (control == QLatin1String("numPenCon4049")) {
        refuseNegative(control);
    } else if (control == QLatin1String("txtDescription")) {
        onDescription();
    } else if (control == QLatin1String("chkVariableRatio")) {
        onVariableRatio();
    } else if (control == QLatin1String("num4114ForCGTDed") || control == QLatin1String("num4252ForeignCapGain")) {
        showCredit4114Note();
    }
}

// ---------------------------------------------------------------- itemising

void frmIncome::cmdItemise_Click(int index) {
    auto& p = P();
    p.ItemiseCaller = QStringLiteral("IncomeScreen");
    p.ItemiseIncomeTable = static_cast<int16_t>(index);
    ui::Form* window = nullptr;
    if (index == 10) {
        window = &ui::Get<frmCGTCalcIncome>();
    } else {
        window = &OpenItemiseGrid();
        for (const ItemiseButton& it : kItemise)
            if (it.index == index) window->setCaption(QString::fromUtf8(it.gridCaption));
    }
    if (!window) return;
    window->Show();
    window->ZOrder();
    window->setLeft(Left() + 280);
    window->setTop(Top() + 400);
    setEnabled(false);
}

void frmIncome::ShowItemisedIncome() {
    const data::Person& p = P();
    struct Row {
        bool held;
        int image; // -1: no picture
        std::initializer_list<const char*> locked;
    };
    const Row rows[] = {
        {p.iinvintinc == 1, 1, {"numInterestInc4201"}},
        {p.ILump == 1, 15, {"num4220RemOffShore", "num4220RemOffShoreExempt", "num4220RemOffShoreAddInc"}},
        {p.ItemiseForInvDivInc == 1, 4, {"num4218ForInterest", "num4216ForDivInc"}},
        {p.Itemise4222 == 1, 5, {"num4222ProfBuss", "num4223LossBuss"}},
        {p.Itemise0192 == 1, 6, {"num0192ProfFarm", "num0193LossFarm"}},
        {p.Itemise4228 == 1, 7, {"num4228ProfOther", "num4229LossOther"}},
        {p.Itemise4230 == 1, 8, {"num4230ProfCFC"}},
        {p.ItemiseForTaxCredit == 1,
         9,
         {"num4111ForTaxCredit", "num4112ForTaxCreditDiv", "num4113ForTaxCreditInterest"}},
        {p.ICGT == 1, 10, {}},
        {p.ItemiseForTaxCredCGT == 1, 11, {"num4114ForCGTDed"}},
        {p.ItemiseNonTaxableInc == 1, 12, {"numLocDivTaxFree"}},
        {p.ItemiseTaxFreeDivs == 1, 13, {"numTaxFreeDivs"}},
        {p.ITLocIntContri > 0, 0, {"numTaxFreeInt4203", "numTFIContri4204"}},
        {p.ITBankInt == 1, 2, {}},
        {p.ItemiseREITS == 1, 14, {"numRET4238"}},
        {p.ItemiseOTHINC == 1, 17, {"numOther4214"}},
        {p.ITTFI == 1, 16, {}},
    };
    for (const Row& r : rows) {
        setIcon(r.image, r.held);
        for (const char* name : r.locked) num(QString::fromLatin1(name))->setReadOnly(r.held);
    }
    // The worked-out exempt part of the offshore pay is never typed.
    num(QStringLiteral("num4220RemOffShoreExempt"))->setReadOnly(true);
    CalcExPatTax();
}

// ---------------------------------------------------------------- help

void frmIncome::cmdHelp_Click() { ui::OpenHelp(objectName()); } // its own section of the manual

} // namespace individual
