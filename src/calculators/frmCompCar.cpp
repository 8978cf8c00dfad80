#include "calculators/frmCompCar.h"

#include <limits>

#include "calculators/fringe/fringe_print.h"
#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "platform/report/Catalogue.h"
#include "platform/ui/HelpHook.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"

namespace calculators {

namespace {

using data::P;

constexpr double kYearStart = 45717; // 1 March 2025
constexpr double kYearEnd = 46081;   // 28 February 2026

const char* const kInfoTitles[5] = {
    "Full Use Of Company Car: Logbook",
    "Full Use Of Company Car: Code 3802",
    "Full Use Of Company Car: Import Code 3802",
    "Full Use Of Company Car: SARS or Kelvor Calc",
    "Full Use Of Company Car: Local Bank Investments",
};

const char* const kInfoTexts[5] = {
    "You must have kept a logbook detailing business and private mileage before any claim will be entertained. "
    "No logbook means no claim!  SARS needs you to record the start and end mileage every day that you use the "
    "car, who you went to see on business and the mileage.  This may sound like a huge hassle but everyone has a "
    "cell phone with a built-in voice recorder.  When you get into the car simply speak the odometer reading into "
    "the recorder, who you are visiting and why.  This saves the hassle of trying to find a pen to write all this "
    "down in the car.  Speak the odometer reading, and client details, into the recorder when driving from one "
    "client to another and again when you get back home.  It will take you, or your secretary, less than 2 minutes "
    "to listen to the recorder and write down the info in a paper logbook or enter the figures into a spreadsheet "
    "every day.  Problem solved!",
    "The code 3802 fringe benefit amount on the IRP5 is calculated as 3.5% per month of the car cost (3.25% is used "
    "if the car has a maintenance plan).  On a car costing R300,000 the fringe benefit amount using 3.5% is "
    "R10,500 of which 80% (R8,400) will be added to the employee's salary, as a fringe benefit, for tax.  This "
    "fringe benefit works out to R126,000 a year and 80% of that is R100,800.  Now SARS says that the full amount "
    "of R126,000 must be entered on the IRP5 as code 3802 and this full R126,000 will be added to income on the "
    "assessment.  If mileage figures at tax assessment time show that the employee did 20% of total mileage on "
    "business and 80% as private distance then the taxpayer should receive a deduction against taxable income of "
    "20% of the code 3802 amount of R126,000.  This will mean that the amount actually added to taxable income is "
    "R100,800.  As the taxpayer did 80% of the mileage in the company car for private mileage it is only right "
    "that he be taxed on 80% of the fringe benefit amount.  This is using a simple case but things change when the "
    "car is used for a partial period of the year and when business/private mileage figures do not work out to be "
    "split 20% and 80%.  Kelvor will work out a 'true inclusion amount' which is the code 3802 fringe benefit "
    "amount which should have been levied and Kelvor will compare this true inclusion amount with the actual code "
    "3802 amount levied.  The difference should be used to adjust the taxable income up or down.  This is the "
    "method laid down by Treasury when this system was introduced and it seems to be the only way to work out this "
    "correctly.\r\n\r\n"
    "SARS have taken a short cut to calculate this claim.  SARS simply multiply the fringe benefit amount for this "
    "car by the business distance over the total distance.  This is a simple way of calculating a claim but it "
    "ignores, even the most obvious, cases where the code 3802 fringe benefit amount was hopeless incorrectly "
    "calculated.  Even if an employee was given car costing R1m and the code 3802 fringe benefit amount was R1,000 "
    "for the whole tax year the taxpayer would still receive a claim from SARS.  SARS have told me that cases like "
    "this will be picked up during an audit but we have heard of cases where claims like this came through an "
    "audit undetected.  Apparently SARS also have a big problem verifying the cost of a company car with "
    "employers.  The cars are often bought in batches with special deals attached and, a year or two later when "
    "the tax assessment is processed, the car has been written off the books or transferred/sold and records of "
    "costs are apparently hard to find.  Be aware that a special dispensation exists for companies like car "
    "dealerships where employees have their company cars changed frequently.  SARS says that all employees using "
    "company cars will have the same fringe benefit amount levied.  The code 3802 amount is worked out using the "
    "average cost of all the cars available to be used as company cars.\r\n\r\n"
    "If an employer hires a car from a car-hire company such as Avis then the fringe benefit amount on the IRP5 "
    "will be code 3816 in what SARS calls an operating lease.  In a case like this, no car value is entered, SARS's "
    "claim is calculated as normal but Kelvor cannot work out a claim with no car value so Kelvor will use SARS's "
    "claim amount as Kelvor's result for the claim.  Where one car was owned and another one leased, Kelvor "
    "gives the owned car the code 3802 amount and the leased car the code 3816 amount of the IRP5's.  In the case "
    "of multiple cars where the cars came from different employers you cannot ask Kelvor to automatically split "
    "the code 3802 amount on the IRP5 for you.  You must switch off this feature and enter the fringe benefit "
    "amounts for each car here yourself.",
    "You may select to import the code 3802 amount from the IRP5 screen to be used here or de-select the import "
    "option and change the code 3802 amount to see the difference in 'what if' scenarios.  In the case of multiple "
    "company cars used, Kelvor will split the code 3802 fringe benefit amount amongst the cars used according to "
    "each car's value for its months of use, a part of a month by its days.  Cars under an operating lease "
    "(code 3816) share the code 3816 amount by their days of use.  If some of the cars came from different "
    "employers then you cannot ask Kelvor to work out the splits for you.  You must switch off the "
    "'Auto-calculate f/benefit splits' and enter the fringe benefit amounts from the IRP5's here yourself.",
    "Kelvor will default to using SARS's calculation for the claim.  You can select to use Kelvor's calculation of "
    "the claim to see the difference in the tax assessment calculation.",
    "If the employee paid the fuel for the company car then enter the actual expense here (it goes to the return) "
    "or ask Kelvor to use SARS's table for fuel costs.  Either way the fuel claim is the private distance at "
    "SARS's fuel rate per km for the car's value, whatever the fuel cost: the Act allows no more and no less for "
    "fuel.  The claim is allowed only if the employee paid all the fuel for private use: enter any private fuel "
    "the employer paid back under 'Private fuel refunded by employer' and no fuel claim is made.  Fuel paid back "
    "for business travel only is not entered there.",
};

ui::DateEdit* AddDate(QWidget* parent, const QString& name, int left, int top) {
    auto* d = new ui::DateEdit(parent);
    d->setObjectName(name);
    d->Move(left, top, 1500, 315);
    d->setLowerLimit(kYearStart);
    d->setUpperLimit(kYearEnd);
    return d;
}

} // namespace

frmCompCar::frmCompCar() {
    setObjectName(QStringLiteral("frmCompCar"));
    setCaption(QStringLiteral("Full use of Company Car"));
    // The total of code 3802 is the certificates' for all the cars, not one car's: a refused
    // entry there does not hold the cars' paging.
    pager_ = ui::RecordPager(this, [this](const QWidget* w) { return w != numActual3802; });
    setClientSize(11520, 8220);
    auto track = [this](QWidget* w) {
        all_.push_back(w);
        return w;
    };
    auto label = [&](const QString& caption, int left, int top, int width) {
        ui::Label* l = AddLabel(this, caption, left, top, width);
        track(l);
        return l;
    };
    auto integer = [&](const char* name, int left, int top, bool result = false) {
        ui::IntegerEdit* e = AddInteger(this, QString::fromLatin1(name), left, top, 1500, QStringLiteral("### ### ##0"),
                                        result ? -1e12 : 0, 1e12, result);
        track(e);
        return e;
    };
    auto text = [&](const char* name, int top, int maxLength) {
        ui::TextBox* t = AddText(this, QString::fromLatin1(name), 3120, top, 2000, maxLength);
        track(t);
        return t;
    };

    // ---- Left column: the car, its period of use and its distances.
    int top = 120;
    const int step = 375;
    lblRegNumber = label(QStringLiteral("Vehicle registration number"), 120, top, 2900);
    lblRegNumber->setObjectName(QStringLiteral("Label1(6)"));
    txtCCRegNumber = text("txtCCRegNumber", top, 10);
    top += step;
    label(QStringLiteral("Car Make"), 120, top, 2900);
    txtCCMake = text("txtCCMake", top, 25);
    top += step;
    label(QStringLiteral("Car Model"), 120, top, 2900);
    txtCCModel = text("txtCCModel", top, 25);
    top += step;
    label(QStringLiteral("Year of manufacture"), 120, top, 2900);
    // The stored column holds 20 characters.
    txtYearOfManfact = text("txtYearOfManfact", top, 20);
    top += step;
    label(QStringLiteral("Price of vehicle (incl VAT)"), 120, top, 2900);
    numCCPrice = integer("numCCPrice", 3120, top);
    top += step;
    chkMaintIncluded =
        AddCheck(this, QStringLiteral("chkMaintIncluded"), QStringLiteral("Maint. plan included?   "), 120, top, 3000);
    track(chkMaintIncluded);
    lblOperatingLease = AddLabel(this, QStringLiteral("Operating lease"), 3120, top, 1800);
    lblOperatingLease->setObjectName(QStringLiteral("lblOperatingLease"));
    lblOperatingLease->hide();
    top += step;
    label(QStringLiteral("Start date "), 120, top, 2900);
    dtCCStartDate = AddDate(this, QStringLiteral("dtCCStartDate"), 3120, top);
    track(dtCCStartDate);
    top += step;
    label(QStringLiteral("End date"), 120, top, 2900);
    dtCCEndDate = AddDate(this, QStringLiteral("dtCCEndDate"), 3120, top);
    track(dtCCEndDate);
    top += step;
    label(QStringLiteral("No of days "), 120, top, 2900);
    numCCMonths = integer("numCCMonths", 3120, top, true);
    top += step;
    chkBussMilage = AddCheck(this, QStringLiteral("chkBussMilage"),
                             QStringLiteral("Did you keep a log book detailing business mileage?"), 120, top, 5000);
    track(chkBussMilage);
    top += step;
    const std::pair<const char*, ui::IntegerEdit**> distances[] = {
        {"Start mileage", &numStartMileage},       {"End mileage", &numEndMileage},
        {"Total distance", &numTotalDistance},     {"Business distance", &numBusDistance},
        {"Private distance", &numPrivateDistance},
    };
    const char* distanceNames[] = {"numStartMileage", "numEndMileage", "numTotalDistance", "numBusDistance",
                                   "numPrivateDistance"};
    for (int i = 0; i < 5; ++i) {
        label(QString::fromLatin1(distances[i].first), 120, top, 2900);
        *distances[i].second = integer(distanceNames[i], 3120, top, i == 4);
        label(QStringLiteral("kms"), 4680, top, 400);
        top += step;
    }
    label(QStringLiteral("True inclusion amount"), 120, top, 2900);
    numTrueInclusion = integer("numTrueInclusion", 3120, top, true);

    // ---- Right column: running costs, the code 3802 amount and the results.
    top = 120;
    const int lx = 5400, fx = 9480;
    auto right = [&](const QString& caption, const char* name, bool result = false) {
        label(caption, lx, top, 4000);
        ui::IntegerEdit* e = integer(name, fx, top, result);
        top += step;
        return e;
    };
    numActualExpEmployee = right(QStringLiteral("Actual fuel expenses paid by the employee"), "numActualExpEmployee");
    chkSARSTable = AddCheck(this, QStringLiteral("chkSARSTable"), QStringLiteral("Or use SARS's cents/km fuel table? "),
                            lx, top, 4000);
    track(chkSARSTable);
    top += step;
    numFuelComponent = right(QStringLiteral("Fuel component"), "numFuelComponent", true);
    numFuelReimbEmployer = right(QStringLiteral("Private fuel refunded by employer"), "numFuelReimbEmployer");
    numFuelClaim = right(QStringLiteral("Fuel claim (adjusted for mileage)"), "numFuelClaim", true);
    numEmpPaidInsurance = right(QStringLiteral("Employee paid ALL insurance costs"), "numEmpPaidInsurance");
    numEmpPaidLicence = right(QStringLiteral("Employee paid ALL licensing fees"), "numEmpPaidLicence");
    numEmpPaidMaintenance = right(QStringLiteral("Employee paid ALL maintenance costs"), "numEmpPaidMaintenance");
    numTotAddExpense =
        right(QStringLiteral("Total additional expenses (adjusted for mileage)"), "numTotAddExpense", true);
    numActual3802 = right(QStringLiteral("Total code 3802,3816 f/bens. on IRP5's"), "numActual3802");
    chkImport3802 =
        AddCheck(this, QStringLiteral("chkImport3802"), QStringLiteral("Import from Income screen "), lx, top, 2700);
    track(chkImport3802);
    chkAutoCalc3802 = AddCheck(this, QStringLiteral("chkAutoCalc3802"),
                               QStringLiteral("Auto-calculate f/benefit splits"), 8160, top, 2900);
    track(chkAutoCalc3802);
    chkAutoCalc3802->setValue(1);
    chkAutoCalc3802->hide();
    top += step;
    numFB3802ThisCar = right(QStringLiteral("Code 3802,3816 f/benefit for this car\t"), "numFB3802ThisCar");
    numTrueInclusion_1 = right(QStringLiteral("True inclusion amount"), "numTrueInclusion_1", true);
    numFuelExp = right(QStringLiteral("Less fuel && expenses"), "numFuelExp", true);
    numAdjustTaxableInc = right(QStringLiteral("Adjustment to taxable income"), "numAdjustTaxableInc", true);
    numAdjustTaxableIncSARS = right(QStringLiteral("SARS's deduction claim"), "numAdjustTaxableIncSARS", true);
    numTotAdjustTaxableInc =
        right(QStringLiteral("Total Adjustment to taxable income"), "numTotAdjustTaxableInc", true);
    numTotAdjustTaxableIncSARS =
        right(QStringLiteral("SARS's total deduction claim"), "numTotAdjustTaxableIncSARS", true);
    for (int i = 0; i < 2; ++i) {
        optUseSARS[static_cast<size_t>(i)] = new ui::OptionButton(this);
        optUseSARS[static_cast<size_t>(i)]->setObjectName(QStringLiteral("optUseSARS(%1)").arg(i));
        optUseSARS[static_cast<size_t>(i)]->setCaption(i == 0 ? QStringLiteral("Use Kelvor's results?  ")
                                                              : QStringLiteral("Use SARS's results?"));
        optUseSARS[static_cast<size_t>(i)]->Move(lx + i * 2900, top, 2800, 285);
        track(optUseSARS[static_cast<size_t>(i)]);
    }
    optUseSARS[1]->setValue(true);

    // Information buttons beside the topics they explain.
    const int infoTops[5] = {chkBussMilage->Top(), numActual3802->Top(), chkImport3802->Top(), optUseSARS[0]->Top(),
                             numActualExpEmployee->Top()};
    const int infoLefts[5] = {5100 - 300, fx + 1560, 8160 - 330, lx - 330, fx + 1560};
    for (int i = 0; i < 5; ++i) {
        cmdInfo[static_cast<size_t>(i)] = AddButton(this, QStringLiteral("cmdInfo(%1)").arg(i), QStringLiteral("?"),
                                                    infoLefts[i], infoTops[i], 285, 285);
        track(cmdInfo[static_cast<size_t>(i)]);
        connect(cmdInfo[static_cast<size_t>(i)], &ui::CommandButton::Click, this, [this, i] { cmdInfo_Click(i); });
    }

    // ---- The button row.
    const int by = 7680;
    const std::pair<const char*, const char*> buttons[7] = {
        {"cmdOk", "&Ok"},           {"cmdBack", "&Back"},           {"cmdAdd", "&Add"},     {"cmdDelete", "&Delete"},
        {"cmdForward", "&Forward"}, {"cmdCalculate", "&Calculate"}, {"cmdPrint", "&Print"},
    };
    ui::CommandButton** buttonSlots[7] = {&cmdOk, &cmdBack, &cmdAdd, &cmdDelete, &cmdForward, &cmdCalculate, &cmdPrint};
    for (int i = 0; i < 7; ++i) {
        *buttonSlots[i] = AddButton(this, QString::fromLatin1(buttons[i].first), QString::fromLatin1(buttons[i].second),
                                    120 + i * 1320, by, 1215);
        track(*buttonSlots[i]);
    }
    cmdHelp = AddButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"), 120 + 7 * 1320 + 480, by, 1215);
    track(cmdHelp);

    // ---- The information panel and the print frame (over the fields when shown).
    fraInfo = new ui::Frame(this);
    fraInfo->setObjectName(QStringLiteral("fraInfo"));
    fraInfo->Move(1200, 960, 8760, 2445);
    lblInfo = AddLabel(fraInfo, QString(), 120, 120, 8400);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    txtInfo = new ui::MultiLineTextBox(fraInfo);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setReadOnly(true);
    txtInfo->Move(120, 420, 8520, 1515);
    cmdOKInfo = AddButton(fraInfo, QStringLiteral("cmdOKInfo"), QStringLiteral("&OK"), 3840, 2025);
    fraInfo->hide();

    CalcPrintPanel::Options options;
    options.frameName = QStringLiteral("Frame1");
    options.cancelName = QStringLiteral("cmdCancel");
    options.cancelCaption = QStringLiteral("&Cancel");
    options.languages = true;
    Frame1 = new CalcPrintPanel(this, options);

    // ---- Design state: only Add, Help and the print buttons usable.
    setAll(false);
    enable({cmdAdd, cmdHelp}, true);

    // ---- Every edit goes straight into the car on screen.
    auto storeText = [this](ui::TextBox* t, QString data::CompanyCar::*m) {
        StoreOnChange(t, [this, m](const QString& v) { current().*m = v; });
    };
    storeText(txtCCMake, &data::CompanyCar::CCMake);
    storeText(txtCCModel, &data::CompanyCar::CCModel);
    storeText(txtYearOfManfact, &data::CompanyCar::YearOfManfact);
    StoreOnChange(txtCCRegNumber, [this](const QString& v) {
        current().CCRegNumber = v;
        registrationChanged();
    });
    const std::pair<ui::IntegerEdit*, double data::CompanyCar::*> numbers[] = {
        {numCCPrice, &data::CompanyCar::CCPrice},
        {numStartMileage, &data::CompanyCar::StartMileage},
        {numEndMileage, &data::CompanyCar::EndMileage},
        {numTotalDistance, &data::CompanyCar::TotalDistance},
        {numBusDistance, &data::CompanyCar::BusDistance},
        {numActualExpEmployee, &data::CompanyCar::ActualExpEmployee},
        {numFuelReimbEmployer, &data::CompanyCar::FuelReimbEmployer},
        {numEmpPaidInsurance, &data::CompanyCar::EmpPaidInsurance},
        {numEmpPaidLicence, &data::CompanyCar::EmpPaidLicence},
        {numEmpPaidMaintenance, &data::CompanyCar::EmpPaidMaintenance},
        {numFB3802ThisCar, &data::CompanyCar::FB3802ThisCar},
    };
    for (const auto& [field, member] : numbers) {
        auto m = member;
        StoreOnChange(field, [this, m](double v) { current().*m = v; });
    }
    StoreOnChange(numActual3802, [](double v) { P().Actual3802 = v; });
    connect(dtCCStartDate, &ui::LineBase::Change, this,
            [this] { current().CCStartDate = std::floor(dtCCStartDate->Value()); });
    connect(dtCCEndDate, &ui::LineBase::Change, this,
            [this] { current().CCEndDate = std::floor(dtCCEndDate->Value()); });

    // ---- Check boxes and options.
    auto flag = [this](ui::CheckBox* c, int16_t data::CompanyCar::*m) {
        connect(c, &ui::CheckBox::Click, this, [this, c, m] { current().*m = c->Value() == 1 ? 1 : 0; });
    };
    flag(chkMaintIncluded, &data::CompanyCar::MaintIncluded);
    flag(chkBussMilage, &data::CompanyCar::BussMilage);
    connect(chkSARSTable, &ui::CheckBox::Click, this, [this] {
        if (chkSARSTable->Value() == 1) {
            current().SARSTable = 1;
            numActualExpEmployee->setValue(0);
        } else {
            current().SARSTable = 0;
            numFuelComponent->setValue(0);
        }
    });
    connect(chkImport3802, &ui::CheckBox::Click, this, [this] {
        data::Person& p = P();
        if (chkImport3802->Value() == 1) {
            p.Import3802 = 1;
            numActual3802->setEnabled(false);
            numActual3802->setValue(p.IRP5Total3802); // the certificates' total, nil included
        } else {
            p.Import3802 = 0;
            numActual3802->setEnabled(true);
        }
    });
    connect(chkAutoCalc3802, &ui::CheckBox::Click, this, [this] {
        data::Person& p = P();
        if (chkAutoCalc3802->Value() == 1) {
            p.AutoCalc3802 = 1;
            numFB3802ThisCar->setEnabled(false);
            if (p.IRP5Total3802 > 0) p.Actual3802 = p.IRP5Total3802;
        } else {
            p.AutoCalc3802 = 0;
            numFB3802ThisCar->setEnabled(true);
        }
    });
    for (int i = 0; i < 2; ++i)
        connect(optUseSARS[static_cast<size_t>(i)], &ui::OptionButton::Click, this, [this, i] {
            P().AdjustTaxableInc = static_cast<int16_t>(i);
            Calculate();
        });

    // ---- Dates: each limits the other while it is being typed.
    connect(dtCCStartDate, &ui::LineBase::GotFocus, this,
            [this] { dtCCStartDate->setUpperLimit(dtCCEndDate->Value()); });
    connect(dtCCEndDate, &ui::LineBase::GotFocus, this, [this] { dtCCEndDate->setLowerLimit(dtCCStartDate->Value()); });
    connect(dtCCEndDate, &ui::LineBase::LostFocus, this, [] { P().CCDateError = 0; });
    connect(dtCCStartDate, &ui::DateEdit::InvalidDate, this, [this] { dateError(false, false); });
    connect(dtCCStartDate, &ui::DateEdit::OutOfRange, this, [this] { dateError(false, true); });
    connect(dtCCEndDate, &ui::DateEdit::InvalidDate, this, [this] { dateError(true, false); });
    connect(dtCCEndDate, &ui::DateEdit::OutOfRange, this, [this] { dateError(true, true); });

    // ---- Buttons.
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(cmdBack, &ui::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdForward, &ui::CommandButton::Click, this, [this] { cmdForward_Click(); });
    connect(cmdAdd, &ui::CommandButton::Click, this, [this] { cmdAdd_Click(); });
    connect(cmdDelete, &ui::CommandButton::Click, this, [this] { cmdDelete_Click(); });
    connect(cmdCalculate, &ui::CommandButton::Click, this, [this] {
        askCertificatesTotal();
        Calculate();
        const QString warning = fringe::LogbookWithoutDistanceMessage(P(), last_);
        if (!warning.isEmpty()) ui::MsgBox(warning, ui::vbExclamation, QStringLiteral("No total distance"));
    });
    connect(cmdHelp, &ui::CommandButton::Click, this, [this] { ui::OpenHelp(objectName()); });
    connect(cmdOKInfo, &ui::CommandButton::Click, this, [this] { fraInfo->hide(); });
    connect(cmdPrint, &ui::CommandButton::Click, this, [this] {
        Calculate();
        Frame1->Open(2355);
    });
    ConnectPrintPanel(this, Frame1, [this] { CompCarPrint(); });
}

data::CompanyCar& frmCompCar::current() {
    data::Person& p = P();
    const int c = p.CMVCurrent;
    if (c < 0 || c > p.CMVMaxNum()) return p.CompanyCars[0];
    return p.CompanyCars[static_cast<size_t>(c)];
}

void frmCompCar::setAll(bool enabled) {
    for (QWidget* w : all_) w->setEnabled(enabled);
}

void frmCompCar::enable(std::initializer_list<QWidget*> controls, bool on) {
    for (QWidget* w : controls) w->setEnabled(on);
}

void frmCompCar::updateCaption() {
    const data::Person& p = P();
    ui::Form::setCaption(QStringLiteral("Full use of Company Car : ") + QStringLiteral(" Vehicle number ") +
                         QString::number(p.CMVCaptionNo) + QStringLiteral(" of ") + QString::number(p.CMVMaxNum()));
}

void frmCompCar::showCar(int k) {
    data::Person& p = P();
    data::CompanyCar car = p.CompanyCars[static_cast<size_t>(std::clamp(k, 0, static_cast<int>(p.CMVMaxNum())))];
    txtCCRegNumber->setText(car.CCRegNumber);
    txtCCMake->setText(car.CCMake);
    txtCCModel->setText(car.CCModel);
    numCCPrice->setValue(car.CCPrice);
    chkMaintIncluded->setValue(car.MaintIncluded == 1 ? 1 : 0);
    numEndMileage->setValue(car.EndMileage);
    numStartMileage->setValue(car.StartMileage);
    numTotalDistance->setValue(car.TotalDistance);
    numBusDistance->setValue(car.BusDistance);
    numActualExpEmployee->setValue(car.ActualExpEmployee);
    if (car.SARSTable == 1) {
        chkSARSTable->setValue(1);
        numActualExpEmployee->setValue(0);
    } else {
        chkSARSTable->setValue(0);
        numFuelComponent->setValue(0);
    }
    numFuelReimbEmployer->setValue(car.FuelReimbEmployer);
    numEmpPaidInsurance->setValue(car.EmpPaidInsurance);
    numEmpPaidLicence->setValue(car.EmpPaidLicence);
    numEmpPaidMaintenance->setValue(car.EmpPaidMaintenance);
    numActual3802->setValue(p.Actual3802);
    numFB3802ThisCar->setValue(car.FB3802ThisCar);
    numAdjustTaxableInc->setValue(car.CCAdjustTaxableInc);
    chkBussMilage->setValue(car.BussMilage == 1 ? 1 : 0);
    txtYearOfManfact->setText(car.YearOfManfact);
    dtCCStartDate->setValue(car.CCStartDate);
    dtCCEndDate->setValue(car.CCEndDate);
}

void frmCompCar::registrationChanged() {
    const bool many = P().CMVMaxNum() >= 2;
    if (!txtCCRegNumber->Text().isEmpty()) {
        setAll(true);
        enable({cmdOk, cmdAdd, lblRegNumber, txtCCRegNumber}, true);
        if (many)
            enable({cmdBack, cmdForward, cmdDelete}, true);
        else
            enable({cmdBack, cmdForward}, false);
    } else {
        setAll(false);
        enable({lblRegNumber, txtCCRegNumber}, true);
        if (many) {
            cmdDelete->setEnabled(true);
        } else {
            enable({cmdOk, cmdAdd}, true);
            if (isVisible()) txtCCRegNumber->SetFocus();
        }
    }
}

void frmCompCar::pagedState() {
    const bool named = !P().CompanyCars[static_cast<size_t>(P().CMVCurrent)].CCRegNumber.isEmpty();
    const bool many = P().CMVMaxNum() >= 2;
    setAll(named);
    enable({cmdOk, cmdAdd}, true);
    if (named) cmdDelete->setEnabled(true);
    if (many)
        enable({cmdBack, cmdForward, cmdDelete}, true);
    else
        enable({cmdBack, cmdForward}, false);
}

void frmCompCar::CompCarCalc() {
    data::Person& p = P();
    last_ = fringe::CompCarCalc(p);
    const int c = p.CMVCurrent;
    const bool car = c >= 1 && c <= p.CMVMaxNum();
    const data::CompanyCar& shown = p.CompanyCars[static_cast<size_t>(car ? c : 0)];
    const fringe::CarWorking w = car ? last_.cars[static_cast<size_t>(c)] : fringe::CarWorking{};
    if (car) {
        numFB3802ThisCar->setValue(shown.FB3802ThisCar);
        numTotalDistance->setValue(shown.TotalDistance);
        numBusDistance->setValue(shown.BusDistance);
    }
    lblOperatingLease->setVisible(car && shown.CCPrice == 0);
    numAdjustTaxableInc->setValue(shown.CCAdjustTaxableInc);
    numAdjustTaxableIncSARS->setValue(w.SARSAdjustTaxableInc);
    numTotAdjustTaxableInc->setValue(last_.TotAdjustTaxableIncOwn);
    numTotAdjustTaxableIncSARS->setValue(last_.TotAdjustTaxableIncSARS);
    numPrivateDistance->setValue(shown.TotalDistance - shown.BusDistance);
    numCCMonths->setValue(w.DaysOfUse);
    numTrueInclusion->setValue(w.TrueInclusion);
    numTrueInclusion_1->setValue(w.TrueInclusion);
    numFuelComponent->setValue(shown.CCFuelExp);
    numFuelClaim->setValue(w.FuelClaim);
    numTotAddExpense->setValue(w.TotAddExpense);
    numFuelExp->setValue(w.FuelAndExpClaim);
    numActual3802->setEnabled(chkImport3802->Value() != 1);
}

void frmCompCar::Calculate() {
    data::Person& p = P();
    if (chkImport3802->Value() == 1) {
        numActual3802->setEnabled(false);
        numActual3802->setValue(p.IRP5Total3802); // the certificates' total, nil included
    }
    CompCarCalc();
    CompCarCalc();
    p.TotAdjustTaxableInc = fringe::ChosenAdjustment(p, last_);
    engine::CalcAssessment();
}

void frmCompCar::Form_Load() {
    data::Person& p = P();
    cmdOk->setEnabled(true);
    if (p.CMVMaxNum() >= 1) {
        p.CMVCurrent = 1;
        if (p.CMVMaxNum() >= 2) chkAutoCalc3802->show();
        optUseSARS[p.AdjustTaxableInc == 0 ? 0 : 1]->setValue(true);
        chkAutoCalc3802->setValue(p.AutoCalc3802 == 1 ? 1 : 0);
        showCar(1);
        const bool named = !p.CompanyCars[1].CCRegNumber.isEmpty();
        if (named) setAll(true);
        enable({lblRegNumber, txtCCRegNumber}, true);
        if (p.CMVMaxNum() == 1) {
            enable({cmdCalculate, cmdPrint}, true);
            enable({cmdBack, cmdForward}, false);
        } else {
            enable({cmdBack, cmdForward, cmdDelete}, true);
        }
        CompCarCalc();
        p.CMVCaptionNo = 1;
    } else {
        p.CMVCaptionNo = p.CMVCurrent = 0;
        p.AutoCalc3802 = 1;
        p.AdjustTaxableInc = 1;
        optUseSARS[1]->setValue(true);
        p.CompanyCars.resize(1);
        data::CompanyCar& blank = p.CompanyCars[0];
        blank.BussMilage = 0;
        blank.CCStartDate = kYearStart;
        blank.CCEndDate = kYearEnd;
        blank.SARSTable = 0;
        showCar(0);
        setAll(false);
        enable({cmdAdd, cmdHelp}, true);
    }
    cmdOk->setEnabled(true);
    cmdCalculate->setEnabled(true);
    updateCaption();
}

void frmCompCar::Form_Activate() {
    data::Person& p = P();
    cmdOk->setEnabled(true);
    if (p.Import3802 == 1) {
        numActual3802->setEnabled(false);
        numActual3802->setValue(p.IRP5Total3802); // the certificates' total, nil included
        chkImport3802->setValue(1);
    } else {
        numActual3802->setEnabled(true);
        chkImport3802->setValue(0);
    }
    Calculate();
}

void frmCompCar::cmdAdd_Click() {
    if (!pager_.Leaves([this] { cmdAdd_Click(); })) return;
    data::Person& p = P();
    if (p.CMVCurrent != 0 && current().CCRegNumber.isEmpty()) return;
    CompCarCalc();
    fringe::AddCompanyCar(p);
    if (p.CMVMaxNum() >= 2) {
        chkAutoCalc3802->show();
        chkAutoCalc3802->setValue(1);
    }
    showCar(p.CMVCurrent);
    p.CMVCaptionNo = p.CMVCurrent;
    updateCaption();
    CompCarCalc();
    setAll(false);
    enable({cmdAdd, cmdOk, cmdDelete, lblRegNumber, txtCCRegNumber}, true);
    ui::RecordPager::FocusFirstField(txtCCRegNumber);
}

void frmCompCar::cmdDelete_Click() {
    if (!pager_.Leaves([this] { cmdDelete_Click(); })) return;
    data::Person& p = P();
    // A car holds a season's figures (the odometer, the costs, the logbook): one click
    // never throws them away.
    if (p.CMVCurrent >= 1 && p.CMVCurrent <= p.CMVMaxNum()) {
        const QString reg = current().CCRegNumber.trimmed();
        const QString question = QStringLiteral("Delete the company car%1 (vehicle %2 of %3)?")
                                     .arg(reg.isEmpty() ? QString() : QStringLiteral(" ") + reg)
                                     .arg(p.CMVCurrent)
                                     .arg(p.CMVMaxNum());
        if (ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion, QStringLiteral("DELETE !")) != ui::vbYes) return;
    }
    const int deleted = p.CMVCurrent;
    fringe::DeleteCompanyCar(p, p.CMVCurrent);
    // Its neighbour shown: the car before it, or the next when the first went.
    p.CMVCaptionNo = p.CMVCurrent = static_cast<int16_t>(ui::RecordPager::NeighbourOf(deleted, p.CMVMaxNum()));
    if (p.CMVMaxNum() >= 1) {
        if (p.CMVMaxNum() == 1) chkAutoCalc3802->hide();
        showCar(p.CMVCurrent);
    } else {
        chkAutoCalc3802->hide();
        p.Actual3802 = 0;
        data::CompanyCar& blank = p.CompanyCars[0];
        blank.SARSTable = 0;
        blank.BussMilage = 0;
        blank.CCStartDate = kYearStart;
        blank.CCEndDate = kYearEnd;
        showCar(0);
        setAll(false);
        enable({cmdAdd, cmdOk, cmdCalculate, cmdPrint}, true);
        p.TotAdjustTaxableInc = 0;
    }
    if (p.CMVMaxNum() <= 1) enable({cmdBack, cmdForward}, false);
    CompCarCalc();
    p.TotAdjustTaxableInc = fringe::ChosenAdjustment(p, last_);
    engine::CalcAssessment();
    updateCaption();
}

