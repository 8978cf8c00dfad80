// The calculator window's activation, asset navigation and buttons.
#include "individual/frmCGTCalcIncome.h"

#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "individual/cgt_print.h"
#include "individual/cgt_rows.h"
#include "individual/frmIncome.h"
#include "individual/frmItemise.h"
#include "platform/db/db.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DeleteQuestion.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QStyle>

namespace individual {

namespace {

using data::P;

// The general information panel's titles and texts, by button.
struct InfoText {
    const char* title;
    const char* text;
};
const InfoText kInfo[8] = {
    {"Capital Gains: Known Gain/Loss",
     "An asset will only qualify for CGT when you dispose of the asset. If you have a tax certificate from a trust "
     "or an investment fund stating an amount of income of a capital gain nature then you do not need the "
     "calculator. You can enter a total right here for known local and/or foreign gains, but itemising lets you "
     "enter far more information. The itemising grid also allows you to exclude this gain from any split if the "
     "taxpayer is married in CoP and a particular income is not to be split under normal CoP laws."},
    {"Capital Gains: Type of Asset",
     "You can Add as many CGT transactions as you like simply by clicking on the Add button. The asset disposed of "
     "can be unlisted or foreign shares, a primary residence, a small business sale or an other asset such as a "
     "second property. Kelvor will apply all the relevant laws and exclusions."},
    {"Capital Gains: Partnerships",
     "All partners with a financial interest in the asset share in the profit and in any exclusion amount. For "
     "example, five young men who buy a house together and live in it as their primary residence each get a "
     "percentage share of the profit and of the primary residence exclusion when they sell. Enter the percentage "
     "share of this taxpayer and Kelvor works it all out for you."},
    {"Capital Gains: Primary Residence",
     "The primary residence exclusion in this tax year is R2m. It applies only to the first 2 Ha of a primary "
     "residence. For example, a house bought for R2,000,000 and sold for R2,600,000 gives a gain of R600,000 on a "
     "residence of 3 Ha. SARS counts R200,000 of the profit for each Ha, so the exclusion is set off against the "
     "R400,000 on the first two Ha, and the R200,000 on the last Ha is fully taxable as a capital gain."},
    {"Capital Gains: Value on 01/10/2001",
     "A) The 'Valuation' method where the base cost is known. An asset bought before 1 October 2001 and valued on "
     "that date takes the valuation as base cost; a value lodged with SARS at the time binds the taxpayer to the "
     "valuation method. An asset bought after 1 October 2001 has the purchase price plus acquisition costs as base "
     "cost.\r\nB) If you bought the asset before 1st October 2001 and never had it valued on 1st October 2001 then "
     "the TAB (Time Apportioned Base cost) formula of the 8th Schedule gives a deemed value on 1 October 2001.\r\n"
     "C) If you cannot remember when you bought the asset or what you paid for it and you enter no date of "
     "purchase, no purchase price and no valuation amount, 20% of the selling price becomes the base cost."},
    {"Foreign Capital Gains: Primary Residence Residency Period",
     "Residency period' only applies to a primary residence. Renting it out for a period, or running a business "
     "from home that pays for the use of space in the home, can change the gain. The formula is complex: depending "
     "on the profit and the residency period percentage the exclusion or the gain is adjusted."},
    {"Foreign Capital Gains: Exclude from COP Split",
     "You may ask Kelvor to exclude the gain on a transaction from a Community of Property split if this taxpayer "
     "is married in CoP. For example, a property inherited under a will that gives it to the taxpayer excluding "
     "any marital or spousal contracts: the profit is the taxpayer's alone and the gain must be excluded from the "
     "CoP split if you are married in CoP."},
    {"Capital Capital Gains: Small Business Exemption",
     "The first R1.8m of profit on a small business is exempt if the taxpayer is over 55 or was forced to sell "
     "through ill health. The exemption is per person, not per business, and the total value of all the "
     "taxpayer's businesses must not exceed R10m. In a partnership each partner may be entitled to R1.8m provided "
     "the sale is finalised in 2 years. A portion not used may be carried forward to a later business sale "
     "provided the total value of all sales is less than R10m. Enter on the year's first small business asset how "
     "much of the R1.8m lifetime exemption is left to the taxpayer; each later small business asset of the year "
     "shows what the assets before it left, and the year's exemptions together never pass it."},
};

struct ItemiseTarget {
    const char* tag;
    const char* title;
};
const ItemiseTarget kItemise[5] = {
    {"CGTAcqCost", "Itemising of Acquisition costs"},
    {"CGTImproveMade", "Itemising of Improvements made after 01/10/2001"},
    {"CGTSaleCost", "Itemising of Sale costs"},
    {"CGTImproveMadeBefore", "Itemising of Improvements made before 01/10/2001"},
    {"CGTAdditCapGain", "Itemising of Capital Gains from Trust/s & Other Sources"},
};

// The question before an asset is removed (the one delete question): an asset holds its
// dates, costs and itemised rows, so one click never throws them away.
bool confirmAssetDelete(const data::Person& p, int n) {
    return ui::ConfirmDelete(QStringLiteral("the asset"), p.CGTAssets[static_cast<size_t>(n)].AssetDesc,
                             QStringLiteral("asset"), n, p.CGTMaxNum);
}

// Says which assets were sold outside the period assessed (their dates were typed before
// the period was shortened, or came so with the file); nothing when none was.
void tellSoldOutsideThePeriod(const data::Person& p) {
    const CGTPeriod period = PeriodAssessed(p);
    const QString text = CGTSoldOutsideMessage(p, period.firstDay, period.lastDay);
    if (!text.isEmpty())
        ui::MsgBox(text, ui::vbExclamation, QStringLiteral("Date of sale outside the period assessed"));
}

void enableIncome() {
    if (ui::IsLoaded<frmIncome>()) ui::Get<frmIncome>().setEnabled(true);
}

} // namespace

CGTItemiseHandOver& CGTItemise() {
    static CGTItemiseHandOver handOver;
    return handOver;
}

frmCGTCalcIncome::frmCGTCalcIncome() {
    build();
    // The additional gains and the loss brought forward are the client's, not the asset's:
    // a refused entry there does not hold the assets' paging.
    pager_ = ui::RecordPager(this, [this](const QWidget* w) {
        return w != numAdditionalCapGain && w != numAdditionalCapGainForeign && w != sidbEdit1;
    });
    connectInputs();
    cmdItemise.Connect(&ui::CommandButton::Click, this, [this](int i) { cmdItemise_Click(i); });
    cmdInfo.Connect(&ui::CommandButton::Click, this, [this](int i) { cmdInfo_Click(i); });
    connect(cmdOKInfo, &ui::CommandButton::Click, this, [this] { fraInfo->setVisible(false); });
    connect(cmdOK_Info_Two, &ui::CommandButton::Click, this, [this] { fraInfo_Two->setVisible(false); });
    const QStringList methods = QString::fromUtf8(kInfo[4].text).split(QStringLiteral("\r\n"));
    for (int i = 0; i < 3 && i < methods.size(); ++i) lblABC[i]->setCaption(methods[i]);
    connect(cmdOk, &ui::CommandButton::Click, this, [this] {
        tellSoldOutsideThePeriod(P());
        cmdOk_Click();
    });
    connect(cmdAdd, &ui::CommandButton::Click, this, [this] { cmdAdd_Click(); });
    connect(cmdDelete, &ui::CommandButton::Click, this, [this] { cmdDelete_Click(); });
    connect(cmdBack, &ui::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdForward, &ui::CommandButton::Click, this, [this] { cmdForward_Click(); });
    connect(cmdCalculate, &ui::CommandButton::Click, this, [this] {
        ADDITCGTCALC();
        if (numDeemVal->Value() > 0)
            Label1[25]->setVisible(true);
        else if (numDeemVal->Value() == 0)
            Label1[25]->setVisible(false);
        tellSoldOutsideThePeriod(P());
    });
    connect(cmdPrint, &ui::CommandButton::Click, this, [this] { cmdPrint_Click(); });
    connect(cmdPD, &ui::CommandButton::Click, this, [this] { printTo(1); });
    connect(cmdVR, &ui::CommandButton::Click, this, [this] { printTo(0); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { Frame4->setVisible(false); });
    connect(Check[1], &ui::CheckBox::Click, this, [this] { P().InclCGTItemised = Check[1]->Value() == 1 ? 1 : 0; });
}

// ---------------------------------------------------------------- the arithmetic on screen

void frmCGTCalcIncome::showCalc(const CGTCalcShown& shown) {
    auto& p = P();
    if (!shown.ran) return;
    const bool was = filling_;
    filling_ = true;
    const auto& a = p.cgtAsset();
    if (shown.perShareAns) numPerShareAns->setValue(*shown.perShareAns);
    numDeemVal->setValue(a.DeemVal);
    numCapGain->setValue(a.CapGain);
    numTotCapGain->setValue(p.TotCapGain);
    numSB750PortDed->setValue(a.SB750PortDed);
    numSB750PortDed->setReadOnly(!shown.smallBusinessRemainderTyped);
    filling_ = was;
    Text5->setVisible(shown.overrideVisible);
    Label1[30]->setVisible(shown.overrideVisible);
    Label1[14]->setVisible(shown.overrideVisible);
    numCapGainUser->setVisible(shown.overrideVisible);
    if (shown.methodCaption) Label1[26]->setCaption(*shown.methodCaption);
    // Itemised marks and locks of the costs.
    const bool described = !a.AssetDesc.isEmpty();
    auto lock = [&](ui::NumberEdit* field, int image, int16_t flag, bool typeable) {
        setMark(image, flag);
        if (flag == 1)
            field->setReadOnly(true);
        else if (flag == 0 && typeable)
            field->setReadOnly(false);
    };
    lock(numAcquiCost, 0, a.ItemiseAcqCost, described);
    if (a.CGTAsset != QLatin1String("UT")) {
        lock(numImproveMade, 1, a.ItemiseImproveMade, described);
        lock(numImproveMadeBefore, 5, a.ItemiseImproveMadeBefore, described && a.DateAquired < kValuationDay);
    }
    lock(numSaleCost, 2, a.ItemiseSaleCost, described);
    setMark(6, p.ItemiseAdditCapGain);
    numAdditionalCapGain->setReadOnly(p.ItemiseAdditCapGain == 1);
    numAdditionalCapGainForeign->setReadOnly(p.ItemiseAdditCapGain == 1);
}

void frmCGTCalcIncome::setMark(int image, int16_t flag) {
    if (!Image1.At(image)) return;
    const auto icon = flag == 1 ? QStyle::SP_FileDialogDetailedView : QStyle::SP_FileIcon;
    Image1[image]->setPicture(QApplication::style()->standardIcon(icon).pixmap(16, 16));
    Image1[image]->setToolTip(flag == 1 ? QStringLiteral("Itemised") : QStringLiteral("Typed"));
}

void frmCGTCalcIncome::CGTCALC() { showCalc(individual::CGTCALC(P())); }

void frmCGTCalcIncome::showSplitControls(std::optional<bool> enabled) {
    if (!enabled) return;
    lblCOPSplit->setEnabled(*enabled);
    optExclCOPSplit[0]->setEnabled(*enabled);
    optExclCOPSplit[1]->setEnabled(*enabled);
}

void frmCGTCalcIncome::ADDITCGTCALC() {
    CGTCalcShown shown;
    const auto split = individual::ADDITCGTCALC(P(), &shown);
    if (P().CGTMaxNum == 0 && P().CGTAssetIdx == 0) {
        const bool was = filling_;
        filling_ = true;
        numTotCapGain->setValue(P().TotCapGain);
        filling_ = was;
        setMark(6, P().ItemiseAdditCapGain);
        if (P().ItemiseAdditCapGain == 0 || P().ItemiseAdditCapGain == 1) {
            numAdditionalCapGain->setReadOnly(P().ItemiseAdditCapGain == 1);
            numAdditionalCapGainForeign->setReadOnly(P().ItemiseAdditCapGain == 1);
        }
        return;
    }
    showSplitControls(split);
    showCalc(shown);
}

void frmCGTCalcIncome::CGTTotalCalc() {
    // The income screen shows the new codes when it is activated again.
    individual::CGTTotalCalc(P());
}

// ---------------------------------------------------------------- activation

void frmCGTCalcIncome::Form_Activate() {
    auto& p = P();
    auto& handOver = CGTItemise();
    if (handOver.CGTItemiseReturned == 1) {
        handOver.CGTItemiseReturned = 0;
        return;
    }
    filling_ = true;
    numAdditionalCapGain->setValue(p.AdditCapGainLocal);
    numAdditionalCapGainForeign->setValue(p.AdditCapGainForeign);
    sidbEdit1->setValue(p.CarryOverCapGainPrev);
    filling_ = false;
    if (p.CGTMaxNum > 0) {
        p.CGTAssetIdx = 1;
        ShowCGTAsset();
        navigationState();
        CGTCALC();
        p.CGTAssetShown = 1;
    } else {
        p.CGTAssetShown = 0;
        p.CGTAssetIdx = 0;
        p.CGTAssets.resize(1);
        auto& a = p.CGTAssets[0];
        a.DateAquired = a.DateSale = data::CGTAssetRec::NoDate;
        a.SBFiveDed = QStringLiteral("No");
        a.SB750PortDed = 1800000;
        a.LocForeign = 1;
        a.ExclCOPSplit = 1;
        a.CGTAsset = QStringLiteral("UT");
        ShowCGTAsset();
        // With no asset only the known gains, the loss brought forward and Add are usable.
        setAllEnabled(false);
        for (QWidget* w :
             std::initializer_list<QWidget*>{cmdAdd, cmdOk, numAdditionalCapGain, numAdditionalCapGainForeign,
                                             Label1[31], Label1[35], Label1[40], sidbEdit1, Image1[6]})
            w->setEnabled(true);
        cmdItemise[4]->setEnabled(true);
    }
    SetCGTAssetFields();
    cmdCalculate->setEnabled(true);
    cmdPrint->setEnabled(true);
    ADDITCGTCALC();
    updateCaption();
    data::CD().app.CGTCalcOpen = 1;
}

void frmCGTCalcIncome::updateCaption() {
    setCaption(QStringLiteral("Capital Gains Tax Calculator :  Asset number %1 of %2")
                   .arg(P().CGTAssetShown)
                   .arg(P().CGTMaxNum));
}

void frmCGTCalcIncome::setAllEnabled(bool on) {
    for (QWidget* w : findChildren<QWidget*>()) {
        if (dynamic_cast<ui::Control*>(w)) w->setEnabled(on && w != numPrevYearAmt);
    }
}

void frmCGTCalcIncome::ShowCGTAsset() {
    auto& p = P();
    const auto a = p.cgtAsset(); // a copy: showing writes the same values back
    filling_ = true;
    const char* const types[] = {"UT", "PR", "SB", "OA"};
    for (int i = 0; i < 4; ++i)
        if (a.CGTAsset == QLatin1String(types[i])) Option4[i]->setValue(true);
    filling_ = false;
    txtDescription->setText(a.AssetDesc); // its own handling sets the control state
    filling_ = true;
    dtAquired->setValue(a.DateAquired);
    dtSale->setValue(a.DateSale);
    numSize->setValue(a.Size);
    numResOccPerc->setValue(a.ResOccPerc);
    numPerShare->setValue(a.PerShare);
    numOrigPurPrice->setValue(a.OrigPurPrice);
    numAcquiCost->setValue(a.AcquiCost);
    numAppVal->setValue(a.AppVal);
    numDeemVal->setValue(a.DeemVal);
    numImproveMadeBefore->setValue(a.ImproveMadeBefore);
    numImproveMade->setValue(a.ImproveMade);
    numSellPrice->setValue(a.SellPrice);
    numSaleCost->setValue(a.SaleCost);
    numCapGainUser->setValue(a.CapGainUser);
    numCapGain->setValue(a.CapGain);
    if (a.SBFiveDed == QLatin1String("No"))
        Option5[0]->setValue(true);
    else if (a.SBFiveDed == QLatin1String("Yes"))
        Option5[1]->setValue(true);
    numSB750PortDed->setValue(a.SB750PortDed);
    if (a.LocForeign == 1)
        optLocForeign[0]->setValue(true);
    else if (a.LocForeign == 2)
        optLocForeign[1]->setValue(true);
    if (a.ExclCOPSplit == 1)
        optExclCOPSplit[0]->setValue(true);
    else if (a.ExclCOPSplit == 2)
        optExclCOPSplit[1]->setValue(true);
    filling_ = false;
}

// The control state of a shown asset, by its description and the count.
void frmCGTCalcIncome::navigationState() {
    auto& p = P();
    const bool described = !p.cgtAsset().AssetDesc.isEmpty();
    setAllEnabled(described);
    const bool several = p.CGTMaxNum > 1;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdOk, cmdAdd, Frame2, txtDescription, Label1[0]})
        w->setEnabled(true);
    cmdDelete->setEnabled(described || several);
    cmdBack->setEnabled(several);
    cmdForward->setEnabled(several);
    if (described) SetCGTAssetFields();
}

