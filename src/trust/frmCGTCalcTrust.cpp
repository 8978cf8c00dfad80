#include "trust/frmCGTCalcTrust.h"

#include "data/ClientData.h"
#include "individual/frmItemise.h"
#include "platform/db/db.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DeleteQuestion.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Marker.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"
#include "trust/frmTrustIncExp.h"
#include "trust/trust_cgt.h"
#include "trust/trust_cgt_print.h"
#include "trust/trust_records.h"
#include "trust/trust_tax.h"

#include <algorithm>

#include <QDate>

namespace trust {

namespace {

constexpr double kYearStart = 45717; // 01/03/2025
constexpr double kYearEnd = 46081;   // 28/02/2026

using data::T;
data::TrustCGTAsset& current() { return CGTAssetSlot(T(), T().TCGTAssetIdx); }

void enableIncomeWindow() {
    if (ui::IsLoaded<frmTrustIncExp>()) ui::Get<frmTrustIncExp>().setEnabled(true);
}

const char* const kKindCodes[4] = {"UT", "PR", "SB", "OA"};

// The four itemisable costs: the grid's list, its caption, the flags, the field, the
// marker and the button.
struct CostList {
    const char* caller;
    const char* caption;
    data::Trust::ItemiseFlagTable data::Trust::*flags;
};
const CostList kCosts[4] = {
    {"TrustCGTAcqCost", "Itemising of Acquisition costs for Trusts", &data::Trust::TItemiseAcqCost},
    {"TrustCGTImproveMade", "Itemising of Improvements made after 01/10/2001 for Trusts",
     &data::Trust::TItemiseImproveMade},
    {"TrustCGTSaleCost", "Itemising of Sale costs for Trusts", &data::Trust::TItemiseSaleCost},
    {"TrustCGTImproveMadeBefore", "Itemising of Improvements made before 01/10/2001 for Trusts",
     &data::Trust::TItemiseImproveMadeBefore},
};

int16_t flagOf(const data::Trust::ItemiseFlagTable data::Trust::*flags, int asset) {
    if (asset < 0 || asset > 500) return 0;
    return (T().*flags)[static_cast<size_t>(asset)][0];
}

const QString kLossNote = QStringLiteral("Kelvor has determined, in terms of the\r\n"
                                         "\"Loss limitation\" clauses in the Act, that\r\n"
                                         "zero Capital Gain probably exists in this \r\n"
                                         "case but you may over-ride this calculation \r\n"
                                         "by manually entering a Capital Gain amount \r\n"
                                         "here if you wish.  Please press the F1 key \r\n"
                                         "for more HELP on this.\r\n");

} // namespace

frmCGTCalcTrust::frmCGTCalcTrust() {
    setObjectName(QStringLiteral("frmCGTCalcTrust"));
    setF1OpensHelp(true); // the loss-limitation note tells the user to press it
    setCaption(QStringLiteral("Capital Gains Tax Calculator for Trust"));
    // The loss brought forward is the trust's, not the asset's: a refused entry there does
    // not hold the assets' paging.
    pager_ = ui::RecordPager(this, [this](const QWidget* w) { return w != numCGLossPrevYear; });
    setClientSize(9675, 8535);

    constexpr int kCap = 120, kR = 3360, kField = 3600, kButton = 5160, kMarker = 6240;
    auto label = [this](int index, const QString& text, int left, int top, int width) {
        ui::Label* l = MakeCaption(this, text, left, top, width);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(index));
        Label1.Set(index, l);
        return l;
    };
    auto rand = [&](int index, int top) { label(index, QStringLiteral("R"), kR, top + 30, 180); };
    auto amount = [&](int index, const char* name, const QString& caption, int top, int rIndex) {
        label(index, caption, kCap, top + 30, kR - kCap - 60);
        if (rIndex >= 0) rand(rIndex, top);
        return MakeAmount(this, QString::fromLatin1(name), kField, top);
    };
    auto itemise = [&](int index, int top) {
        auto* b = MakeButton(this, QStringLiteral("cmdItemise(%1)").arg(index), QStringLiteral("Itemise"), kButton,
                             top - 30, 975, 345);
        cmdItemise.Set(index, b);
        connect(b, &ui::CommandButton::Click, this, [this, index] { cmdItemise_Click(index); });
    };
    auto marker = [&](int index, int top) {
        auto* m = new ui::Image(this);
        m->setObjectName(QStringLiteral("Image1(%1)").arg(index));
        m->Move(kMarker, top + 15, 240, 240);
        Image1.Set(index, m);
    };