void frmCompCar::page(bool forward) {
    if (!pager_.Leaves([this, forward] { page(forward); })) return;
    data::Person& p = P();
    CompCarCalc();
    if (p.CMVCaptionNo == 0 || p.CMVMaxNum() == 0) return;
    int n = p.CMVCaptionNo;
    n = forward ? (n >= p.CMVMaxNum() ? 1 : n + 1) : (n <= 1 ? p.CMVMaxNum() : n - 1);
    p.CMVCurrent = static_cast<int16_t>(n);
    showCar(n);
    p.CMVCaptionNo = p.CMVCurrent;
    pagedState();
    updateCaption();
    CompCarCalc();
}

void frmCompCar::dateError(bool end, bool outOfRange) {
    QString text =
        QStringLiteral("The date entered is not correct please enter a date between 01/03/2025 and 28/02/2026");
    if (end) {
        text = QStringLiteral("The date entered is not correct please enter a date between ") + dtCCStartDate->Text() +
               QStringLiteral(" and 28/02/2026");
        if (outOfRange) P().CCDateError = 1;
    }
    ui::MsgBox(text, ui::vbCritical, QStringLiteral("Incorrect Date"));
    ui::DateEdit* field = end ? dtCCEndDate : dtCCStartDate;
    if (isVisible()) {
        field->SetFocus();
    } else if (end) {
        current().CCEndDate = kYearEnd;
    } else {
        current().CCStartDate = kYearStart;
    }
}

