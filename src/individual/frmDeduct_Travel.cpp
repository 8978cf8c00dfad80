// The travel claim tab of the deductions screen: the vehicle panel, the fields that store
// the vehicle shown, its claim period, the working of its claim, adding, deleting and
// stepping through vehicles, the extra details and the printout.

#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "individual/frmDeduct.h"
#include "individual/vehicle_delete.h"
#include "individual/frmDeduct_Parts.h"
#include "individual/printouts.h"
#include "individual/travel_claim.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Line.h"
#include "platform/ui/Look.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Marker.h"
#include "platform/vb/vb.h"

#include <QApplication>
#include <QStyle>

namespace individual {

using namespace deduct_parts;

namespace {

using data::P;
data::Vehicle& Shown() { return VehicleAt(P(), P().CarIdx); }

constexpr double kYearStart = 45717; // 1 March 2025
constexpr double kYearEnd = 46081;   // 28 February 2026

ui::NumberEdit* wholeAmount(QWidget* parent, const char* name, int left, int top, int width = 1500) {
    ui::NumberEdit* e = amount(parent, name, left, top, width, 999999999, "### ### ##0");
    return e;
}

// A result field: shows a figure of the working, never typed into.
ui::NumberEdit* resultField(QWidget* parent, const QString& name, int left, int top, int width, const char* mask) {
    auto* e = new ui::NumberEdit(parent);
    e->setObjectName(name);
    e->setFormat(QString::fromLatin1(mask));
    e->setRange(-1e12, 1e12);
    e->setAlignment(Qt::AlignRight);
    e->setReadOnly(true);
    e->Move(left, top, width, 300);
    return e;
}

ui::DateEdit* dateEdit(QWidget* parent, const char* name, int left, int top) {
    auto* d = new ui::DateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->Move(left, top, 1500, 300);
    return d;
}

void clearBoth(ui::OptionButton* a, ui::OptionButton* b) {
    for (ui::OptionButton* o : {a, b}) o->setAutoExclusive(false);
    for (ui::OptionButton* o : {a, b}) o->setChecked(false);
    for (ui::OptionButton* o : {a, b}) o->setAutoExclusive(true);
}

// Wear and tear and lease payments exclude each other: the amount just entered goes back
// to 0.
void singlePaymentRefused(ui::NumberEdit* field) {
    ui::MsgBox(QStringLiteral("Only one amount for either Wear & Tear or Lease payments will be accepted"),
               ui::vbCritical | ui::vbOKOnly, QStringLiteral("Single Payment"));
    field->setValue(0);
    field->SetFocus();
}

const QString kStartMessage =
    QStringLiteral("The date entered is not correct please enter a date between 01/03/2025 and 28/02/2026");

} // namespace

void frmDeduct::buildTravelPage(QWidget* page) {
    vehiclePanel = new ui::Frame(page);
    vehiclePanel->setObjectName(QStringLiteral("Frame5(2)"));
    vehiclePanel->Move(60, 60, 9840, 6780);
    QWidget* f = vehiclePanel;
    // The panel's fields show the vehicle on screen, every one of them the vehicle's own.
    vehiclePager_ = ui::RecordPager(this, [this](const QWidget* w) { return vehiclePanel->isAncestorOf(w); });

    lblVehNumOfNum = caption(f, QStringLiteral("  VEHICLE 0 of 0"), 120, 120, 2400);
    lblVehNumOfNum->setObjectName(QStringLiteral("lblVehNumOfNum"));
    QFont bold = lblVehNumOfNum->font();
    bold.setBold(true);
    lblVehNumOfNum->setFont(bold);

    auto label = [&](int index, const char* text, int left, int top, int width) {
        Label1.Set(index, caption(f, QString::fromLatin1(text), left, top, width));
    };
    label(2, "Amounts in Rands only", 2760, 120, 2400);
    constexpr int kL = 120, kF = 2400, kStep = 345;
    int y = 480;
    label(27, "Allowance received        ", kL, y, 2200);
    numAllowReceived = wholeAmount(f, "numAllowReceived", kF, y);
    y += kStep;
    lblRecKept = caption(f, QStringLiteral("Records of expenses kept"), kL, y, 2200);
    optRecKeptYes = new ui::OptionButton(f, QStringLiteral("&Yes"));
    optRecKeptYes->Move(kF, y + 15, 720, 285);
    optRecKeptNo = new ui::OptionButton(f, QStringLiteral("&No"));
    optRecKeptNo->Move(kF + 780, y + 15, 720, 285);
    y += kStep;
    label(29, "Start Date", kL, y, 2200);
    dtCarAlStartDate = dateEdit(f, "dtCarAlStartDate", kF, y);
    y += kStep;
    label(15, "Closing Date", kL, y, 2200);
    dtCarAlEndDate = dateEdit(f, "dtCarAlEndDate", kF, y);
    label(14, "Days", kF + 1620, y, 540);
    numOfDays = resultField(f, QStringLiteral("numOfDays"), kF + 2160, y, 660, "##0");
    y += kStep;
    label(26, "Open km", kL, y, 2200);
    numOpenKm = wholeAmount(f, "numOpenKm", kF, y);
    y += kStep;
    label(13, "Close km", kL, y, 2200);
    numCloseKm = wholeAmount(f, "numCloseKm", kF, y);
    y += kStep;
    label(6, "Total km", kL, y, 2200);
    numTotalKm = resultField(f, QStringLiteral("numTotalKm"), kF, y, 1500, "### ### ##0");
    y += kStep;
    label(25, "Business km", kL, y, 2200);
    numBusKm = wholeAmount(f, "numBusKm", kF, y);
    y += kStep;
    label(30, "Vehicle Registration No.", kL, y, 2200);
    txtRegNumber = new ui::TextBox(f);
    txtRegNumber->setObjectName(QStringLiteral("txtRegNumber"));
    txtRegNumber->setMaxLength(10);
    txtRegNumber->Move(kF, y, 1500, 300);
    y += kStep;
    label(24, "Cost Price or Cash Value", kL, y, 2200);
    numVehicleValue = wholeAmount(f, "numVehicleValue", kF, y);
    y += kStep;
    chkIncFuelCost = new ui::CheckBox(f, QStringLiteral("Include Fuel Costs"));
    chkIncFuelCost->Move(kL, y + 15, 2200, 285);
    chkMaintenCost = new ui::CheckBox(f, QStringLiteral("Include Maintenance Costs"));
    chkMaintenCost->Move(kF, y + 15, 2700, 285);

    // The actual costs, entered when records are kept.
    constexpr int kCL = 5280, kCF = 7800;
    label(28, "Actual expenses (records kept)", kCL, 480 - kStep, 3000);
    const char* costCaptions[6] = {"Fuel and Oil",  "Maintenance and Repairs", "Insurance and Licence",
                                   "Wear and Tear", "Lease Payment",           "Other"};
    ui::NumberEdit** costFields[6] = {&numFuelOil,  &numRepairMaint, &numInsLicence,
                                      &numWearTear, &numLeasePay,    &numOtherExp};
    const char* costNames[6] = {"numFuelOil",  "numRepairMaint", "numInsLicence",
                                "numWearTear", "numLeasePay",    "numOtherExp"};
    for (int i = 0; i < 6; ++i) {
        const int top = 480 + i * kStep;
        lblRecordKeptYes.Set(i, caption(f, QString::fromLatin1(costCaptions[i]), kCL, top, 2400));
        *costFields[i] = wholeAmount(f, costNames[i], kCF, top);
    }
    Label1.Set(4, caption(f, QString(), kCL, 480 + 6 * kStep + 60, 4440, 660));
    cmdInfo.Set(3, button(f, "cmdInfo(3)", QStringLiteral("?"), 9360, 120, 360));
    cmdInfo.Set(4, button(f, "cmdInfo(4)", QStringLiteral("?"), kF + 1560, 480 + 9 * kStep - 15, 360));
    cmdInfo.Set(5, button(f, "cmdInfo(5)", QStringLiteral("?"), 9360, 465, 360));

    // The working, records kept.
    constexpr int kTop = 4320;
    const char* keptCaptions[9] = {
        nullptr,           nullptr,           "Private Km's", "Business Km's", "Less private use",
        "Travel expenses", "Deduction claim", "Total Km's",   "Total costs"};
    auto keptRow = [&](int labelIndex, int editIndex, int left, int top) {
        Label3.Set(labelIndex, caption(f, QString::fromLatin1(keptCaptions[labelIndex]), left, top, 1500));
        sidbEdit2.Set(editIndex, resultField(f, QStringLiteral("sidbEdit2(%1)").arg(editIndex), left + 1560, top, 1440,
                                             editIndex < 3 ? "### ### ##0" : "# ##0.00"));
    };
    keptRow(3, 0, kL, kTop);
    keptRow(2, 1, 3240, kTop);
    keptRow(7, 2, 6360, kTop);
    keptRow(8, 3, kCL, kTop + 480);
    keptRow(4, 4, kCL, kTop + 480 + kStep);
    keptRow(5, 5, kCL, kTop + 480 + 2 * kStep + 120);
    keptRow(6, 6, kCL, kTop + 480 + 3 * kStep + 120);
    // Left of the working's costs: what the total makes of lease payments above the cost
    // scale's fixed cost.
    lblLeaseNote = caption(f, QString(), kL, kTop + 480, kCL - kL - 120, 3 * kStep + 120);
    lblLeaseNote->setObjectName(QStringLiteral("lblLeaseNote"));
    lblLeaseNote->setWordWrap(true);
    lblLeaseNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    {
        QPalette red = lblLeaseNote->palette();
        red.setColor(QPalette::WindowText, QColor(160, 0, 0));
        lblLeaseNote->setPalette(red);
    }
    const int claimBottom = kTop + 480 + 3 * kStep + 120 + 300;
    const int lineY[4] = {kTop + 405, kTop + 480 + 2 * kStep + 60, claimBottom + 15, claimBottom + 45};
    for (int i = 0; i < 4; ++i) {
        auto* line = new ui::Line(f);
        line->setPoints(i < 1 ? kL : kCL, lineY[i], 9600, lineY[i]);
        Line3.Set(i, line);
    }

    // The working, deemed cost scale.
    const char* deemedCaptions[21] = {"Business distance",
                                      "Private distance",
                                      "Total distance",
                                      "Fixed cost",
                                      "Fuel costs",
                                      "Maintenance costs",
                                      "Total costs",
                                      "Deduction claim",
                                      "R",
                                      "Kms.",
                                      "days",
                                      "cents/km",
                                      "X",
                                      "cents/km",
                                      "cents/km",
                                      "cents/km",
                                      "Kms.",
                                      "Kms.",
                                      "R",
                                      "/",
                                      "/"};
    auto deemedLabel = [&](int index, int left, int top, int width) {
        lblRecordKeptNo.Set(index, caption(f, QString::fromLatin1(deemedCaptions[index]), left, top, width));
    };
    deemedLabel(0, kL, kTop, 1500);
    sidbEdit3.Set(0, resultField(f, QStringLiteral("sidbEdit3(0)"), kL + 1560, kTop, 1200, "### ### ##0"));
    deemedLabel(16, kL + 2800, kTop, 480);
    deemedLabel(1, 3480, kTop, 1400);
    sidbEdit3.Set(1, resultField(f, QStringLiteral("sidbEdit3(1)"), 4920, kTop, 1200, "### ### ##0"));
    deemedLabel(17, 6160, kTop, 480);
    deemedLabel(2, 6720, kTop, 1400);
    sidbEdit3.Set(2, resultField(f, QStringLiteral("sidbEdit3(2)"), 8160, kTop, 1200, "### ### ##0"));
    deemedLabel(9, 9400, kTop, 420);
    int r = kTop + 480;
    deemedLabel(3, kL, r, 1200);
    deemedLabel(8, 1320, r, 240);
    sidbEdit3.Set(3, resultField(f, QStringLiteral("sidbEdit3(3)"), 1560, r, 1140, "# ##0"));
    deemedLabel(19, 2740, r, 160);
    sidbEdit3.Set(4, resultField(f, QStringLiteral("sidbEdit3(4)"), 2900, r, 1020, "### ### ##0"));
    deemedLabel(12, 3960, r, 200);
    silgEdit13.Set(4, new ui::IntegerEdit(f));
    silgEdit13[4]->setReadOnly(true);
    silgEdit13[4]->Move(4200, r, 600, 300);
    deemedLabel(20, 4840, r, 160);
    silgEdit13.Set(6, new ui::IntegerEdit(f));
    silgEdit13[6]->setReadOnly(true);
    silgEdit13[6]->Move(5000, r, 600, 300);
    deemedLabel(10, 5640, r, 480);
    sidbEdit1.Set(0, resultField(f, QStringLiteral("sidbEdit1(0)"), 6720, r, 1200, "# ##0.0000"));
    deemedLabel(11, 7980, r, 900);
    const int rows[3] = {r + kStep, r + 2 * kStep, r + 3 * kStep + 120};
    for (int i = 0; i < 3; ++i) {
        deemedLabel(4 + i, 3960, rows[i], 2600);
        sidbEdit1.Set(1 + i,
                      resultField(f, QStringLiteral("sidbEdit1(%1)").arg(1 + i), 6720, rows[i], 1200, "# ##0.0"));
        deemedLabel(13 + i, 7980, rows[i], 900);
    }
    deemedLabel(7, kL, rows[2], 1500);
    deemedLabel(18, kL + 1560, rows[2], 240);
    sidbEdit1.Set(4, resultField(f, QStringLiteral("sidbEdit1(4)"), kL + 1800, rows[2], 1500, "# ##0.00"));
    const int deemedLines[3] = {kTop + 405, rows[1] + 330, rows[2] + 330};
    for (int i = 0; i < 3; ++i) {
        auto* line = new ui::Line(f);
        line->setPoints(i == 1 ? 6720 : kL, deemedLines[i], i == 1 ? 7920 : 9600, deemedLines[i]);
        Line2.Set(i, line);
    }

    // The seven vehicle buttons.
    const int by = 6360;
    cmdBack = button(f, "cmdBack", QStringLiteral("&Back"), 120, by, 1260, 375);
    cmdForward = button(f, "cmdForward", QStringLiteral("&Forward"), 1500, by, 1260, 375);
    cmdAdd = button(f, "cmdAdd", QStringLiteral("&Add"), 2880, by, 1260, 375);
    cmdDelete = button(f, "cmdDelete", QStringLiteral("&Delete"), 4260, by, 1260, 375);
    cmdCalculateCarAll = button(f, "cmdCalculateCarAll", QStringLiteral("&Calculate"), 5640, by, 1260, 375);
    cmdExtraDetail = button(f, "cmdExtraDetail", QStringLiteral("&Extra Detail"), 7020, by, 1260, 375);
    cmdPrint = button(f, "cmdPrint", QStringLiteral("&Print"), 8400, by, 1260, 375);
    // Until a vehicle is added only Add leads anywhere.
    vehicleButtons(false, false, true, false, false, false, false);

    // Extra detail frame Frame2(1).
    fraExtraDetail = new ui::Frame(f);
    fraExtraDetail->setObjectName(QStringLiteral("Frame2(1)"));
    fraExtraDetail->setAutoFillBackground(true);
    fraExtraDetail->Move(1200, 960, 7440, 3600);
    ui::SetOverlayEdge(fraExtraDetail);
    QWidget* x = fraExtraDetail;
    caption(x, QStringLiteral("Extra Detail"), 240, 60, 3000)->setFont(bold);
    auto text = [&](ui::TextBox*& box, const char* name, const char* cap, int top, int max) {
        caption(x, QString::fromLatin1(cap), 240, top, 2000);
        box = new ui::TextBox(x);
        box->setObjectName(QString::fromLatin1(name));
        box->setMaxLength(max);
        box->Move(2280, top, 2400, 300);
    };
    text(txtMakeModel, "txtMakeModel", "Car Make", 360, 25);
    text(txtModel, "txtModel", "Car Model", 720, 25);
    // The stored column holds 10 characters: the entry is limited to what is kept.
    text(txtYearManfact, "txtYearManfact", "Manufacturing Year", 1080, 10);
    caption(x, QStringLiteral("Date acquired"), 240, 1440, 2000);
    dtDateAcquired = dateEdit(x, "dtDateAcquired", 2280, 1440);
    caption(x, QStringLiteral("Cost price"), 4080, 1440, 1500);
    numCostPrice = wholeAmount(x, "numCostPrice", 5640, 1440);
    caption(x, QStringLiteral("Date sold (if sold)"), 240, 1800, 2000);
    dtSold = dateEdit(x, "dtSold", 2280, 1800);
    caption(x, QStringLiteral("Selling price (if sold)"), 4080, 1800, 1500);
    numSellingPrice = wholeAmount(x, "numSellingPrice", 5640, 1800);
    Label1.Set(20, caption(x, QStringLiteral("Value at year start"), 240, 2160, 2000));
    numValYearStart = wholeAmount(x, "numValYearStart", 2280, 2160);
    Label1.Set(22,
               caption(x, QStringLiteral("(Only applicable if wear && tear depreciation applies)"), 240, 2580, 6000));
    cmdOkExtraDetail = button(x, "cmdOkExtraDetail", QStringLiteral("&OK"), 6000, 3060, 1200, 375);
    fraExtraDetail->setVisible(false);

    // Print frame Frame4.
    Frame4 = new ui::Frame(f);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setAutoFillBackground(true);
    Frame4->Move(3000, 1440, 3720, 1920);
    ui::SetOverlayEdge(Frame4);
    Option1 = new ui::OptionButton(Frame4, QStringLiteral("&English print"));
    Option1->Move(240, 180, 2400, 285);
    Option2 = new ui::OptionButton(Frame4, QStringLiteral("&Afrikaans print"));
    Option2->Move(240, 480, 2400, 285);
    cmdPD = button(Frame4, "cmdPD", QStringLiteral("P&rint directly to printer"), 240, 840, 3240, 375);
    cmdPD->setIcon(ui::PrinterIcon());
    cmdVR = button(Frame4, "cmdVR", QStringLiteral("&View/Export report"), 240, 1320, 2040, 375);
    cmdVR->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdCancel = button(Frame4, "cmdCancel", QStringLiteral("&Cancel"), 2400, 1320, 1080, 375);
    {
        const QSignalBlocker quiet(Option1);
        Option1->setValue(true);
    }
    Frame4->setVisible(false);

    // The claim period starts as the whole year of assessment.
    for (ui::DateEdit* d : {dtCarAlStartDate, dtCarAlEndDate}) {
        d->setLowerLimit(kYearStart);
        d->setUpperLimit(kYearEnd);
    }
    dtCarAlStartDate->setValue(kYearStart);
    dtCarAlEndDate->setValue(kYearEnd);
}

void frmDeduct::connectTravelFields() {
    auto store = [this](ui::NumberEdit* e, double data::Vehicle::*member) {
        connect(e, &ui::NumberEdit::Change, this, [e, member] { Shown().*member = e->Value(); });
    };
    store(numFuelOil, &data::Vehicle::ta108);
    store(numRepairMaint, &data::Vehicle::ta109);
    store(numInsLicence, &data::Vehicle::ta110);
    store(numOtherExp, &data::Vehicle::ta111);
    store(numCostPrice, &data::Vehicle::CostPriceCar1);
    store(numSellingPrice, &data::Vehicle::SellingPriceCar1);
    store(numValYearStart, &data::Vehicle::ValYearStartCar1);
    auto storeText = [this](ui::TextBox* box, QString data::Vehicle::*member) {
        connect(box, &ui::TextBox::Change, this, [box, member] { Shown().*member = box->Text(); });
    };
    storeText(txtRegNumber, &data::Vehicle::RegNumberCar1);
    storeText(txtMakeModel, &data::Vehicle::MakeModelCar1);
    storeText(txtModel, &data::Vehicle::Model);
    storeText(txtYearManfact, &data::Vehicle::YearManfact);
    connect(dtDateAcquired, &ui::DateEdit::Change, this,
            [this] { Shown().DateAcquiredCar1 = vb::Int(dtDateAcquired->Value()); });
    connect(dtSold, &ui::DateEdit::Change, this, [this] { Shown().SoldCar1 = vb::Int(dtSold->Value()); });
    connect(chkIncFuelCost, &ui::CheckBox::Click, this,
            [this] { Shown().Car1FC = static_cast<int16_t>(chkIncFuelCost->Value()); });
    connect(chkMaintenCost, &ui::CheckBox::Click, this,
            [this] { Shown().Car1MC = static_cast<int16_t>(chkMaintenCost->Value()); });
    connect(numAllowReceived, &ui::NumberEdit::Change, this, [this] {
        Shown().ta104 = numAllowReceived->Value();
        if (numAllowReceived->Value() > 0) enableFuelChecks();
    });
    connect(numVehicleValue, &ui::NumberEdit::Change, this, [this] {
        Shown().ta103 = numVehicleValue->Value();
        if (numVehicleValue->Value() > 0) enableFuelChecks();
    });
    connect(numOpenKm, &ui::NumberEdit::Change, this, [this] { kmChanged(false); });
    connect(numCloseKm, &ui::NumberEdit::Change, this, [this] { kmChanged(true); });
    connect(numBusKm, &ui::NumberEdit::Change, this, [this] { numBusKm_Change(); });
    connect(numWearTear, &ui::NumberEdit::Change, this, [this] { numWearTear_Change(); });
    connect(numWearTear, &ui::NumberEdit::LostFocus, this, [this] { numWearTear_LostFocus(); });
    connect(numLeasePay, &ui::NumberEdit::Change, this, [this] { numLeasePay_Change(); });

    // The claim period.
    connect(dtCarAlStartDate, &ui::DateEdit::GotFocus, this,
            [this] { dtCarAlStartDate->setUpperLimit(dtCarAlEndDate->Value()); });
    connect(dtCarAlEndDate, &ui::DateEdit::GotFocus, this,
            [this] { dtCarAlEndDate->setLowerLimit(dtCarAlStartDate->Value()); });
    connect(dtCarAlStartDate, &ui::DateEdit::Change, this,
            [this] { Shown().TASD1 = vb::Int(dtCarAlStartDate->Value()); });
    connect(dtCarAlEndDate, &ui::DateEdit::Change, this, [this] { Shown().TAED1 = vb::Int(dtCarAlEndDate->Value()); });
    connect(dtCarAlStartDate, &ui::DateEdit::InvalidDate, this, [this] { startDateRefused(); });
    connect(dtCarAlStartDate, &ui::DateEdit::OutOfRange, this, [this] { startDateRefused(); });
    connect(dtCarAlEndDate, &ui::DateEdit::InvalidDate, this, [this] { endDateRefused(false); });
    connect(dtCarAlEndDate, &ui::DateEdit::OutOfRange, this, [this] { endDateRefused(true); });
    connect(dtCarAlEndDate, &ui::DateEdit::LostFocus, this, [] { P().CarEndDateError = 0; });

    connect(cmdAdd, &ui::CommandButton::Click, this, [this] { cmdAdd_Click(); });
    connect(cmdBack, &ui::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdForward, &ui::CommandButton::Click, this, [this] { cmdForward_Click(); });
    connect(cmdDelete, &ui::CommandButton::Click, this, [this] { cmdDelete_Click(); });
    connect(optRecKeptYes, &ui::OptionButton::Click, this, [this] { optRecKeptYes_Click(); });
    connect(optRecKeptNo, &ui::OptionButton::Click, this, [this] { optRecKeptNo_Click(); });
    connect(cmdCalculateCarAll, &ui::CommandButton::Click, this, [this] { cmdCalculateCarAll_Click(); });
    connect(cmdExtraDetail, &ui::CommandButton::Click, this, [this] { cmdExtraDetail_Click(); });
    connect(cmdOkExtraDetail, &ui::CommandButton::Click, this, [this] { cmdOkExtraDetail_Click(); });
    connect(cmdPrint, &ui::CommandButton::Click, this, [this] { cmdPrint_Click(); });
    connect(cmdPD, &ui::CommandButton::Click, this, [this] { PrintCarByLanguage(1); });
    connect(cmdVR, &ui::CommandButton::Click, this, [this] { PrintCarByLanguage(0); });
    connect(cmdCancel, &ui::CommandButton::Click, this, [this] { Frame4->setVisible(false); });
}

// ------------------------------------------------------------------ the vehicle shown

void frmDeduct::ShowVehicle() {
    showingVehicle_ = true;
    const data::Vehicle v = Shown(); // the fields' handlers store the same values back
    if (v.ta102 == 2) clearBoth(optRecKeptYes, optRecKeptNo);
    if (v.ta102 == 1) optRecKeptYes->setValue(true);
    if (v.ta102 == 0) optRecKeptNo->setValue(true);
    chkIncFuelCost->setValue(v.Car1FC);
    chkMaintenCost->setValue(v.Car1MC);
    dtCarAlStartDate->setValue(v.TASD1);
    dtCarAlEndDate->setValue(v.TAED1);
    numCloseKm->setValue(v.ta105);
    numOpenKm->setValue(v.ta106);
    numBusKm->setValue(v.ta107);
    numFuelOil->setValue(v.ta108);
    numRepairMaint->setValue(v.ta109);
    numInsLicence->setValue(v.ta110);
    numWearTear->setValue(v.ta112);
    numLeasePay->setValue(v.ta113);
    numOtherExp->setValue(v.ta111);
    txtRegNumber->setText(v.RegNumberCar1);
    numVehicleValue->setValue(v.ta103);
    numAllowReceived->setValue(v.ta104);
    txtMakeModel->setText(v.MakeModelCar1);
    txtModel->setText(v.Model);
    txtYearManfact->setText(v.YearManfact);
    if (v.DateAcquiredCar1 >= data::Vehicle::NoDate) dtDateAcquired->setValue(v.DateAcquiredCar1);
    numCostPrice->setValue(v.CostPriceCar1);
    numSellingPrice->setValue(v.SellingPriceCar1);
    if (v.SoldCar1 >= data::Vehicle::NoDate) dtSold->setValue(v.SoldCar1);
    numValYearStart->setValue(v.ValYearStartCar1);
    numOfDays->setValue(v.ta114);
    showingVehicle_ = false;
}

void frmDeduct::SetVehicleCaption() {
    lblVehNumOfNum->setCaption(QStringLiteral("  VEHICLE %1 of %2").arg(P().CarCaptionNo).arg(P().CarMaxNum()));
}

void frmDeduct::kmChanged(bool closing) {
    data::Vehicle& v = Shown();
    (closing ? v.ta105 : v.ta106) = (closing ? numCloseKm : numOpenKm)->Value();
    const double total = numCloseKm->Value() - numOpenKm->Value();
    if (total < 0) return;
    numTotalKm->setValue(total);
    if ((closing ? numCloseKm : numOpenKm)->Value() > 0) enableFuelChecks();
}

void frmDeduct::enableFuelChecks() {
    chkIncFuelCost->setEnabled(true);
    chkMaintenCost->setEnabled(true);
}

void frmDeduct::numBusKm_Change() {
    Shown().ta107 = numBusKm->Value();
    if (numBusKm->Value() > 0) enableFuelChecks();
    // Clearing the business km changes this vehicle's claim only: the claim is worked out
    // again rather than the total of every vehicle being cleared.
    if (numBusKm->Value() == 0 && !showingVehicle_ && !filling_ && P().CarIdx != 0) CarCalc();
}

void frmDeduct::numWearTear_Change() {
    data::Vehicle& v = Shown();
    v.ta112 = numWearTear->Value();
    if (numWearTear->Value() > 0 && v.ta113 > 0) {
        singlePaymentRefused(numWearTear);
    }
}

void frmDeduct::numWearTear_LostFocus() {
    const double value = numWearTear->Value();
    if (value > 0 && numLeasePay->Value() > 0) {
        singlePaymentRefused(numWearTear);
    } else if (value >= 0) {
        Shown().ta112 = value;
    }
}

void frmDeduct::numLeasePay_Change() {
    data::Vehicle& v = Shown();
    v.ta113 = numLeasePay->Value();
    if (v.ta113 > 0 && v.ta112 > 0) {
        singlePaymentRefused(numLeasePay);
    }
}

// ------------------------------------------------------------------ claim period

void frmDeduct::startDateRefused() {
    ui::MsgBox(kStartMessage, ui::vbCritical | ui::vbOKOnly, QStringLiteral("Incorrect Date"));
    if (Visible())
        dtCarAlStartDate->SetFocus();
    else
        Shown().TASD1 = kYearStart;
}

void frmDeduct::endDateRefused(bool outOfRange) {
    if (outOfRange) P().CarEndDateError = 1;
    ui::MsgBox(QStringLiteral("The date entered is not correct please enter a date between ") +
                   dtCarAlStartDate->Text() + QStringLiteral(" and 28/02/2026"),
               ui::vbCritical | ui::vbOKOnly, QStringLiteral("Incorrect Date"));
    if (Visible())
        dtCarAlEndDate->SetFocus();
    else
        Shown().TAED1 = kYearEnd;
}

// ------------------------------------------------------------------ enabling and layout

void frmDeduct::CarFieldsEnable(int enable) {
    if (enable != 0 && enable != 1) return;
    const bool on = enable == 1;
    for (int i : {27, 29, 15, 14, 26, 13, 6, 25, 30, 24, 2, 28, 20, 22}) Label1[i]->setEnabled(on);
    for (QWidget* w : std::initializer_list<QWidget*>{
             numAllowReceived, optRecKeptYes,  optRecKeptNo,   dtCarAlStartDate, dtCarAlEndDate, numCloseKm,
             numOfDays,        numTotalKm,     numBusKm,       numOpenKm,        numFuelOil,     numRepairMaint,
             numInsLicence,    numOtherExp,    numWearTear,    numLeasePay,      txtRegNumber,   numVehicleValue,
             chkIncFuelCost,   chkMaintenCost, numValYearStart})
        w->setEnabled(on);
    for (int i : lblRecordKeptYes.Indices()) lblRecordKeptYes[i]->setEnabled(on);
    for (int i : lblRecordKeptNo.Indices()) lblRecordKeptNo[i]->setEnabled(on);
    for (int i : sidbEdit1.Indices()) sidbEdit1[i]->setEnabled(on);
    for (int i : sidbEdit2.Indices()) sidbEdit2[i]->setEnabled(on);
    for (int i : sidbEdit3.Indices()) sidbEdit3[i]->setEnabled(on);
    for (int i : silgEdit13.Indices()) silgEdit13[i]->setEnabled(on);
    for (int i : Label3.Indices()) Label3[i]->setEnabled(on);
    if (on) CarCostFieldsEnable();
    // The value at year start serves wear and tear, which the deemed cost scale has not.
    if (on && optRecKeptNo->Value())
        for (QWidget* w : {static_cast<QWidget*>(Label1[20]), static_cast<QWidget*>(numValYearStart),
                           static_cast<QWidget*>(Label1[22])})
            w->setEnabled(false);
}

void frmDeduct::CarCostFieldsEnable() {
    const std::initializer_list<QWidget*> costs{numFuelOil,  numRepairMaint, numInsLicence,
                                                numOtherExp, numWearTear,    numLeasePay};
    if (optRecKeptYes->Value()) {
        for (int i : lblRecordKeptYes.Indices()) lblRecordKeptYes[i]->setEnabled(true);
        for (QWidget* w : {static_cast<QWidget*>(numAllowReceived), static_cast<QWidget*>(numOpenKm),
                           static_cast<QWidget*>(numBusKm)})
            w->setEnabled(true);
        for (QWidget* w : costs) w->setEnabled(true);
    } else if (optRecKeptNo->Value()) {
        for (QWidget* w : {static_cast<QWidget*>(numAllowReceived), static_cast<QWidget*>(numCloseKm),
                           static_cast<QWidget*>(numOpenKm), static_cast<QWidget*>(numBusKm)})
            w->setEnabled(true);
        for (int i : lblRecordKeptYes.Indices()) lblRecordKeptYes[i]->setEnabled(false);
        for (QWidget* w : costs) w->setEnabled(false);
    }
}

void frmDeduct::CarRecKeptLayout() {
    bool deemed;
    if (optRecKeptNo->Value())
        deemed = true;
    else if (optRecKeptYes->Value())
        deemed = false;
    else
        return;
    for (int i : lblRecordKeptNo.Indices()) lblRecordKeptNo[i]->setVisible(deemed);
    for (int i : sidbEdit1.Indices()) sidbEdit1[i]->setVisible(deemed);
    for (int i : sidbEdit3.Indices()) sidbEdit3[i]->setVisible(deemed);
    for (int i : silgEdit13.Indices()) silgEdit13[i]->setVisible(deemed);
    for (int i : Line2.Indices()) Line2[i]->setVisible(deemed);
    for (int i : Line3.Indices()) Line3[i]->setVisible(!deemed);
    for (int i : Label3.Indices()) Label3[i]->setVisible(!deemed);
    for (int i : sidbEdit2.Indices()) sidbEdit2[i]->setVisible(!deemed);
    lblLeaseNote->setVisible(!deemed);
    Label1[20]->setEnabled(!deemed);
    numValYearStart->setEnabled(!deemed);
    Label1[22]->setEnabled(!deemed);
}

void frmDeduct::vehicleButtons(bool back, bool forward, bool add, bool del, bool calc, bool extra, bool print) {
    cmdBack->setEnabled(back);
    cmdForward->setEnabled(forward);
    cmdAdd->setEnabled(add);
    cmdDelete->setEnabled(del);
    cmdCalculateCarAll->setEnabled(calc);
    cmdExtraDetail->setEnabled(extra);
    cmdPrint->setEnabled(print);
}

// ------------------------------------------------------------------ the working

void frmDeduct::CarCalc() {
    data::Person& p = P();
    individual::CarCalc();
    if (p.CarMaxNum() == 0) return; // the totals' fields keep what they showed
    ShowWorking();
    numOfDays->setValue(Shown().ta114);
    num4014TravelAllowance->setValue(p.ded8);
    num4015TravelComInc->setValue(p.TravelComInc4015);
}

void frmDeduct::ShowWorking() {
    const data::Person& p = P();
    const data::Vehicle& v = Shown();
    lblLeaseNote->setCaption(p.CarIdx == 0 ? QString() : LeasePaymentsNote(v, ResultAt(p, p.CarIdx)));
    if (p.CarIdx == 0 || v.ta102 == 2) return; // no choice made: the fields keep what they show
    const data::VehicleResult r = ResultAt(p, p.CarIdx);
    auto zeroDeemed = [&] {
        for (int i : sidbEdit3.Indices()) sidbEdit3[i]->setValue(0);
        for (int i : silgEdit13.Indices()) silgEdit13[i]->setValue(0);
        for (int i : sidbEdit1.Indices()) sidbEdit1[i]->setValue(0);
    };
    if (v.ta114 == 0) {
        zeroDeemed();
        return;
    }
    const double kept[7] = {r.CarBusKm,      r.CarPrivateKm,   r.CarTotalKm,    r.CarActualCosts,
                            r.CarPrivateUse, r.CarTADeduction, r.CarTADeduction};
    for (int i = 0; i < 7; ++i) sidbEdit2[i]->setValue(kept[i]);
    sidbEdit3[0]->setValue(r.CarBusKm);
    sidbEdit3[1]->setValue(r.CarPrivateKm);
    sidbEdit3[2]->setValue(r.CarTotalKm);
    sidbEdit3[4]->setValue(r.CarTotalKm);
    const bool nothing = v.ta105 == 0 && v.ta103 == 0 && v.ta104 == 0;
    sidbEdit3[3]->setValue(nothing ? 0 : r.CarFixedCost);
    silgEdit13[4]->setValue(nothing ? 0 : v.ta114);
    silgEdit13[6]->setValue(nothing ? 0 : 365);
    const double perKm[5] = {r.CarFixedCostPerKm, r.CarFuelCostPerKm, r.CarMaintCostPerKm, r.CarRatePerKm,
                             r.CarTADeduction};
    for (int i = 0; i < 5; ++i) sidbEdit1[i]->setValue(perKm[i]);
}

// ------------------------------------------------------------------ activation

void frmDeduct::FillVehiclePanel() {
    data::Person& p = P();
    const int n = p.CarMaxNum();
    if (n >= 1) {
        p.CarIdx = 1;
        ShowVehicle();
        if (Shown().ta102 < 2) CarFieldsEnable(1);
        if (n == 1) {
            cmdBack->setEnabled(false);
            cmdForward->setEnabled(false);
        } else {
            cmdBack->setEnabled(true);
            cmdForward->setEnabled(true);
        }
        Label1[27]->setEnabled(true);
        numAllowReceived->setEnabled(true);
        for (ui::CommandButton* b : {cmdCalculateCarAll, cmdExtraDetail, cmdDelete, cmdPrint}) b->setEnabled(true);
        CarCostFieldsEnable();
        CarRecKeptLayout();
        CarCalc();
        p.CarCaptionNo = 1;
    } else {
        p.CarCaptionNo = 0;
        p.CarIdx = 0;
        data::Vehicle& blank = p.BlankVehicle;
        blank.TASD1 = kYearStart;
        blank.TAED1 = kYearEnd;
        blank.DateAcquiredCar1 = blank.SoldCar1 = data::Vehicle::NoDate;
        blank.ta102 = 0;
        ShowVehicle();
        // Every input stays disabled until a vehicle is added: the distance inputs that
        // the deemed-cost choice opens are not opened for the blank record.
        CarFieldsEnable(0);
        CarRecKeptLayout();
        CarCalc();
    }
    SetVehicleCaption();
}

// ------------------------------------------------------------------ navigation

void frmDeduct::cmdAdd_Click() {
    if (!vehiclePager_.Leaves([this] { cmdAdd_Click(); })) return;
    data::Person& p = P();
    if (p.CarIdx != 0 && Shown().ta102 == 2) return; // choose the method of the one shown first
    engine::CalcAssessment();
    for (int i : sidbEdit2.Indices()) sidbEdit2[i]->setValue(0);
    for (int i : sidbEdit3.Indices()) sidbEdit3[i]->setValue(0);
    CarFieldsEnable(0);
    for (QWidget* w : std::initializer_list<QWidget*>{lblRecKept, optRecKeptYes, optRecKeptNo, cmdAdd, cmdDelete})
        w->setEnabled(true);
    const int idx = AddVehicle(p);
    if (idx == 0) return; // the claim is full
    p.CarIdx = static_cast<int16_t>(idx);
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);
    ShowVehicle();
    p.CarCaptionNo = p.CarIdx;
    SetVehicleCaption();
    CarCalc();
    for (QWidget* w : std::initializer_list<QWidget*>{lblRecKept, optRecKeptYes, optRecKeptNo}) w->setEnabled(true);
    optRecKeptNo_Click();
    engine::CalcAssessment();
    ui::RecordPager::FocusFirstField(numAllowReceived);
}