void frmCGTCalcIncome::descriptionState() {
    if (filling_) return;
    navigationState();
}

void frmCGTCalcIncome::newAssetState() {
    setAllEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Frame2, txtDescription, Label1[0], cmdAdd, cmdOk, cmdDelete})
        w->setEnabled(true);
    cmdBack->setEnabled(P().CGTMaxNum > 1);
    cmdForward->setEnabled(P().CGTMaxNum > 1);
}

// ---------------------------------------------------------------- navigation

void frmCGTCalcIncome::cmdBack_Click() {
    if (!pager_.Leaves([this] { cmdBack_Click(); })) return;
    auto& p = P();
    CGTCALC();
    p.CGTAssetIdx = p.CGTAssetShown;
    if (p.CGTAssetIdx > 0) {
        if (--p.CGTAssetIdx == 0) p.CGTAssetIdx = p.CGTMaxNum;
        ShowCGTAsset();
        p.CGTAssetShown = p.CGTAssetIdx;
    }
    navigationState();
    updateCaption();
    CGTCALC();
}

void frmCGTCalcIncome::cmdForward_Click() {
    if (!pager_.Leaves([this] { cmdForward_Click(); })) return;
    auto& p = P();
    if (p.CGTMaxNum == 0) return; // nothing to move to
    CGTCALC();
    if (p.CGTAssetShown <= p.CGTMaxNum) {
        p.CGTAssetIdx = static_cast<int16_t>(p.CGTAssetShown + 1);
        if (p.CGTAssetIdx > p.CGTMaxNum) p.CGTAssetIdx = 1;
        ShowCGTAsset();
        p.CGTAssetShown = p.CGTAssetIdx;
    }
    navigationState();
    updateCaption();
    CGTCALC();
}