    label(0, QStringLiteral("Description"), kCap, 150, 1500);
    txtDescription = MakeText(this, QStringLiteral("txtDescription"), 1680, 120, 5520, 60);
    txtDescription->setToolTip(
        QStringLiteral("Description Details are required to show the C.G.T. as itemised on the Income Screen"));
    label(32, QStringLiteral("CGT loss brought forward from last year "), kCap, 540, kR - kCap - 60);
    rand(31, 510);
    numCGLossPrevYear = MakeAmount(this, QStringLiteral("numCGLossPrevYear"), kField, 510);
    numCGLossPrevYear->setToolTip(QStringLiteral("Only negative numbers can be entered here"));
    // A loss brought forward is the assessed capital loss of the last year: 0 or less. A
    // figure above 0 is an entry the field refuses, standing as typed until corrected.
    numCGLossPrevYear->setRule(
        [](double v) { return v > 0 ? QStringLiteral("Only negative numbers can be entered here.") : QString(); },
        QStringLiteral("Wrong Value"));

    Frame2 = new ui::Frame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->Move(kCap, 870, 9435, 495);
    const char* kinds[4] = {"Unit trusts, stocks && shares", "Primary residence", "Small business", "Other asset etc."};
    const int kindLeft[4] = {120, 2940, 5040, 7200};
    const int kindWidth[4] = {2700, 1980, 2040, 2100};
    for (int i = 0; i < 4; ++i) {
        auto* o = new ui::OptionButton(Frame2, QString::fromLatin1(kinds[i]));
        o->setObjectName(QStringLiteral("Option4(%1)").arg(i));
        o->Move(kindLeft[i], 150, kindWidth[i], 255);
        Option4.Set(i, o);
        connect(o, &ui::OptionButton::Click, this, [this, i] {
            current().TCGTAsset = QString::fromLatin1(kKindCodes[i]);
            SetTrustCGTKindFields();
            CGTCALCTrust();
        });
    }

    int y = 1500;
    constexpr int kRow = 375;
    numSize = amount(2, "numSize", QStringLiteral("Size"), y, -1);
    label(12, QStringLiteral("hectares"), kField + 1515, y + 30, 900);
    // Par 47: the part of the period of ownership the residence was the primary residence.
    label(34, QStringLiteral("Residency period"), 6240, y + 30, 1500);
    numResOccPerc = MakeAmount(this, QStringLiteral("numResOccPerc"), 7800, y, 900);
    numResOccPerc->setRange(0, 100);
    label(35, QStringLiteral("%"), 8760, y + 30, 300);
    y += kRow;
    label(1, QStringLiteral("Date acquired"), kCap, y + 30, kR - kCap - 60);
    dtAquired = MakeDate(this, QStringLiteral("dtAquired"), kField, y);
    y += kRow;
    numOrigPurPrice = amount(3, "numOrigPurPrice", QStringLiteral("Original purchase price"), y, 13);
    y += kRow;
    numAcquiCost = amount(4, "numAcquiCost", QStringLiteral("Acquisition costs"), y, 14);
    itemise(0, y);
    marker(0, y);
    y += kRow;
    numImproveMadeBefore = amount(28, "numImproveMadeBefore", QStringLiteral("Improvements before 01/10/2001"), y, 29);
    itemise(3, y);
    marker(5, y);
    y += kRow;
    numAppVal = amount(5, "numAppVal", QStringLiteral("Appraised value on 01/10/2001"), y, 15);
    y += kRow;
    numDeemVal = amount(6, "numDeemVal", QStringLiteral("Deemed value on 01/10/2001"), y, 16);
    label(25, QStringLiteral("(using time-apportioned method)"), kButton, y + 30, 3000);
    y += kRow;
    numImproveMade = amount(8, "numImproveMade", QStringLiteral("Improvements after 01/10/2001"), y, 17);
    itemise(1, y);
    marker(1, y);
    y += kRow;
    numSaleCost = amount(7, "numSaleCost", QStringLiteral("Sale costs"), y, 18);
    itemise(2, y);
    marker(2, y);
    y += kRow;
    label(9, QStringLiteral("Date of sale"), kCap, y + 30, kR - kCap - 60);
    dtSale = MakeDate(this, QStringLiteral("dtSale"), kField, y);
    y += kRow;
    numSellPrice = amount(10, "numSellPrice", QStringLiteral("Selling price"), y, 20);
    y += kRow;
    numCapGain = amount(19, "numCapGain", QStringLiteral("Capital gain"), y, 21);
    label(26, QString(), kButton, y + 30, 4300);
    y += kRow;
    // What a special trust of type A disregards of the gain (par 45), on its own line.
    numResidenceExcl = amount(36, "numResidenceExcl", QStringLiteral("Primary residence exclusion (par 45)"), y, 37);
    numResidenceExcl->setReadOnly(true);
    numResidenceExcl->setFocusPolicy(Qt::NoFocus);
    numResidenceExcl->setBackColor(0xC0FFFF);
    y += kRow;
    label(30, QStringLiteral("R"), kR, y + 30, 180);
    numCapGainUser = MakeAmount(this, QStringLiteral("numCapGainUser"), kField, y);
    Text5 = new ui::MultiLineTextBox(this);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text5->setText(kLossNote);
    Text5->setReadOnly(true);
    Text5->Move(kButton, y - 30, 4395, 1290);
    y += kRow;
    numTLessCGPortCGC = amount(24, "numTLessCGPortCGC", QStringLiteral("Portion distributed (para 80)"), y, 22);
    y += kRow;
    numTotCapGain = amount(27, "numTotCapGain", QStringLiteral("Total of Capital Gains"), y, 33);
    numTotCapGain->setReadOnly(true);
    numTotCapGain->setFocusPolicy(Qt::NoFocus);
    numTotCapGain->setBackColor(0xC0FFFF);