void frmDeduct::cmdBack_Click() { stepTo(false); }
void frmDeduct::cmdForward_Click() { stepTo(true); }

void frmDeduct::stepTo(bool forward) {
    if (!vehiclePager_.Leaves([this, forward] { stepTo(forward); })) return;
    data::Person& p = P();
    CarCalc();
    p.CarIdx = p.CarCaptionNo;
    const int n = p.CarMaxNum();
    if (n > 0) {
        int idx = p.CarIdx;
        if (forward)
            idx = idx >= n ? 1 : idx + 1;
        else
            idx = idx <= 1 ? n : idx - 1;
        p.CarIdx = static_cast<int16_t>(idx);
        ShowVehicle();
        p.CarCaptionNo = p.CarIdx;
    }
    const bool noChoice = Shown().ta102 == 2;
    const bool several = n > 1;
    CarFieldsEnable(noChoice ? 0 : 1);
    if (!noChoice || several) {
        cmdBack->setEnabled(several);
        cmdForward->setEnabled(several);
    }
    cmdAdd->setEnabled(true);
    if (!noChoice || several) cmdDelete->setEnabled(true);
    if (forward) {
        const bool all = !(noChoice && !several);
        for (ui::CommandButton* b : {cmdCalculateCarAll, cmdExtraDetail, cmdPrint}) b->setEnabled(all);
    } else {
        Label1[27]->setEnabled(true);
        numAllowReceived->setEnabled(true);
    }
    SetVehicleCaption();
    CarCalc();
}