void frmCGTCalcIncome::cmdAdd_Click() {
    if (!pager_.Leaves([this] { cmdAdd_Click(); })) return;
    auto& p = P();
    if (p.CGTAssetIdx != 0 && p.cgtAsset().AssetDesc.isEmpty()) return;
    CGTCALC();
    if (!AddCGTAsset(p)) {
        ui::MsgBox(QStringLiteral("No more assets can be added to this client."), ui::vbExclamation,
                   QStringLiteral("Capital Gains Tax Calculator"));
        return;
    }
    newAssetState();
    ShowCGTAsset();
    updateCaption();
    CGTCALC();
    newAssetState();
    ui::RecordPager::FocusFirstField(txtDescription);
}

void frmCGTCalcIncome::cmdDelete_Click() {
    if (!pager_.Leaves([this] { cmdDelete_Click(); })) return;
    auto& p = P();
    const int d = p.CGTAssetIdx;
    if (d < 1 || d > p.CGTMaxNum) return;
    if (!confirmAssetDelete(p, d)) return; // No or Esc: all stays as it was
    try {
        DeleteCGTAsset(d);
    } catch (const db::Error& e) {
        ui::MsgBox(QStringLiteral("The asset could not be deleted: %1").arg(e.description()), ui::vbCritical,
                   QStringLiteral("Capital Gains Tax Calculator"));
        return;
    }
    updateCaption();
    if (p.CGTMaxNum > 0) {
        ShowCGTAsset();
    } else {
        cmdDelete->setEnabled(false);
        ShowCGTAsset();
        for (int i : {0, 1, 2, 5}) setMark(i, 0);
        setAllEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{cmdAdd, cmdOk, cmdCalculate, numAdditionalCapGain,
                                                          numAdditionalCapGainForeign, Label1[31], Label1[35],
                                                          Image1[6], sidbEdit1, Label1[40]})
            w->setEnabled(true);
        cmdItemise[4]->setEnabled(true);
    }
    if (p.CGTMaxNum <= 1) {
        cmdForward->setEnabled(false);
        cmdBack->setEnabled(false);
    }
    ADDITCGTCALC();
    CGTCALC();
    updateCaption();
}