    // The assessed loss of the previous year is not a capital loss: the field and its two
    // labels are kept, out of sight and out of reach, and take nothing.
    label(23, QStringLiteral("Assessed loss brought forward from previous tax year"), kCap, y + kRow + 30,
          kR - kCap - 60);
    rand(11, y + kRow);
    numPrevYearAmt = MakeAmount(this, QStringLiteral("numPrevYearAmt"), kField, y + kRow);
    numPrevYearAmt->setRange(0, 99999999);

    const int by = 7920;
    cmdOk = MakeButton(this, QStringLiteral("cmdOk"), QStringLiteral("&OK"), 120, by, 1215);
    cmdBack = MakeButton(this, QStringLiteral("cmdBack"), QStringLiteral("&Back"), 1440, by, 1215);
    cmdAdd = MakeButton(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add"), 2760, by, 1215);
    cmdAdd->setToolTip(txtDescription->toolTip());
    cmdDelete = MakeButton(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"), 4080, by, 1215);
    cmdForward = MakeButton(this, QStringLiteral("cmdForward"), QStringLiteral("&Forward"), 5400, by, 1215);
    cmdCalculate = MakeButton(this, QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"), 6720, by, 1215);
    cmdPrint = MakeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 8040, by, 1215);

    print =
        MakePrintFrame(this, 2880, 2400, QStringLiteral("&Include Itemised Details"), [this](int) { TrustCGTPrint(); });

    // The start state: only the loss brought forward, OK and Add take input until an
    // asset is shown with its description.
    setAllEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdOk, cmdAdd, numCGLossPrevYear, Label1[32], numCapGainUser})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{numCapGainUser, Label1[30], Text5}) w->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{numPrevYearAmt, Label1[23], Label1[11]}) w->setVisible(false);
    for (QWidget* w : print.Frame4->findChildren<QWidget*>()) w->setEnabled(true);
    print.Frame4->setEnabled(true);

    // Every field stores its value into the current asset at once.
    auto store = [this](ui::NumberEdit* e, double data::TrustCGTAsset::*m) {
        connect(e, &ui::NumberEdit::Change, this, [e, m] { current().*m = e->Value(); });
    };
    using A = data::TrustCGTAsset;
    store(numSize, &A::TSize);
    store(numOrigPurPrice, &A::TOrigPurPrice);
    store(numAcquiCost, &A::TAcquiCost);
    store(numAppVal, &A::TAppVal);
    store(numDeemVal, &A::TDeemVal);
    store(numImproveMadeBefore, &A::TImproveMadeBefore);
    store(numImproveMade, &A::TImproveMade);
    store(numSellPrice, &A::TSellPrice);
    store(numSaleCost, &A::TSaleCost);
    store(numTLessCGPortCGC, &A::TLessCGPortCGC);
    store(numCapGain, &A::TCapGain);
    store(numCapGainUser, &A::TCapGainUser);
    store(numResOccPerc, &A::TResOccPerc);
    connect(numResOccPerc, &ui::NumberEdit::RangeError, this, [this] {
        ui::MsgBox(QStringLiteral("Only a maximum of 100% can be entered!"));
        numResOccPerc->setFocus();
    });
    connect(numCGLossPrevYear, &ui::NumberEdit::Change, this,
            [this] { T().CGLossPrevYear = numCGLossPrevYear->Value(); });
    connect(txtDescription, &ui::TextBox::Change, this, [this] {
        current().TAssetDesc = txtDescription->Text();
        applyEnabling();
    });
    connect(dtAquired, &ui::DateEdit::Change, this, [this] { acquiredChanged(); });
    connect(dtSale, &ui::DateEdit::Change, this, [this] { current().TDateSale = dtSale->Value(); });
    connect(dtAquired, &ui::DateEdit::GotFocus, this, [this] {
        if (!dtSale->IsBlank()) dtAquired->setUpperLimit(dtSale->Value());
    });
    connect(dtSale, &ui::DateEdit::GotFocus, this, [this] {
        dtSale->setLowerLimit(!dtAquired->IsBlank() && dtAquired->Value() > kYearEnd ? dtAquired->Value() : kYearStart);
    });
    connect(dtAquired, &ui::DateEdit::InvalidDate, this, [this] { dateRefused(true, true); });
    connect(dtSale, &ui::DateEdit::InvalidDate, this, [this] { dateRefused(false, true); });
    connect(dtAquired, &ui::DateEdit::OutOfRange, this, [this] { dateRefused(true, false); });
    connect(dtSale, &ui::DateEdit::OutOfRange, this, [this] { dateRefused(false, false); });
    // The date acquired has no limit of its own: only the date of sale, once entered,
    // bounds it. The date of sale lies in the year of assessment.
    dtAquired->setLowerLimit(vb::FromQDate(QDate(1800, 1, 2)));
    dtAquired->setUpperLimit(vb::FromQDate(QDate(9999, 12, 31)));
    dtSale->setLowerLimit(kYearStart);
    dtSale->setUpperLimit(kYearEnd);

    connect(cmdOk, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(cmdBack, &ui::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdForward, &ui::CommandButton::Click, this, [this] { cmdForward_Click(); });
    connect(cmdAdd, &ui::CommandButton::Click, this, [this] { cmdAdd_Click(); });
    connect(cmdDelete, &ui::CommandButton::Click, this, [this] { cmdDelete_Click(); });
    connect(cmdCalculate, &ui::CommandButton::Click, this, [this] { CGTCALCTrust(); });
    connect(cmdPrint, &ui::CommandButton::Click, this, [this] {
        print.Frame4->setVisible(true);
        print.Frame4->raise();
        CGTCALCTrust();
    });
    connect(print.Check1, &ui::CheckBox::Click, this, [this] {
        const int v = print.Check1->Value();
        if (v == 0 || v == 1) T().TInclCGTItemised = static_cast<int16_t>(v);
    });
}

