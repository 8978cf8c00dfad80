#include "trust/frmTrustIncExp.h"

#include "data/ClientData.h"
#include "individual/frmItemise.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/HelpHook.h"
#include "platform/ui/Marker.h"
#include "trust/frmCGTCalcTrust.h"
#include "trust/frmPRICalcTrust.h"
#include "trust/frmProvTaxPaidTrusts.h"
#include "trust/trust_cgt.h"
#include "trust/trust_estimates.h"
#include "trust/trust_tax.h"
#include "trust/trust_window_parts.h"

namespace trust {

namespace {

using data::T;

constexpr int kCaptionLeft = 120;
constexpr int kFieldLeft = 4200;
constexpr int kButtonLeft = 5880;
constexpr int kRow = 360;

// The grid lists of the itemise buttons: table number and the grid's caption (4 and 5 are
// the calculators).
struct GridList {
    int table;
    const char* caption;
};
const GridList kGrid[11] = {
    {0, "Itemising of Trusts - Capital and Exempt Income"},
    {1, "Itemising of Trusts - Remuneration"},
    {2, "Itemising of Trusts - Annuities (3611) & REIT's (4238)"},
    {3, "Itemising of Trusts - Interest & Foreign Dividends (4201 & 4216/8 & 4220)"},
    {-1, nullptr},
    {-1, nullptr},
    {4, "Itemising of Trusts - Local Interest & Foreign Income (4210/4)"},
    {5, "Itemising of Trusts - Expenditure"},
    {6, "Itemising of Trusts - PAYE(4102)"},
    {7, "Itemising of Trusts - Local and Foreign Tax Credit(4101/4102 & 4111-4113)"},
    {8, "Itemising of Trusts - Donations Made"},
};

} // namespace

ui::NumberEdit* frmTrustIncExp::input(QWidget* page, const char* name, const QString& caption, int top,
                                      double data::Trust::*v) {
    MakeCaption(page, caption, kCaptionLeft, top + 30, kFieldLeft - kCaptionLeft - 60);
    ui::NumberEdit* e = MakeAmount(page, QString::fromLatin1(name), kFieldLeft, top);
    connect(e, &ui::NumberEdit::Change, this, [e, v] { T().*v = e->Value(); });
    return e;
}

ui::NumberEdit* frmTrustIncExp::result(QWidget* page, const char* name, const QString& caption, int top, int label) {
    ui::Label* l = MakeCaption(page, caption, kCaptionLeft, top + 30, kFieldLeft - kCaptionLeft - 60);
    if (label >= 0) {
        l->setObjectName(QStringLiteral("Label1(%1)").arg(label));
        Label1.Set(label, l);
    }
    return MakeAmount(page, QString::fromLatin1(name), kFieldLeft, top, 1455, true);
}

void frmTrustIncExp::itemiseButton(QWidget* page, int index, const QString& caption, int top, int height) {
    auto* b =
        MakeButton(page, QStringLiteral("cmdItemise(%1)").arg(index), caption, kButtonLeft, top - 45, 2775, height);
    cmdItemise.Set(index, b);
    auto* marker = new ui::Image(page);
    marker->setObjectName(QStringLiteral("Image1(%1)").arg(index));
    marker->Move(kButtonLeft + 2835, top + (height - 240) / 2 - 45, 240, 240);
    Image1.Set(index, marker);
}

frmTrustIncExp::frmTrustIncExp() {
    setObjectName(QStringLiteral("frmTrustIncExp"));
    setCaption(QStringLiteral("Trusts :- Income and Expenditure"));
    setClientSize(9555, 8115); // rows for the residence exclusion and the balance of tax due

    SSIndexTab1 = new ui::TabControl(this);
    SSIndexTab1->setObjectName(QStringLiteral("SSIndexTab1"));
    SSIndexTab1->Move(120, 120, 9315, 7335);
    QWidget* income = SSIndexTab1->AddTab(QStringLiteral("Income"));
    QWidget* spend = SSIndexTab1->AddTab(QStringLiteral("Expenditure && Taxes Paid"));

    auto warning = [this](QWidget* page, int index, const QString& text, int left, int top, int width) {
        ui::Label* l = MakeCaption(page, text, left, top, width);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(index));
        l->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        l->setVisible(false);
        Label1.Set(index, l);
    };
    auto heading = [](QWidget* page, const QString& text, int top) {
        ui::Label* l = MakeCaption(page, text, kCaptionLeft, top, 4000);
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    };