void frmDeduct::cmdDelete_Click() {
    if (!vehiclePager_.Leaves([this] { cmdDelete_Click(); })) return;
    data::Person& p = P();
    if (p.CarMaxNum() == 0 || p.CarIdx == 0) return; // nothing to delete
    if (!ConfirmVehicleDelete(QStringLiteral("the vehicle"), VehicleAt(p, p.CarIdx).RegNumberCar1, p.CarIdx,
                              p.CarMaxNum()))
        return;
    for (int i : sidbEdit2.Indices()) sidbEdit2[i]->setValue(0);
    for (int i : sidbEdit3.Indices()) sidbEdit3[i]->setValue(0);
    const int deleted = p.CarIdx;
    DeleteVehicle(p, p.CarIdx);
    // Its neighbour shown: the vehicle before it, or the next when the first went.
    p.CarCaptionNo = p.CarIdx = static_cast<int16_t>(ui::RecordPager::NeighbourOf(deleted, p.CarMaxNum()));
    SetVehicleCaption();
    if (p.CarMaxNum() > 0) {
        ShowVehicle();
    } else {
        cmdDelete->setEnabled(false);
        p.CarCaptionNo = 0;
        p.CarIdx = 0;
        ShowVehicle(); // the blank record with no method: both options cleared
        CarFieldsEnable(0);
        for (ui::CommandButton* b : {cmdCalculateCarAll, cmdExtraDetail, cmdPrint}) b->setEnabled(false);
        cmdAdd->setEnabled(true);
    }
    if (p.CarMaxNum() <= 1) {
        cmdBack->setEnabled(false);
        cmdForward->setEnabled(false);
    }
    CarCalc();
    SetVehicleCaption();
    engine::CalcAssessment();
}