// ---------------------------------------------------------------- buttons

void frmCGTCalcIncome::cmdInfo_Click(int index) {
    if (index < 0 || index > 7) return;
    if (index == 4) {
        fraInfo_Two->setVisible(true);
        fraInfo_Two->setTop(960);
        fraInfo_Two->raise();
        return;
    }
    fraInfo->setVisible(true);
    fraInfo->setTop(960);
    fraInfo->raise();
    lblInfo->setCaption(QString::fromUtf8(kInfo[index].title));
    txtInfo->setPlainText(QString::fromUtf8(kInfo[index].text));
}

void frmCGTCalcIncome::cmdItemise_Click(int index) {
    auto& handOver = CGTItemise();
    if (index < 0 || index > 4) return;
    auto& p = P();
    p.ItemiseCaller = QString::fromLatin1(kItemise[index].tag);
    handOver.CGTItemiseAsset = p.CGTAssetIdx;
    p.CGTItemiseAsset = p.CGTAssetIdx;    // the grid binds the rows of this asset
    frmItemise& grid = OpenItemiseGrid(); // a grid still open for another screen closes first
    grid.setCaption(QString::fromUtf8(kItemise[index].title));
    grid.Show();
    grid.ZOrder();
    grid.setLeft(Left() + 280);
    grid.setTop(Top() + 400);
    setEnabled(false);
    CGTCALC();
}