    using data::Trust;
    int y = 120;
    heading(income, QStringLiteral("Non-taxable Income"), y);
    y += 300;
    numCapExmInc = input(income, "numCapExmInc", QStringLiteral("Capital and Exempt income"), y, &Trust::CapExmInc);
    itemiseButton(income, 0, QStringLiteral("Itemise"), y);
    y += kRow + 60;
    numIncFromPrevYear = input(income, "numIncFromPrevYear", QStringLiteral("Brought Forward From Previous Year"), y,
                               &Trust::IncFromPrevYear);
    y += kRow;
    warning(income, 7, QStringLiteral("Distributed exempt income incorrect"), kCaptionLeft, y, 4000);
    y += 300;
    heading(income, QStringLiteral("Taxable income"), y);
    y += 300;
    numRemuneration = input(income, "numRemuneration", QStringLiteral("Remuneration"), y, &Trust::TRemuneration);
    itemiseButton(income, 1, QStringLiteral("Itemise"), y);
    y += kRow + 60;
    numAnnuities =
        input(income, "numAnnuities", QStringLiteral("Annuities (3611) && REIT's (4238)"), y, &Trust::TAnnuities);
    itemiseButton(income, 2, QStringLiteral("Itemise"), y);
    y += kRow + 60;
    numInterest = input(income, "numInterest", QStringLiteral("Local Interest 4201 "), y, &Trust::TInterest);
    numForeignInc = input(income, "numForeignInc", QStringLiteral("Foreign Income (4216/8 && 4220)"), y + kRow,
                          &Trust::TForeignInc);
    MakeCaption(income, QStringLiteral("}"), kFieldLeft + 1500, y, 180, 2 * kRow)
        ->setStyleSheet(QStringLiteral("font-size: 20pt;"));
    itemiseButton(income, 3, QStringLiteral("4201, 4216/8 && 4220 Itemise"), y + 45, 2 * kRow - 45);
    y += 2 * kRow;
    // 25/45 of the foreign dividends the trust keeps is exempt (s10B(3)).
    numForeignDiv =
        input(income, "numForeignDiv", QStringLiteral("   of which Foreign Dividends (4216)"), y, &Trust::TForeignDiv);
    // The dividends are part of the foreign income: no more of them is exempt than it holds.
    warning(income, 41, QStringLiteral("Dividends above foreign income"), kButtonLeft, y, 3300);
    y += kRow + 60;
    numRentalInc = input(income, "numRentalInc", QStringLiteral("Rental Income (4210/4211)"), y, &Trust::TRentalInc);
    itemiseButton(income, 4, QStringLiteral("P.R.I. Calculator"), y);
    y += kRow + 60;
    numCapGain =
        input(income, "numCapGain", QStringLiteral("Gross Capital Gains (4250/4251)"), y, &Trust::TrustCapGain);
    // What a special trust of type A disregards of its beneficiary's primary residence
    // (par 45), between the gross gains and the net gain as the trust report has it; the
    // calculator works it out with the gains.
    numResidenceExclusion = result(income, "numResidenceExclusion",
                                   QStringLiteral("Less primary residence exclusion (par 45)"), y + kRow);
    numLessCGPort = input(income, "numLessCGPort", QStringLiteral("Less any Portion of CG distributed (para 80)"),
                          y + 2 * kRow, &Trust::LessCGPort);
    MakeCaption(income, QStringLiteral("}"), kFieldLeft + 1500, y, 240, 3 * kRow)
        ->setStyleSheet(QStringLiteral("font-size: 30pt;"));
    itemiseButton(income, 5, QStringLiteral("C.G.T. Calculator"), y + 45, 3 * kRow - 45);
    y += 3 * kRow;
    numNetTaxCG = result(income, "numNetTaxCG", NetCapitalGainCaption(TrustKind::Ordinary), y, 40);
    y += kRow + 60;
    numOtherTaxinc = input(income, "numOtherTaxinc", QStringLiteral("Other taxable income"), y, &Trust::OtherTaxinc);
    itemiseButton(income, 6, QStringLiteral("Itemise"), y);
    y += kRow + 120;
    warning(income, 24, QStringLiteral("More Interest distributed than earned "), kCaptionLeft, y, 4000);
    warning(income, 25, QStringLiteral("C G Income Distributed not correct"), 4500, y, 3900);