void frmDeduct::optRecKeptYes_Click() {
    Shown().ta102 = 1;
    CarRecKeptLayout();
    CarCostFieldsEnable();
    CarFieldsEnable(1);
    if (P().CarMaxNum() <= 1)
        vehicleButtons(false, false, true, cmdDelete->isEnabled(), true, true, true);
    else
        vehicleButtons(true, true, true, true, true, true, true);
    CarCostFieldsEnable();
}

void frmDeduct::optRecKeptNo_Click() {
    Shown().ta102 = 0;
    enableFuelChecks();
    CarRecKeptLayout();
    CarCostFieldsEnable();
    CarFieldsEnable(1);
    if (P().CarMaxNum() < 1)
        vehicleButtons(false, false, true, cmdDelete->isEnabled(), false, false, false);
    else
        vehicleButtons(true, true, true, true, true, true, true);
    CarCostFieldsEnable();
}

void frmDeduct::cmdCalculateCarAll_Click() {
    if (numAllowReceived->Value() == 0) {
        // Without an allowance only actual costs can be claimed: the cost inputs open.
        optRecKeptYes->setValue(true);
        optRecKeptYes_Click();
    }
    CarCalc();
    // The claim changes the taxable income, and with it what the other pages show.
    showAssessedFigures();
}