// The adjustment takes back (or adds to) the fringe benefit the employer's certificates
// included in income (codes 3802, 3852, 3816, 3866): a typed total the certificates do not
// carry would take off taxable income what was never in it. Asked once for each figure
// typed; No keeps the typed figure, as a what-if the user has chosen.
void frmCompCar::askCertificatesTotal() {
    data::Person& p = P();
    if (p.Import3802 == 1 || p.CMVMaxNum() == 0) return;
    const double typed = vb::Round(p.Actual3802, 2), certificates = vb::Round(p.IRP5Total3802, 2);
    if (typed == certificates || typed == keptTyped_) return;
    const QString amount = QStringLiteral("# ##0.00");
    const QString question =
        QStringLiteral("The total code 3802, 3816 fringe benefit typed here, R %1, is not the R %2 that the tax "
                       "certificates on Income Details carry (codes 3802, 3852, 3816 and 3866). The adjustment of "
                       "taxable income stands on the fringe benefit the certificates included in income.\r\n\r\n"
                       "Use the certificates' total?")
            .arg(vb::Format(typed, amount), vb::Format(certificates, amount));
    if (ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Fringe benefit on the certificates")) ==
        ui::vbYes) {
        numActual3802->setValue(p.IRP5Total3802);
        keptTyped_ = std::numeric_limits<double>::quiet_NaN();
    } else {
        keptTyped_ = typed;
    }
}