    y = 120;
    numExpenditure = input(spend, "numExpenditure", QStringLiteral("Expenditure (incl PAYE)"), y, &Trust::TExpenditure);
    itemiseButton(spend, 7, QStringLiteral("Itemise"), y);
    y += kRow + 60;
    numDistInt = result(spend, "numDistInt", QStringLiteral("Distributed to beneficiaries(interest)"), y);
    // Why a trust chosen as type B is taxed as an ordinary trust (s1 "special trust" (b)),
    // beside the distributions, the retained income and its tax.
    {
        ui::Label* l =
            MakeCaption(spend, QString(), kFieldLeft + 1560, y, 9315 - kFieldLeft - 1560 - 180, 3 * kRow + 285);
        l->setObjectName(QStringLiteral("Label1(42)"));
        l->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setVisible(false);
        Label1.Set(42, l);
    }
    y += kRow;
    numDistTaxable = result(spend, "numDistTaxable", QStringLiteral("Distributed to beneficiaries(taxable)"), y);
    y += kRow;
    numDistExempt = result(spend, "numDistExempt", QStringLiteral("Distributed to beneficiaries(exempt)"), y);
    y += kRow;
    numRetainInTrust = result(spend, "numRetainInTrust", QStringLiteral("Retained in Trust(taxable income)"), y);
    y += kRow + 60;
    numPAYE = input(spend, "numPAYE", QStringLiteral("PAYE(4102)"), y, &Trust::TPAYE);
    itemiseButton(spend, 8, QStringLiteral("Itemise"), y);
    y += kRow + 60;
    numTaxCommit = result(spend, "numTaxCommit", QStringLiteral("Tax Commitment"), y);
    y += kRow + 60;
    numTaxCreditForProv = input(spend, "numTaxCreditForProv", QStringLiteral("Local Tax Credit (4101 && 4102)"), y,
                                &Trust::TaxCreditForProv);
    numForeignTaxCredits = input(spend, "numForeignTaxCredits", QStringLiteral("Foreign Tax Credit (4111 - 4113)"),
                                 y + kRow, &Trust::ForeignTaxCredits);
    MakeCaption(spend, QStringLiteral("}"), kFieldLeft + 1500, y, 180, 2 * kRow)
        ->setStyleSheet(QStringLiteral("font-size: 20pt;"));
    itemiseButton(spend, 9, QStringLiteral("4101/4102 && 4111-4113 Itemise"), y + 45, 2 * kRow - 45);
    y += 2 * kRow + 60;
    numSquat = result(spend, "numSquat", QStringLiteral("Foreign tax credits limited to "), y);
    {
        // Close beside the credit, clear of the carried-forward caption to its right.
        ui::Label* l = MakeCaption(spend, QStringLiteral("s6quat"), kFieldLeft + 1500, y + 30, 900);
        l->setObjectName(QStringLiteral("Label1(31)"));
        l->setVisible(false);
        Label1.Set(31, l);
    }
    // s6quat(1B)(b): the foreign taxes brought forward from earlier years, typed, and those
    // carried to the next year, to the right of the credit.
    constexpr int kCarriedCaption = 6800, kCarriedField = 7700;
    MakeCaption(spend, QStringLiteral("Foreign C/Fwd"), kCarriedCaption - 480, y + 30,
                kCarriedField - kCarriedCaption + 420);
    numForTaxCreditCF = MakeAmount(spend, QStringLiteral("numForTaxCreditCF"), kCarriedField, y, 1455, true);
    y += kRow;
    MakeCaption(spend, QStringLiteral("Foreign B/Fwd"), kCarriedCaption - 480, y + 30,
                kCarriedField - kCarriedCaption + 420);
    numForeignTaxCreditsBF = MakeAmount(spend, QStringLiteral("numForeignTaxCreditsBF"), kCarriedField, y);
    connect(numForeignTaxCreditsBF, &ui::NumberEdit::Change, this,
            [this] { T().ForeignTaxCreditsBF = numForeignTaxCreditsBF->Value(); });
    numTaxDue = result(spend, "numTaxDue", QStringLiteral("Tax Due"), y);
    y += kRow;
    numProvOtherTaxPaid = result(spend, "numProvOtherTaxPaid", QStringLiteral("Provisional Tax etc. Paid"), y);
    y += kRow;
    // The tax due less the provisional payments, as the trust's printout gives it.
    numBalanceTaxDue = result(spend, "numBalanceTaxDue", QStringLiteral("Balance of tax due"), y);
    y += kRow;
    numAfterTax = result(spend, "numAfterTax", QStringLiteral("After-Tax(including balance of exempt monies)"), y);
    y += kRow + 60;
    numDonations = input(spend, "numDonations", QStringLiteral("Donations Made"), y, &Trust::TDonations);
    itemiseButton(spend, 10, QStringLiteral("Itemise"), y);
    y += kRow + 60;
    numNet = result(spend, "numNet", QStringLiteral("Net"), y);
    y += kRow;
    numOverPaidTaxes = result(spend, "numOverPaidTaxes", QStringLiteral("Taxes overpaid"), y);