// ---------------------------------------------------------------- computation

void frmCGTCalcTrust::CGTCALCTrust() {
    data::Trust& t = T();
    const int i = t.TCGTAssetIdx;
    const TrustCGTShown shown = trust::CGTCALCTrust(t, current().TCapGainUser);
    const TrustCGTResult& r = shown.result;
    if (i >= 0 && i < static_cast<int>(TCGTMethod.size())) TCGTMethod[static_cast<size_t>(i)] = r.method;
    // A copy: the fields store what they show into the asset.
    const data::TrustCGTAsset a = current();
    if (r.deemVal) numDeemVal->setValue(a.TDeemVal);
    const bool limited = r.method == CGTLossLimited;
    if (IsCGTDate(a.TDateSale))
        for (QWidget* w : std::initializer_list<QWidget*>{Text5, Label1[30], numCapGainUser}) w->setVisible(limited);
    numCapGain->setValue(a.TCapGain);
    numResidenceExcl->setValue(r.residenceExclusion);
    Label1[26]->setCaption(a.TSellPrice > 0 ? TrustCGTMethodCaption(r.method) : QString());
    if (shown.portionCleared) numTLessCGPortCGC->setValue(0);
    TotTLessCGPortCGC = shown.totals.portions;
    numTotCapGain->setValue(shown.totals.gains);

    // Markers and locks of the itemisable costs; the improvements only where they apply.
    const bool ut = a.TCGTAsset == QLatin1String("UT");
    const struct {
        int cost;
        int marker;
        ui::NumberEdit* field;
    } costs[] = {{0, 0, numAcquiCost}, {1, 1, numImproveMade}, {3, 5, numImproveMadeBefore}, {2, 2, numSaleCost}};
    for (const auto& c : costs) {
        if (ut && (c.cost == 1 || c.cost == 3)) continue;
        if (flagOf(kCosts[c.cost].flags, i) == 1) {
            Image1[c.marker]->setPicture(ui::ItemisedMarker(true));
            c.field->setReadOnly(true);
        } else if (t.TCGTMaxNum() > 0) {
            Image1[c.marker]->setPicture(ui::ItemisedMarker(false));
            if (!a.TAssetDesc.isEmpty()) c.field->setReadOnly(false);
        }
    }
}