// OK brings the cars into the assessment as Calculate does; a wrong end date keeps the
// window open with its message (Form_QueryUnload) before anything is worked out.
void frmCompCar::cmdOk_Click() {
    if (P().CCDateError != 1) {
        askCertificatesTotal();
        Calculate();
    }
    userClose_ = true;
    Unload(ui::vbFormCode);
    userClose_ = false;
}

void frmCompCar::Form_QueryUnload(int& cancel, int unloadMode) {
    // Only the user's own close waits for a correct end date; the person file's unloads
    // must always close the window, or it would stay bound to the next person.
    const bool byUser = userClose_ || unloadMode == ui::vbFormControlMenu;
    if (byUser && P().CCDateError == 1) {
        ui::MsgBox(
            QStringLiteral("The dates entered are not correct please enter a dates between 01/03/2025 and 28/02/2026"),
            ui::vbCritical, QStringLiteral("Incorrect Date"));
        if (isVisible()) dtCCStartDate->SetFocus();
        cancel = 1;
    }
}

void frmCompCar::Form_Unload(int& cancel) {
    (void)cancel;
    P().CCDateError = 0;
    CompCarCalc();
}

void frmCompCar::cmdInfo_Click(int index) {
    const bool longTopic = index == 1;
    fraInfo->Move(fraInfo->Left(), 960, fraInfo->Width(), longTopic ? 4245 : 2445);
    txtInfo->setHeight(longTopic ? 3315 : 1515);
    cmdOKInfo->setTop(longTopic ? 3840 : 2025);
    lblInfo->setText(QString::fromLatin1(kInfoTitles[index]));
    txtInfo->setText(QString::fromLatin1(kInfoTexts[index]));
    fraInfo->raise();
    fraInfo->show();
}

void frmCompCar::CompCarPrint() {
    data::Person& p = P();
    const int language = data::CD().print.PrintLanguage;
    const fringe::CompCarResult work = fringe::PrintCalc(p);
    PrintCalculator(QStringLiteral("Full use of Company Car"),
                    {ListRows(QStringLiteral("compcar"), fringe::CompCarRows(p, work, language))},
                    report::ChooseTemplate(QStringLiteral("compcar.rpt"), language),
                    ExportTitle(QStringLiteral("Full use of Company Car")), data::CD().print.PrintDestination);
}

} // namespace calculators