void frmCGTCalcIncome::cmdPrint_Click() {
    Frame4->setTop(1200);
    Frame4->setVisible(true);
    Frame4->raise();
    CGTCALC();
}

void frmCGTCalcIncome::printTo(int destination) {
    auto& print = data::CD().print;
    print.PrintDestination = static_cast<int16_t>(destination);
    if (Option1->Value())
        print.PrintLanguage = 0;
    else if (Option2->Value())
        print.PrintLanguage = 1;
    CGTPrint();
    Frame4->setVisible(false);
}

bool frmCGTCalcIncome::CGTPrint() {
    return individual::CGTPrint({Check[2]->Value() == 1, Check[3]->Value() == 1, Check[4]->Value() == 1});
}

bool CGTPrintAttachment(bool withOther) {
    if (!ui::IsLoaded<frmCGTCalcIncome>()) return CGTPrint({false, true, withOther});
    auto& w = ui::Get<frmCGTCalcIncome>();
    w.Check[3]->setValue(1);
    w.Check[4]->setValue(withOther ? 1 : 0);
    return w.CGTPrint();
}

void frmCGTCalcIncome::cmdOk_Click() {
    CGTCALC();
    CGTTotalCalc();
    data::CD().app.CGTCalcOpen = 0;
    Unload();
    enableIncome();
    // What the calculator handed back shows at once: the income screen comes forward with
    // codes 4250 to 4253 (its activation works the assessment again), or, without it, the
    // assessment is worked again for the status bar and the auto-summary.
    if (ui::IsLoaded<frmIncome>() && ui::Get<frmIncome>().Visible())
        ui::Get<frmIncome>().Show();
    else
        engine::CalcAssessment();
}