void frmCGTCalcTrust::CheckTrustCGTItemise() { TCGTAnyItemised = AnyTrustCGTItemised(T()) ? 1 : 0; }

void frmCGTCalcTrust::TrustCGTPrint() {
    CheckTrustCGTItemise();
    trust::TrustCGTPrint();
}

// ---------------------------------------------------------------- kinds and dates

void frmCGTCalcTrust::SetTrustCGTKindFields() {
    const data::Trust& t = T();
    const int i = t.TCGTAssetIdx;
    const QString kind = current().TCGTAsset;
    const bool ut = kind == QLatin1String("UT"), pr = kind == QLatin1String("PR");
    const bool known = ut || pr || kind == QLatin1String("SB") || kind == QLatin1String("OA");
    // Without an asset (none described) its fields stay closed, whatever kind is chosen.
    const bool asset = !current().TAssetDesc.isEmpty();
    if (known) {
        for (QWidget* w : std::initializer_list<QWidget*>{Label1[2], numSize, Label1[12]}) w->setEnabled(asset && pr);
        // Only a special trust of type A has the exclusion, and with it the residency period.
        const bool excluded = asset && pr && TaxedKindOf(t) == TrustKind::SpecialA;
        for (QWidget* w : std::initializer_list<QWidget*>{Label1[34], numResOccPerc, Label1[35], Label1[36], Label1[37],
                                                          numResidenceExcl})
            w->setEnabled(excluded);
        // Every kind held before the valuation date may have a time-apportioned base cost.
        for (QWidget* w : std::initializer_list<QWidget*>{Label1[6], Label1[16], numDeemVal, Label1[25]})
            w->setEnabled(asset && !(IsCGTDate(current().TDateAquired) && current().TDateAquired >= kCGTValuationDay));
        for (QWidget* w : std::initializer_list<QWidget*>{Label1[28], Label1[29], numImproveMadeBefore, cmdItemise[3],
                                                          Label1[8], Label1[17], numImproveMade, cmdItemise[1]})
            w->setEnabled(asset && !ut);
        if (ut) {
            Image1[5]->setPicture(QPixmap());
            Image1[1]->setPicture(QPixmap());
        } else {
            Image1[5]->setEnabled(asset);
            Image1[1]->setEnabled(asset);
            numImproveMadeBefore->setReadOnly(flagOf(&data::Trust::TItemiseImproveMadeBefore, i) == 1);
            const bool after = flagOf(&data::Trust::TItemiseImproveMade, i) == 1;
            if (after)
                numImproveMade->setReadOnly(true);
            else if (t.TCGTMaxNum() > 0)
                numImproveMade->setReadOnly(false);
        }
    }
    const int16_t method = i >= 0 && i < static_cast<int>(TCGTMethod.size()) ? TCGTMethod[static_cast<size_t>(i)] : 0;
    if (method >= 0 && method <= 5)
        for (QWidget* w : std::initializer_list<QWidget*>{Text5, Label1[30], numCapGainUser})
            w->setVisible(method == CGTLossLimited);
}

void frmCGTCalcTrust::acquiredChanged() {
    current().TDateAquired = dtAquired->Value();
    applyDateRule();
}

void frmCGTCalcTrust::applyDateRule() {
    // Acquired on or after the valuation date: no market value on it and no improvements
    // before it.
    const bool after = IsCGTDate(current().TDateAquired) && current().TDateAquired >= kCGTValuationDay;
    const bool asset = !current().TAssetDesc.isEmpty(); // none: every field stays closed
    for (QWidget* w : std::initializer_list<QWidget*>{Label1[5], Label1[15], numAppVal}) w->setEnabled(asset && !after);
    const bool ut = current().TCGTAsset == QLatin1String("UT");
    if (after || !ut)
        for (QWidget* w :
             std::initializer_list<QWidget*>{Label1[28], Label1[29], numImproveMadeBefore, cmdItemise[3], Image1[5]})
            w->setEnabled(asset && !after);
    // Nor a deemed value on it (time-apportioned, paragraph 30 of the Eighth Schedule, is for
    // assets held before the valuation date), whatever the kind.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1[6], Label1[16], numDeemVal, Label1[25]})
        w->setEnabled(asset && !after);
}