void frmDeduct::cmdExtraDetail_Click() {
    // The print choices close, as Cancel closes them: the extra detail is typed with no
    // other panel left open beneath it, whose choices a key would reach unseen.
    Frame4->setVisible(false);
    fraExtraDetail->setTop(960);
    fraExtraDetail->setVisible(true);
    fraExtraDetail->raise();
    vehicleButtons(false, false, false, false, false, false, false);
}

void frmDeduct::cmdOkExtraDetail_Click() {
    fraExtraDetail->setVisible(false);
    if (P().CarMaxNum() <= 1)
        vehicleButtons(false, false, true, true, true, true, true);
    else
        vehicleButtons(true, true, true, true, true, true, true);
}

// ------------------------------------------------------------------ printout

void frmDeduct::cmdPrint_Click() {
    const data::Person& p = P();
    // A vehicle without a claim method has nothing to print.
    if (EffectiveClaimMethod(Shown()) == ClaimMethod::None) return;
    if (Shown().ta107 == 0 && p.ded8 == 0 && p.TravelComInc4015 == 0) return;
    CarCalc();
    Frame4->setTop(1440);
    Frame4->setVisible(true);
    Frame4->raise();
    cmdPD->SetFocus();
}

void frmDeduct::PrintCarByLanguage(int destination) {
    auto& print = data::CD().print;
    print.PrintDestination = static_cast<int16_t>(destination);
    if (Option1->Value()) {
        ui::Hourglass();
        print.PrintLanguage = 0;
        PrintCarAll();
    } else if (Option2->Value()) {
        ui::Hourglass();
        print.PrintLanguage = 1;
        PrintCarAll();
    }
    ui::NormalPointer();
    Frame4->setVisible(false);
}

void frmDeduct::PrintCarAll() { individual::PrintCarAll(); }

} // namespace individual