void frmCGTCalcIncome::Form_Unload(int& cancel) {
    (void)cancel;
    auto& p = P();
    data::CD().app.CGTCalcOpen = 0;
    // A reopened calculator always fills itself again.
    CGTItemise().CGTItemiseReturned = 0;
    if (p.CarryOverCapGainPrev > 0) p.CarryOverCapGainPrev = 0;
    enableIncome();
}

// ---------------------------------------------------------------- what other screens call

void RunADDITCGTCALC() {
    if (ui::IsLoaded<frmCGTCalcIncome>())
        ui::Get<frmCGTCalcIncome>().ADDITCGTCALC();
    else
        individual::ADDITCGTCALC(P());
}

void RunCGTTotalCalc() {
    if (ui::IsLoaded<frmCGTCalcIncome>())
        ui::Get<frmCGTCalcIncome>().CGTTotalCalc();
    else
        individual::CGTTotalCalc(P());
}

void OkOpenCGTCalculator() {
    // A refused entry standing in an asset keeps the calculator open: the command that
    // closes it asks about the entry, or stops on it, as about any of the individual's.
    if (ui::IsLoaded<frmCGTCalcIncome>() && !ui::RecordPager::HoldsRefusedEntryIn(&ui::Get<frmCGTCalcIncome>()))
        ui::Get<frmCGTCalcIncome>().cmdOk_Click();
}

} // namespace individual