void frmCGTCalcTrust::dateRefused(bool acquired, bool invalid) {
    ui::DateEdit* field = acquired ? dtAquired : dtSale;
    if (invalid) {
        if (field->IsBlank()) return;
        InvalidDateMessage();
    } else if (acquired) {
        if (dtSale->IsBlank()) return;
        ui::MsgBox(QStringLiteral("The date entered is out of range please enter a date before ") + dtSale->Text(),
                   ui::vbCritical | ui::vbOKOnly, QStringLiteral("Incorrect Date"));
    } else {
        ui::MsgBox(QStringLiteral("The date entered is out of range! \r\nPlease enter a date that is after the \r\n"
                                  "Date acquired (") +
                       dtAquired->Text() + QStringLiteral(") and after 01/10/2001\r\nand within the current tax year!"),
                   ui::vbCritical | ui::vbOKOnly, QStringLiteral("Date out of range"));
    }
    // Only an entry is refused: the asset keeps the date it has.
    if (Visible()) field->SetFocus();
}

// ---------------------------------------------------------------- display and availability

void frmCGTCalcTrust::selectKind(const QString& code) {
    for (int k = 0; k < 4; ++k)
        if (code == QLatin1String(kKindCodes[k])) Option4[k]->setValue(true);
}

void frmCGTCalcTrust::showAsset(int n) {
    // A copy: every field writes its value back into the asset as it is shown.
    const data::TrustCGTAsset v = CGTAssetSlot(T(), n);
    txtDescription->setText(v.TAssetDesc);
    filling_ = true;
    dtAquired->setValue(IsCGTDate(v.TDateAquired) ? v.TDateAquired : vb::NoDate);
    dtSale->setValue(IsCGTDate(v.TDateSale) ? v.TDateSale : vb::NoDate);
    filling_ = false;
    // The fields store into the asset; a date the fields cannot show is kept as stored.
    current().TDateAquired = v.TDateAquired;
    current().TDateSale = v.TDateSale;
    numSize->setValue(v.TSize);
    numResOccPerc->setValue(v.TResOccPerc);
    numOrigPurPrice->setValue(v.TOrigPurPrice);
    numAcquiCost->setValue(v.TAcquiCost);
    numAppVal->setValue(v.TAppVal);
    numDeemVal->setValue(v.TDeemVal);
    numImproveMadeBefore->setValue(v.TImproveMadeBefore);
    numImproveMade->setValue(v.TImproveMade);
    numSellPrice->setValue(v.TSellPrice);
    numTLessCGPortCGC->setValue(v.TLessCGPortCGC);
    numSaleCost->setValue(v.TSaleCost);
    numCapGainUser->setValue(v.TCapGainUser);
    numCapGain->setValue(v.TCapGain);
}

void frmCGTCalcTrust::setAllEnabled(bool on) {
    const std::initializer_list<QWidget*> neverOffered{numPrevYearAmt, Label1[23], Label1[11]};
    for (QWidget* w : findChildren<QWidget*>())
        if (dynamic_cast<ui::Control*>(w))
            w->setEnabled(on && std::find(neverOffered.begin(), neverOffered.end(), w) == neverOffered.end());
}

void frmCGTCalcTrust::applyEnabling() {
    const int count = T().TCGTMaxNum();
    const bool described = !current().TAssetDesc.isEmpty();
    setAllEnabled(described);
    if (described) {
        if (count <= 1)
            for (QWidget* w : std::initializer_list<QWidget*>{cmdBack, cmdForward}) w->setEnabled(false);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{cmdOk, cmdAdd, Frame2, txtDescription, Label1[0]})
            w->setEnabled(true);
        if (count > 1)
            for (QWidget* w : std::initializer_list<QWidget*>{cmdBack, cmdForward, cmdDelete}) w->setEnabled(true);
    }
    // Without an asset there is nothing to delete.
    if (count == 0) cmdDelete->setEnabled(false);
    if (described) {
        SetTrustCGTKindFields();
        applyDateRule(); // the shown asset's own date decides, not the one shown before
    }
}

void frmCGTCalcTrust::updateCaption() {
    setCaption(QStringLiteral("Capital Gains Tax Calculator :  Asset number %1 of %2")
                   .arg(T().TCGTAssetShown)
                   .arg(T().TCGTMaxNum()));
}

// ---------------------------------------------------------------- life

void frmCGTCalcTrust::Form_Load() {
    data::Trust& t = T();
    TCGTDeletedAsset = 0;
    numCGLossPrevYear->setValue(t.CGLossPrevYear);
    if (t.TCGTMaxNum() < 1) {
        t.TCGTAssetShown = t.TCGTAssetIdx = 0;
        CGTAssetSlot(t, 0) = data::TrustCGTAsset{};
        current().TCGTAsset = QStringLiteral("UT");
        current().TDateAquired = current().TDateSale = vb::NoDate;
        showAsset(0);
    } else {
        t.TCGTAssetIdx = 1;
        selectKind(current().TCGTAsset);
        showAsset(1);
        applyEnabling();
        for (QWidget* w : std::initializer_list<QWidget*>{Label1[0], txtDescription}) w->setEnabled(true);
        CGTCALCTrust();
        t.TCGTAssetShown = 1;
    }
    SetTrustCGTKindFields();
    updateCaption();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1[32], numCGLossPrevYear}) w->setEnabled(true);
    data::CD().app.CGTCalcTrustOpen = 1;
}