    cmdOk = MakeButton(this, QStringLiteral("cmdOk"), QStringLiteral("&OK"), 1980, 7605, 1455);
    cmdCalculate = MakeButton(this, QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"), 4020, 7605, 1455);
    cmdHelp = MakeButton(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"), 6060, 7605, 1455);

    cmdItemise.Connect(&ui::CommandButton::Click, this, [this](int i) { cmdItemise_Click(i); });
    connect(numForeignTaxCredits, &ui::NumberEdit::LostFocus, this, [this] { TrustIncExpCALC(); });
    connect(numForeignTaxCreditsBF, &ui::NumberEdit::LostFocus, this, [this] { TrustIncExpCALC(); });
    connect(cmdCalculate, &ui::CommandButton::Click, this, [this] { TrustIncExpCALC(); });
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { Unload(); });
    connect(cmdHelp, &ui::CommandButton::Click, this, [this] { ui::OpenHelp(objectName()); });
}

void frmTrustIncExp::Form_Load() { SSIndexTab1->setTab(0); }

void frmTrustIncExp::FillInputs() {
    const data::Trust& t = T();
    // A copy: each field stores its value back as it is written.
    const data::Trust v = t;
    numCapExmInc->setValue(v.CapExmInc);
    numIncFromPrevYear->setValue(v.IncFromPrevYear);
    numRemuneration->setValue(v.TRemuneration);
    numAnnuities->setValue(v.TAnnuities);
    numInterest->setValue(v.TInterest);
    numForeignInc->setValue(v.TForeignInc);
    numForeignDiv->setValue(v.TForeignDiv);
    numRentalInc->setValue(v.TRentalInc);
    numCapGain->setValue(v.TrustCapGain);
    numLessCGPort->setValue(v.LessCGPort);
    numOtherTaxinc->setValue(v.OtherTaxinc);
    numExpenditure->setValue(v.TExpenditure);
    numPAYE->setValue(v.TPAYE);
    numTaxCreditForProv->setValue(v.TaxCreditForProv);
    numForeignTaxCredits->setValue(v.ForeignTaxCredits);
    numForeignTaxCreditsBF->setValue(v.ForeignTaxCreditsBF);
    numDonations->setValue(v.TDonations);
}

void frmTrustIncExp::Form_Activate() {
    const data::Trust& t = T();
    FillInputs();
    numDistInt->setValue(t.TotIntForDiv);
    numDistTaxable->setValue(t.TotOtherTInc);
    numDistExempt->setValue(t.TotExInc);
    if (data::CD().app.ItemiseWindowOpen == 1) individual::OkOpenItemiseGrid();
    ShowItemisedTrustAmounts();
    TrustIncExpCALC();
}

void frmTrustIncExp::ShowItemisedTrustAmounts() {
    const data::Trust& t = T();
    const struct {
        int16_t flag;
        std::initializer_list<ui::NumberEdit*> fields;
    } rows[11] = {
        {t.ItemiseCapExm, {numCapExmInc}},    {t.ItemiseRemun, {numRemuneration}},
        {t.ItemiseAnnuit, {numAnnuities}},    {t.ItemiseInt, {numInterest, numForeignInc, numForeignDiv}},
        {t.ItemiseRentalInc, {numRentalInc}}, {t.ItemiseCapGain, {numCapGain, numLessCGPort}},
        {t.ItemiseOTInc, {numOtherTaxinc}},   {t.ItemiseExpen, {numExpenditure}},
        {t.ItemisePAYE, {numPAYE}},           {t.ItemiseTaxCred, {numTaxCreditForProv, numForeignTaxCredits}},
        {t.ItemiseDonation, {numDonations}},
    };
    for (int i = 0; i < 11; ++i) {
        const bool itemised = rows[i].flag == 1;
        Image1[i]->setPicture(ui::ItemisedMarker(itemised));
        for (ui::NumberEdit* f : rows[i].fields) f->setReadOnly(itemised);
    }
}

void frmTrustIncExp::TrustIncExpCALC() {
    data::Trust& t = T();
    const TrustTaxResults shown = trust::TrustIncExpCALC(t);
    numDistInt->setValue(t.TotIntForDiv);
    numDistTaxable->setValue(t.TotOtherTInc);
    numDistExempt->setValue(t.TotExInc);
    if (shown.portionCleared) numLessCGPort->setValue(0);
    numNetTaxCG->setValue(t.TrustNetCapGain);
    Label1[40]->setCaption(NetCapitalGainCaption(TaxedKindOf(t)));
    numRetainInTrust->setValue(t.TrustRetainedInc);
    numTaxCommit->setValue(t.TrustTaxAt45);
    numSquat->setValue(t.TrustForTaxCredit);
    numForTaxCreditCF->setValue(t.TrustForTaxCreditCF);
    Label1[31]->setVisible(shown.s6quatShown);
    numResidenceExclusion->setValue(TrustCapitalGainOf(t).residence);
    numTaxDue->setValue(t.TrustTaxDue);
    numProvOtherTaxPaid->setValue(TrustProvisionalPaid(t));
    numBalanceTaxDue->setValue(TrustBalanceOfTaxDue(t));
    numAfterTax->setValue(shown.TrustAfterTax);
    numNet->setValue(shown.TrustNett);
    Label1[24]->setVisible(shown.interestWarning);
    Label1[25]->setVisible(shown.capitalGainWarning);
    Label1[7]->setVisible(shown.exemptWarning);
    Label1[41]->setVisible(shown.dividendWarning);
    const QString lapsed = LapsedSpecialTrustNotice(t);
    Label1[42]->setCaption(lapsed);
    Label1[42]->setVisible(!lapsed.isEmpty());
    numOverPaidTaxes->setValue(shown.TaxesOverpaid);
}

void frmTrustIncExp::cmdItemise_Click(int index) {
    if (index < 0 || index > 10) return;
    ui::Form* window = nullptr;
    if (index == 4) {
        window = &ui::Get<frmPRICalcTrust>();
    } else if (index == 5) {
        window = &ui::Get<frmCGTCalcTrust>();
    } else {
        individual::frmItemise& grid = individual::OpenItemiseGrid(); // closes a grid still open for another screen
        // The grid's OK has stored the totals in the trust: this window takes them back.
        connect(&grid, &individual::frmItemise::ListTaken, &grid, [](const QString& tag) {
            if (tag == QLatin1String("TrustIncExp") && ui::IsLoaded<frmTrustIncExp>())
                ui::Get<frmTrustIncExp>().ItemiseReturned();
        });
        window = &grid;
        auto& p = data::CD().person;
        p.ItemiseCaller = QStringLiteral("TrustIncExp");
        p.ItemiseTrustCompanyTable = static_cast<int16_t>(kGrid[index].table);
        window->setCaption(QString::fromUtf8(kGrid[index].caption));
    }
    window->Show();
    window->ZOrder();
    window->setLeft(Left() + 280);
    window->setTop(Top() + 400);
    setEnabled(false);
}

void frmTrustIncExp::ItemiseReturned() {
    // The totals stored: shown, what is itemised locked, input taken again, recalculated.
    FillInputs();
    ShowItemisedTrustAmounts();
    setEnabled(true);
    TrustIncExpCALC();
}

void RunTrustIncExpCALC() {
    if (ui::IsLoaded<frmTrustIncExp>())
        ui::Get<frmTrustIncExp>().TrustIncExpCALC();
    else
        trust::TrustIncExpCALC(data::CD().trust);
}

void FormTrustFigures() {
    RunTrustIncExpCALC();
    // The loss carried to next year as the capital gains calculator's OK leaves it, from the
    // stored assets and the loss brought forward (par 80(2): after the gains vested in the
    // beneficiaries are disregarded), which the trust's reports show: after an open, and in
    // what a save writes, even when the calculator was not run since the assets were typed.
    auto& t = data::CD().trust;
    if (const auto carried = CGLossCarriedForward(t)) t.CGLossNextYear = *carried;
    FormProvisionalAmountsCalculated(t);
    // An open Provisional Taxes Paid shows them at once, not only when next activated.
    if (ui::IsLoaded<frmProvTaxPaidTrusts>()) ui::Get<frmProvTaxPaidTrusts>().ShowAmountsCalculated();
}

} // namespace trust