void frmCGTCalcTrust::Form_Unload(int& cancel) {
    (void)cancel;
    data::CD().app.CGTCalcTrustOpen = 0;
    // A loss brought forward is negative; a positive figure was refused.
    if (T().CGLossPrevYear > 0) T().CGLossPrevYear = 0;
    enableIncomeWindow();
}

void frmCGTCalcTrust::cmdOk_Click() {
    CGTCALCTrust();
    data::Trust& t = T();
    const TrustCGTHandOver h = TrustCGTHandOverOf(t, TrustCGTTotalsOf(t));
    if (h.change) {
        t.ItemiseCapGain = h.itemised;
        if (h.lossNextYear) t.CGLossNextYear = *h.lossNextYear;
        t.TrustCapGain = h.gain;
        t.LessCGPort = h.portion;
        if (ui::IsLoaded<frmTrustIncExp>()) {
            frmTrustIncExp& w = ui::Get<frmTrustIncExp>();
            w.numCapGain->setValue(h.gain);
            w.numLessCGPort->setValue(h.portion);
            w.ShowItemisedTrustAmounts();
        }
    }
    Unload();
    enableIncomeWindow();
    // The trust's tax is worked again on the figures handed back: the net capital gain
    // and everything after it show at once.
    if (ui::IsLoaded<frmTrustIncExp>()) ui::Get<frmTrustIncExp>().TrustIncExpCALC();
}

// ---------------------------------------------------------------- itemising

void frmCGTCalcTrust::cmdItemise_Click(int index) {
    if (index < 0 || index > 3) return;
    individual::frmItemise* grid = &individual::OpenItemiseGrid(); // closes a grid still open for another screen
    // The grid's OK has stored the asset's cost total: this calculator shows it.
    connect(grid, &individual::frmItemise::ListTaken, grid, [](const QString& tag) {
        if (tag.startsWith(QLatin1String("TrustCGT")) && ui::IsLoaded<frmCGTCalcTrust>())
            ui::Get<frmCGTCalcTrust>().ItemiseReturned();
    });
    data::Trust& t = T();
    data::CD().person.ItemiseCaller = QString::fromLatin1(kCosts[index].caller);
    grid->setCaption(QString::fromLatin1(kCosts[index].caption));
    t.TCGTItemiseAsset = t.TCGTAssetIdx;
    grid->Show();
    grid->ZOrder();
    grid->setLeft(Left() + 280);
    grid->setTop(Top() + 400);
    setEnabled(false);
    CGTCALCTrust();
}

void frmCGTCalcTrust::ItemiseReturned() {
    const data::TrustCGTAsset v = current();
    numAcquiCost->setValue(v.TAcquiCost);
    numImproveMade->setValue(v.TImproveMade);
    numSaleCost->setValue(v.TSaleCost);
    numImproveMadeBefore->setValue(v.TImproveMadeBefore);
    setEnabled(true);
    CGTCALCTrust();
}

// ---------------------------------------------------------------- navigation

void frmCGTCalcTrust::cmdBack_Click() {
    if (pager_.Leaves([this] { cmdBack_Click(); })) move(-1);
}
void frmCGTCalcTrust::cmdForward_Click() {
    if (pager_.Leaves([this] { cmdForward_Click(); })) move(1);
}

// Back on the first asset shows the last, Forward on the last the first.
void frmCGTCalcTrust::move(int step) {
    data::Trust& t = T();
    CGTCALCTrust();
    t.TCGTAssetIdx = t.TCGTAssetShown;
    if (step < 0 ? t.TCGTAssetIdx > 0 : t.TCGTAssetIdx <= t.TCGTMaxNum()) {
        int n = t.TCGTAssetIdx + step;
        if (n < 1) n = t.TCGTMaxNum();
        if (n > t.TCGTMaxNum()) n = 1;
        t.TCGTAssetIdx = static_cast<int16_t>(n);
        selectKind(current().TCGTAsset);
        showAsset(t.TCGTAssetIdx);
        t.TCGTAssetShown = t.TCGTAssetIdx;
    }
    applyEnabling();
    updateCaption();
    CGTCALCTrust();
}

void frmCGTCalcTrust::cmdAdd_Click() {
    if (!pager_.Leaves([this] { cmdAdd_Click(); })) return;
    data::Trust& t = T();
    if (!(t.TCGTAssetIdx == 0 || !current().TAssetDesc.isEmpty())) return;
    if (t.TCGTMaxNum() >= kMaxTrustRecords) {
        ui::MsgBox(QStringLiteral("A trust can hold at most %1 capital-gains assets. Delete an asset before adding "
                                  "another.")
                       .arg(kMaxTrustRecords),
                   ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Capital Gains Tax Calculator"));
        return;
    }
    CGTCALCTrust();
    auto entryState = [this, &t] {
        setAllEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{Frame2, txtDescription, Label1[0], cmdAdd, cmdOk, cmdDelete,
                                                          Label1[32], numCGLossPrevYear})
            w->setEnabled(true);
        cmdBack->setEnabled(t.TCGTAssetIdx > 1);
        cmdForward->setEnabled(t.TCGTAssetIdx > 1);
    };
    t.TCGTAssetIdx = static_cast<int16_t>(AddTrustCGTAsset(t));
    TCGTMethod[static_cast<size_t>(t.TCGTAssetIdx)] = CGTNotDisposed;
    entryState();
    selectKind(current().TCGTAsset);
    showAsset(t.TCGTAssetIdx);
    t.TCGTAssetShown = t.TCGTAssetIdx;
    updateCaption();
    CGTCALCTrust();
    entryState();
    ui::RecordPager::FocusFirstField(txtDescription);
}

void frmCGTCalcTrust::cmdDelete_Click() {
    if (!pager_.Leaves([this] { cmdDelete_Click(); })) return;
    data::Trust& t = T();
    if (t.TCGTAssetIdx < 1 || t.TCGTAssetIdx > t.TCGTMaxNum()) return;
    // An asset holds its dates, costs and itemised cost lines: one click never throws them
    // away. No and Esc keep every asset.
    if (!ui::ConfirmDelete(QStringLiteral("the asset"), CGTAssetSlot(t, t.TCGTAssetIdx).TAssetDesc,
                           QStringLiteral("asset"), t.TCGTAssetIdx, t.TCGTMaxNum()))
        return;
    TCGTDeletedAsset = t.TCGTAssetIdx;
    const int count = t.TCGTMaxNum();
    // RenumberTrustCGTItemise: the cost lines and the assets change together or not at all.
    try {
        auto work = db::Database::Open(data::CD().app.DbPathTrustWork);
        DeleteTrustCGTAsset(t, *work, data::FileOf(data::Kind::Trust).listsKey(), TCGTDeletedAsset);
        work->Close();
    } catch (const db::Error& e) {
        ui::MsgBox(QStringLiteral("The asset could not be deleted, because its itemised costs could not be "
                                  "renumbered in the trust's working database (%1). Nothing has been changed.")
                       .arg(e.description()),
                   ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Capital Gains Tax Calculator"));
        return;
    }
    for (int n = TCGTDeletedAsset; n < count; ++n)
        TCGTMethod[static_cast<size_t>(n)] = TCGTMethod[static_cast<size_t>(n + 1)];
    TCGTMethod[static_cast<size_t>(count)] = CGTNotDisposed;
    // Its neighbour shown: the asset before it, or the next when the first went.
    t.TCGTAssetShown = t.TCGTAssetIdx =
        static_cast<int16_t>(ui::RecordPager::NeighbourOf(TCGTDeletedAsset, t.TCGTMaxNum()));
    if (t.TCGTMaxNum() > 0) {
        selectKind(current().TCGTAsset);
        showAsset(t.TCGTAssetIdx);
    } else {
        t.TCGTAssetShown = t.TCGTAssetIdx = 0;
        selectKind(QStringLiteral("UT"));
        showAsset(0);
        for (int m : {0, 1, 2, 5}) Image1[m]->setPicture(ui::ItemisedMarker(false));
        setAllEnabled(false);
        cmdAdd->setEnabled(true);
        cmdOk->setEnabled(true);
    }
    if (t.TCGTMaxNum() <= 1) {
        cmdForward->setEnabled(false);
        cmdBack->setEnabled(false);
    }
    CGTCALCTrust();
    updateCaption();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1[32], numCGLossPrevYear}) w->setEnabled(true);
}

void OkOpenCGTCalculator() {
    if (ui::IsLoaded<frmCGTCalcTrust>()) {
        // A refused entry standing in an asset keeps the calculator open: the command that
        // closes it asks about the entry, or stops on it, as about any of the trust's.
        if (!ui::RecordPager::HoldsRefusedEntryIn(&ui::Get<frmCGTCalcTrust>()))
            ui::Get<frmCGTCalcTrust>().cmdOk_Click();
    } else
        data::CD().app.CGTCalcTrustOpen = 0;
}

} // namespace trust
