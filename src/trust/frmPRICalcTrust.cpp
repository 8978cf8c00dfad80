/*
 * Lets the user enter a trust's rental properties one at a time and works out the net rental
 * income of each and of all together. Field handlers write each change straight into the property
 * at TPropIdx, so that index has to be set before a property is shown. PRITrustCALC then derives
 * the totals, the colours and the itemised marker from the stored values. Paging, adding and
 * deleting first ask the pager whether the current record may be left, then move TPropIdx and
 * TPropShown together. OK passes the result to the income and expenditure window and has it work
 * the tax again.
 */
#include "trust/frmPRICalcTrust.h"

#include "data/ClientData.h"
#include "individual/assessment_period.h"
#include "individual/frmItemise.h"
#include "platform/db/db.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DeleteQuestion.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Marker.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"
#include "trust/frmTrustIncExp.h"
#include "trust/trust_print.h"
#include "trust/trust_records.h"

namespace trust {

namespace {

// Dates are held as day serials: 46081 - 45717 = 364, so the range covers 365 days with both ends
// counted. dateRefused spells out the same two days as text in its messages, so a change of year
// has to be made there too.
constexpr double kYearStart = 45717; // 01/03/2025
constexpr double kYearEnd = 46081;   // 28/02/2026

using data::T;

// The property that every field handler reads and writes. It is looked up afresh on each call,
// because adding, deleting or paging changes what TPropIdx refers to. Index 0 is the slot used
// while the trust has no property.
data::TrustRentalProperty& current() { return PropertySlot(T(), T().TPropIdx); }

// Net amounts: green above 0, red below, yellow at 0.
void colourNet(ui::NumberEdit* e) {
    // The colour values carry red in the lowest byte, so 0x0000FF is red and 0x00FFFF is yellow.
    const double v = e->Value();
    e->setBackColor(v > 0 ? 0x00FF00u : v < 0 ? 0x0000FFu : 0x00FFFFu);
}

// The income window need not be loaded while this calculator runs, so that is tested first. Both
// OK and the unloading of the form come through here, which gives the window back however the
// calculator is closed.
void enableIncomeWindow() {
    if (ui::IsLoaded<frmTrustIncExp>()) ui::Get<frmTrustIncExp>().setEnabled(true);
}

} // namespace

// Builds the controls first and connects them last, so the starting values set along the way do
// not reach a property. The caption of Label1(2) is left incomplete here; Form_Load adds the
// year-end date.
frmPRICalcTrust::frmPRICalcTrust() {
    setObjectName(QStringLiteral("frmPRICalcTrust"));
    setCaption(QStringLiteral("Property Rental Income"));
    setClientSize(8475, 6495);

    Frame2 = new ui::Frame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->Move(120, 60, 8235, 1935);
    Label1.Set(0, MakeCaption(Frame2, QStringLiteral("Address/Description"), 120, 270, 1800));
    txtAddDesc = MakeText(Frame2, QStringLiteral("txtAddDesc"), 1980, 240, 6135, 60);
    txtAddDesc->setToolTip(
        QStringLiteral("Address Details are required to show the P.R.I. as itemised on the Income Screen"));
    Label1.Set(1, MakeCaption(Frame2, QStringLiteral("Period let"), 120, 660, 1800));
    dtStRent = MakeDate(Frame2, QStringLiteral("dtStRent"), 1980, 630);
    Label1.Set(3, MakeCaption(Frame2, QStringLiteral("to"), 3300, 660, 300));
    dtEndRent = MakeDate(Frame2, QStringLiteral("dtEndRent"), 3660, 630);
    for (ui::DateEdit* d : {dtStRent, dtEndRent}) {
        // Both fields start with the whole tax year as their range. dateFocus later narrows one
        // side of it to the other date.
        d->setLowerLimit(kYearStart);
        d->setUpperLimit(kYearEnd);
    }
    // Set before the Change handlers are connected further down, so building the window writes no
    // dates into the trust's data.
    dtStRent->setValue(kYearStart);
    dtEndRent->setValue(kYearEnd);
    Label1.Set(2, MakeCaption(Frame2, QStringLiteral("Bond balance at "), 120, 1050, 3300));
    numBondBal = MakeAmount(Frame2, QStringLiteral("numBondBal"), 4800, 1020);
    Label1.Set(4, MakeCaption(Frame2, QStringLiteral("Rental income received"), 120, 1440, 3300));
    numRentIncome = MakeAmount(Frame2, QStringLiteral("numRentIncome"), 4800, 1410);
    numTotRentIncome = MakeAmount(Frame2, QStringLiteral("numTotRentIncome"), 6480, 1410, 1455, true);

    Frame3 = new ui::Frame(this, QStringLiteral("Rental expenses"));
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->Move(120, 2055, 8235, 2775);
    // Each row holds the control's name, its caption and the member that receives the new field.
    // The loop puts the rows at 300, 690, 1080 and 1470 with labels 5 to 8, and leaves y at 1860
    // for the totals.
    const struct {
        const char* name;
        const char* caption;
        ui::NumberEdit** field;
    } expenses[] = {
        {"numIntOnBond", "Interest on bond/loan", &numIntOnBond},
        {"numRates", "Rates etc.", &numRates},
        {"numInsurance", "Insurance", &numInsurance},
        {"numMaintenance", "Maintenance/expenses etc.", &numMaintenance},
    };
    int y = 300;
    int label = 5;
    for (const auto& e : expenses) {
        Label1.Set(label++, MakeCaption(Frame3, QString::fromLatin1(e.caption), 120, y + 30, 3000));
        *e.field = MakeAmount(Frame3, QString::fromLatin1(e.name), 3240, y);
        y += 390;
    }
    // 300 + 3 * 390 = 1470 is the row of the maintenance amount, the fourth in the table. The
    // button and the marker are placed by that sum, so inserting or reordering expenses means
    // changing it here as well.
    cmdItemise =
        MakeButton(Frame3, QStringLiteral("cmdItemise"), QStringLiteral("Itemise"), 4800, 300 + 3 * 390 - 45, 1215);
    auto* marker = new ui::Image(Frame3);
    marker->setObjectName(QStringLiteral("Image1(0)"));
    marker->Move(6120, 300 + 3 * 390 + 15, 240, 240);
    Image1.Set(0, marker);
    Label1.Set(9, MakeCaption(Frame3, QStringLiteral("Total rental expenses"), 120, y + 30, 3000));
    numTotRentExp1 = MakeAmount(Frame3, QStringLiteral("numTotRentExp1"), 3240, y, 1455, true);
    numTotRentExp2 = MakeAmount(Frame3, QStringLiteral("numTotRentExp2"), 6480, y, 1455, true);
    y += 390;
    Label1.Set(10, MakeCaption(Frame3, QStringLiteral("Net rental income"), 120, y + 30, 3000));
    numNetRentInc = MakeAmount(Frame3, QStringLiteral("numNetRentInc"), 6480, y, 1455, true);

    Label1.Set(11, MakeCaption(this, QStringLiteral("Total Net rental income     R"), 3720, 4950, 2640));
    numTotalNetRentInc = MakeAmount(this, QStringLiteral("numTotalNetRentInc"), 6600, 4920, 1455, true);

    const int by = 5520;
    cmdOK = MakeButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"), 120, by, 975);
    cmdCalculate = MakeButton(this, QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"), 1140, by, 1095);
    cmdBack = MakeButton(this, QStringLiteral("cmdBack"), QStringLiteral("&Back"), 2280, by, 975);
    cmdForward = MakeButton(this, QStringLiteral("cmdForward"), QStringLiteral("&Forward"), 3300, by, 975);
    cmdAdd = MakeButton(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add"), 4320, by, 975);
    cmdDelete = MakeButton(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"), 5340, by, 975);
    cmdPrint = MakeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 6360, by, 975);
    cmdVideo = MakeButton(this, QStringLiteral("cmdVideo"), QStringLiteral("Video"), 7380, by, 975);
    cmdVideo->setVisible(false); // it has no lecture

    print =
        MakePrintFrame(this, 2910, 1500, QStringLiteral("&Include Itemised Details"), [this](int) { PRITrustPrint(); });

    // Every field stores its value into the current property at once.
    auto store = [this](ui::NumberEdit* e, double data::TrustRentalProperty::*m) {
        // The field and the member pointer are captured by value because the parameters of store
        // are gone when the signal fires. current() is called inside the handler, so the amount
        // goes to the property selected at that moment and not to the one selected at connection
        // time.
        connect(e, &ui::NumberEdit::Change, this, [e, m] { current().*m = e->Value(); });
    };
    store(numBondBal, &data::TrustRentalProperty::TBondBalance);
    store(numRentIncome, &data::TrustRentalProperty::TRentIncome);
    store(numIntOnBond, &data::TrustRentalProperty::TIntOnBond);
    store(numRates, &data::TrustRentalProperty::TRates);
    store(numInsurance, &data::TrustRentalProperty::TInsurance);
    store(numMaintenance, &data::TrustRentalProperty::TMaintenance);
    // The address decides which controls can be used, so availability is worked out again with
    // each change of the text: the first character opens the other fields, and clearing the box
    // closes them.
    connect(txtAddDesc, &ui::TextBox::Change, this, [this] {
        current().TAddress = txtAddDesc->Text();
        applyAvailability();
    });
    connect(dtStRent, &ui::DateEdit::Change, this, [this] { current().TDateStart = dtStRent->Value(); });
    connect(dtEndRent, &ui::DateEdit::Change, this, [this] { current().TDateEnd = dtEndRent->Value(); });
    // The limits are set on entering a date, because the other date may have changed since this
    // field was last used.
    connect(dtStRent, &ui::DateEdit::GotFocus, this, [this] { dateFocus(true); });
    connect(dtEndRent, &ui::DateEdit::GotFocus, this, [this] { dateFocus(false); });
    connect(dtStRent, &ui::DateEdit::InvalidDate, this, [this] { dateRefused(true, true); });
    connect(dtEndRent, &ui::DateEdit::InvalidDate, this, [this] { dateRefused(false, true); });
    connect(dtStRent, &ui::DateEdit::OutOfRange, this, [this] { dateRefused(true, false); });
    connect(dtEndRent, &ui::DateEdit::OutOfRange, this, [this] { dateRefused(false, false); });

    connect(cmdOK, &ui::CommandButton::Click, this, [this] { cmdOk_Click(); });
    connect(cmdCalculate, &ui::CommandButton::Click, this, [this] { PRITrustCALC(); });
    connect(cmdBack, &ui::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdForward, &ui::CommandButton::Click, this, [this] { cmdForward_Click(); });
    connect(cmdAdd, &ui::CommandButton::Click, this, [this] { cmdAdd_Click(); });
    connect(cmdDelete, &ui::CommandButton::Click, this, [this] { cmdDelete_Click(); });
    connect(cmdItemise, &ui::CommandButton::Click, this, [this] { cmdItemise_Click(); });
    // The panel is raised above the controls it overlaps, and the figures are worked again so that
    // the stored totals are current before anything is printed.
    connect(cmdPrint, &ui::CommandButton::Click, this, [this] {
        print.Frame4->setVisible(true);
        print.Frame4->raise();
        PRITrustCALC();
    });
    connect(print.Check1, &ui::CheckBox::Click, this,
            [this] { T().TInclPRIItemised = static_cast<int16_t>(print.Check1->Value() == 0 ? 0 : 1); });
}

// ---------------------------------------------------------------- computation

void frmPRICalcTrust::CheckPRITrustItemise() { TAnyPropItemised = AnyPropertyItemised(T()) ? 1 : 0; }

// TAnyPropItemised is refreshed first. The trust:: prefix is needed: without it the name would
// find this method again and the call would recurse without end.
void frmPRICalcTrust::PRITrustPrint() {
    CheckPRITrustItemise();
    trust::PRITrustPrint();
}

// Reads the stored property, not the fields, which works because the fields store their values as
// they change. It writes the expense total and the net amount back into the property and sums the
// whole trust for the last field. Paging calls it once before leaving a property and once after
// showing the next.
void frmPRICalcTrust::PRITrustCALC() {
    data::Trust& t = T();
    data::TrustRentalProperty& p = current();
    const RentalFigures f = PropertyFigures(p);
    numTotRentIncome->setValue(p.TRentIncome);
    numTotRentExp1->setValue(f.totalExpenses);
    numTotRentExp2->setValue(f.totalExpenses);
    numNetRentInc->setValue(f.net);
    colourNet(numNetRentInc);
    p.TTotRentExp1 = f.totalExpenses;
    p.TDBNetRentInc = f.net;
    numTotalNetRentInc->setValue(TotalNetRentalIncome(t));
    colourNet(numTotalNetRentInc);

    // Keeps the array access inside the trust's records: with 3 properties an index of 4 or -1
    // falls back to row 0.
    const int idx = t.TPropIdx >= 0 && t.TPropIdx <= t.TMaxNum() ? t.TPropIdx : 0;
    const bool itemised = t.TItemiseProp[static_cast<size_t>(idx)][0] == 1;
    // Once maintenance is itemised its total comes from the grid, so the field is locked against
    // typing. With no properties and no itemising neither branch runs, and the marker stays as
    // Form_Load or the delete set it.
    if (itemised) {
        Image1[0]->setPicture(ui::ItemisedMarker(true));
        if (!p.TAddress.isEmpty()) numMaintenance->setReadOnly(true);
    } else if (t.TMaxNum() > 0) {
        Image1[0]->setPicture(ui::ItemisedMarker(false));
        if (Frame3->isEnabled() && !p.TAddress.isEmpty()) numMaintenance->setReadOnly(false);
    }
}

// ---------------------------------------------------------------- display and availability

void frmPRICalcTrust::showProperty(int p) {
    // A copy: every field writes its value back into the property as it is shown.
    const data::TrustRentalProperty v = PropertySlot(T(), p);
    // TPropIdx must already equal p here, since the Change handlers write to current(). With
    // another index in place, showing one property would overwrite a different one.
    txtAddDesc->setText(v.TAddress);
    // A stored date outside the year is left as the field shows it; the property's own
    // date is never changed by showing it.
    filling_ = true;
    if (v.TDateStart >= kYearStart && v.TDateStart <= kYearEnd) dtStRent->setValue(v.TDateStart);
    if (v.TDateEnd <= kYearEnd && v.TDateEnd >= kYearStart) dtEndRent->setValue(v.TDateEnd);
    filling_ = false;
    numBondBal->setValue(v.TBondBalance);
    numRentIncome->setValue(v.TRentIncome);
    numIntOnBond->setValue(v.TIntOnBond);
    numRates->setValue(v.TRates);
    numInsurance->setValue(v.TInsurance);
    numMaintenance->setValue(v.TMaintenance);
}

// Covers the controls at every depth, as findChildren searches recursively. The cast passes over
// plain Qt widgets that are not controls of this library.
void frmPRICalcTrust::setAllEnabled(bool on) {
    for (QWidget* w : findChildren<QWidget*>())
        if (dynamic_cast<ui::Control*>(w)) w->setEnabled(on);
}

// The address is the key to the window. With 3 properties and a blank address only OK, Add, Back,
// Forward, Delete and the address box work; with a single blank property Back, Forward and Delete
// are off too. Once there is an address everything is on, except that Back and Forward still need
// a second property.
void frmPRICalcTrust::applyAvailability() {
    const data::Trust& t = T();
    const int count = t.TMaxNum();
    if (!current().TAddress.isEmpty()) {
        setAllEnabled(true);
        cmdBack->setEnabled(count > 1);
        cmdForward->setEnabled(count > 1);
    } else {
        setAllEnabled(false);
        for (ui::CommandButton* b : {cmdBack, cmdForward, cmdDelete}) b->setEnabled(count > 1);
    }
    // The frame is listed beside the box inside it because Qt keeps a child disabled while its
    // parent is. Enabling the box alone would leave it unusable after setAllEnabled(false).
    for (QWidget* w : std::initializer_list<QWidget*>{cmdOK, cmdAdd, Frame2, txtAddDesc, Label1[0]})
        w->setEnabled(true);
    if (!current().TAddress.isEmpty()) cmdDelete->setEnabled(true);
    // Without a property there is nothing to delete or page to.
    if (count == 0)
        for (ui::CommandButton* b : {cmdBack, cmdForward, cmdDelete}) b->setEnabled(false);
}

// The number comes from TPropShown, not TPropIdx, so callers update TPropShown first. An empty
// trust reads "0 of 0".
void frmPRICalcTrust::updateCaption() {
    setCaption(
        QStringLiteral("Property Rental Income : Property number %1 of %2").arg(T().TPropShown).arg(T().TMaxNum()));
}

// ---------------------------------------------------------------- life

void frmPRICalcTrust::Form_Load() {
    // Either branch sets TPropIdx before showing a property, so that the field handlers write into
    // the right slot. In the empty case the disabling comes after showProperty, because a change
    // of the address text runs applyAvailability and could switch controls back on.
    data::Trust& t = T();
    TPropDeleteNum = 0;
    Label1[2]->setCaption(QStringLiteral("Bond balance at ") + data::CD().app.TaxYearEndDateText);
    if (t.TMaxNum() < 1) {
        t.TPropShown = t.TPropIdx = 0;
        ClearWorkingSlots();
        showProperty(0);
        // With no property only Add and OK are offered.
        setAllEnabled(false);
        cmdAdd->setEnabled(true);
        cmdOK->setEnabled(true);
        Image1[0]->setPicture(ui::ItemisedMarker(false));
    } else {
        t.TPropIdx = 1;
        showProperty(1);
        applyAvailability();
        PRITrustCALC();
        t.TPropShown = 1;
    }
    {
        // Showing the stored choice must not count as a click, or the handler would write the
        // box's state back into TInclPRIItemised.
        const QSignalBlocker quiet(print.Check1);
        print.Check1->setValue(t.TInclPRIItemised == 1 ? 1 : 0);
    }
    updateCaption();
    data::CD().app.PRICalcTrustOpen = 1;
}

// Runs on every unload, after OK as well. TPropIdx may still be 1 once the blank property is gone;
// Form_Load sets both indexes to 0 the next time it finds no properties.
void frmPRICalcTrust::Form_Unload(int& cancel) {
    (void)cancel;
    data::Trust& t = T();
    data::CD().app.PRICalcTrustOpen = 0;
    // A single property without an address is dropped.
    if (t.TMaxNum() == 1 && current().TAddress.isEmpty()) t.Properties.clear();
    enableIncomeWindow();
}

// The hand-over is taken before Unload, since unloading may drop a blank property.
// ItemiseRentalInc is stored before the income window refreshes its itemised amounts, and
// TRentalInc is stored whether or not that window is loaded. After Unload no member of this form
// is used.
void frmPRICalcTrust::cmdOk_Click() {
    PRITrustCALC();
    enableIncomeWindow();
    data::Trust& t = T();
    const RentalHandOver h = RentalIncomeHandOver(t);
    t.ItemiseRentalInc = h.itemised;
    if (ui::IsLoaded<frmTrustIncExp>()) {
        frmTrustIncExp& w = ui::Get<frmTrustIncExp>();
        w.numRentalInc->setValue(h.amount);
        w.ShowItemisedTrustAmounts();
    }
    t.TRentalInc = h.amount;
    Unload();
    // The trust's tax is worked again on the rental income handed back.
    if (ui::IsLoaded<frmTrustIncExp>()) ui::Get<frmTrustIncExp>().TrustIncExpCALC();
}

// ---------------------------------------------------------------- dates

void frmPRICalcTrust::dateFocus(bool start) {
    // Keeps the start on or before the end. With an end date of 30/09/2025 (45930) the start may
    // lie from 45717 to 45930; if the other date is blank, the limit goes back to the edge of the
    // tax year.
    if (start)
        dtStRent->setUpperLimit(dtEndRent->IsBlank() ? kYearEnd : dtEndRent->Value());
    else
        dtEndRent->setLowerLimit(dtStRent->IsBlank() ? kYearStart : dtStRent->Value());
}

void frmPRICalcTrust::dateRefused(bool start, bool invalid) {
    // A day inside the year on the wrong side of the other date is told so, naming both
    // days, as the individual's assessment period tells it.
    const double typed = individual::TypedDateInYear((start ? dtStRent : dtEndRent)->RefusedText());
    // The limit that dateFocus took from the other date is compared, so the message names the day
    // the entry was really checked against.
    const double other = start ? dtStRent->UpperLimit() : dtEndRent->LowerLimit();
    const bool crossed = !invalid && !vb::IsNoDate(typed) && !vb::IsNoDate(other) &&
                         (start ? typed > other : typed < other);
    // Chooses one of four messages. With the end at 45930, a start typed as 15/10/2025 (45945) is
    // past it and gets the message naming both days. A start before 01/03/2025 is not greater than
    // the end, so it gets the general range message.
    if (invalid) {
        InvalidDateMessage();
    } else if (crossed) {
        ui::MsgBox(start ? individual::startAfterEndMessage(typed, other)
                         : individual::endBeforeStartMessage(typed, other),
                   ui::vbCritical | ui::vbOKOnly, start ? QStringLiteral("Incorrect Date") : QStringLiteral("Date out of range"));
    } else if (start) {
        ui::MsgBox(QStringLiteral("The date entered is out of range! Please enter a date before ") + dtEndRent->Text() +
                       QStringLiteral("\r\nafter 01/03/2025 "),
                   ui::vbCritical | ui::vbOKOnly, QStringLiteral("Incorrect Date"));
    } else {
        ui::MsgBox(QStringLiteral("The date entered is out of range! Please enter a date that is after the \r\n(") +
                       dtStRent->Text() + QStringLiteral(") and before or on 28/02/2026."),
                   ui::vbCritical | ui::vbOKOnly, QStringLiteral("Date out of range"));
    }
    // The entry is refused; the property keeps its stored date.
    if (Visible()) (start ? dtStRent : dtEndRent)->SetFocus();
}

// ---------------------------------------------------------------- itemising

void frmPRICalcTrust::cmdItemise_Click() {
    // The grid is the context object of the connection, so the handler goes when the grid does.
    // The handler checks the tag, which is the same word set as ItemiseCaller below, and checks
    // that this calculator is still loaded before calling it.
    individual::frmItemise* grid = &individual::OpenItemiseGrid();
    // The grid's OK has stored the property's maintenance total: this calculator shows it.
    connect(grid, &individual::frmItemise::ListTaken, grid, [](const QString& tag) {
        if (tag == QLatin1String("TrustPropRentInc") && ui::IsLoaded<frmPRICalcTrust>())
            ui::Get<frmPRICalcTrust>().ItemiseReturned();
    });
    data::Trust& t = T();
    data::CD().person.ItemiseCaller = QStringLiteral("TrustPropRentInc");
    // Records which property the grid's rows belong to. The calculator is disabled below while the
    // grid is open, so the user cannot page to another property in the meantime; ItemiseReturned
    // enables it again.
    t.TPropItemiseNum = t.TPropIdx;
    grid->setCaption(QStringLiteral("Itemising of Maintenance/Expenses For Trust"));
    grid->Show();
    grid->ZOrder();
    grid->setLeft(Left() + 280);
    grid->setTop(Top() + 400);
    setEnabled(false);
    PRITrustCALC();
}

// Brings the stored maintenance total into the field, then recalculates so that the totals, the
// marker and the lock on the field follow the new itemised state.
void frmPRICalcTrust::ItemiseReturned() {
    numMaintenance->setValue(current().TMaintenance);
    setEnabled(true);
    PRITrustCALC();
}

// ---------------------------------------------------------------- navigation

void frmPRICalcTrust::cmdBack_Click() {
    // If the pager does not let the record go, nothing moves and the same property stays on
    // screen.
    if (!pager_.Leaves([this] { cmdBack_Click(); })) return;
    data::Trust& t = T();
    PRITrustCALC();
    t.TPropIdx = t.TPropShown;
    // Goes round in a circle: with 3 properties, Back from 2 shows 1, and from 1 gives 0, which
    // becomes 3.
    if (t.TPropShown > 0) {
        t.TPropIdx = static_cast<int16_t>(t.TPropShown - 1);
        if (t.TPropIdx == 0) t.TPropIdx = t.TMaxNum();
        showProperty(t.TPropIdx);
        t.TPropShown = t.TPropIdx;
    }
    applyAvailability();
    updateCaption();
    PRITrustCALC();
}

void frmPRICalcTrust::cmdForward_Click() {
    if (!pager_.Leaves([this] { cmdForward_Click(); })) return;
    data::Trust& t = T();
    PRITrustCALC();
    t.TPropIdx = t.TPropShown;
    // Goes round the other way: from 3 of 3 the next number is 4, which is past the count and
    // becomes 1.
    if (t.TMaxNum() >= t.TPropShown) {
        t.TPropIdx = static_cast<int16_t>(t.TPropShown + 1);
        if (t.TPropIdx > t.TMaxNum()) t.TPropIdx = 1;
        showProperty(t.TPropIdx);
        t.TPropShown = t.TPropIdx;
    }
    applyAvailability();
    updateCaption();
    PRITrustCALC();
}

void frmPRICalcTrust::cmdAdd_Click() {
    if (!pager_.Leaves([this] { cmdAdd_Click(); })) return;
    data::Trust& t = T();
    // A new property is added only when there is none yet or the current one has an address, so
    // pressing Add repeatedly does not pile up blank properties.
    if (!(t.TPropIdx == 0 || !current().TAddress.isEmpty())) return;
    if (t.TMaxNum() >= kMaxTrustRecords) {
        ui::MsgBox(TooManyRecordsMessage(), ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Property Rental Income"));
        return;
    }
    // Stores the totals of the property being left, so it must run before TPropIdx moves to the
    // new one.
    PRITrustCALC();
    // A new property starts with only its address box and a few buttons open. Typing the address
    // opens the rest through applyAvailability.
    setAllEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Frame2, txtAddDesc, Label1[0], cmdAdd, cmdOK, cmdDelete})
        w->setEnabled(true);
    t.TPropIdx = static_cast<int16_t>(AddRentalProperty(t));
    // TPropIdx is now the new property's number, so paging is off after the first one is added and
    // on from the second.
    cmdBack->setEnabled(t.TPropIdx > 1);
    cmdForward->setEnabled(t.TPropIdx > 1);
    showProperty(t.TPropIdx);
    t.TPropShown = t.TPropIdx;
    updateCaption();
    PRITrustCALC();
    ui::RecordPager::FocusFirstField(txtAddDesc);
}

void frmPRICalcTrust::cmdDelete_Click() {
    if (!pager_.Leaves([this] { cmdDelete_Click(); })) return;
    data::Trust& t = T();
    // Index 0 means that no property is selected, and an index past the count names none, so
    // neither reaches the question or the database.
    if (t.TPropIdx < 1 || t.TPropIdx > t.TMaxNum()) return;
    // A property holds its rent, costs and itemised maintenance: one click never throws
    // them away. No and Esc keep every property.
    if (!ui::ConfirmDelete(QStringLiteral("the property"), PropertySlot(t, t.TPropIdx).TAddress,
                           QStringLiteral("property"), t.TPropIdx, t.TMaxNum()))
        return;
    // The number is kept because TPropIdx is reassigned after the deletion, while choosing the
    // neighbour needs the old position with the new count. Deleting 3 of 3 shows 2; deleting 1 of
    // 3 shows the former 2, now number 1.
    TPropDeleteNum = t.TPropIdx;
    // The rows and the properties change together or not at all (PRITrustRenumber).
    try {
        // Opening the working database is inside the try as well, so a failure there also ends in
        // the message and the return, before any index or field on screen is changed.
        auto work = db::Database::Open(data::CD().app.DbPathTrustWork);
        DeleteRentalProperty(t, *work, data::FileOf(data::Kind::Trust).listsKey(), TPropDeleteNum);
        work->Close();
    } catch (const db::Error& e) {
        ui::MsgBox(QStringLiteral("The property could not be deleted, because its itemised expenses could not be "
                                  "renumbered in the trust's working database (%1). Nothing has been changed.")
                       .arg(e.description()),
                   ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Property Rental Income"));
        return;
    }
    // Its neighbour shown: the property before it, or the next when the first went.
    t.TPropShown = t.TPropIdx = static_cast<int16_t>(ui::RecordPager::NeighbourOf(TPropDeleteNum, t.TMaxNum()));
    updateCaption();
    if (t.TMaxNum() > 0) {
        showProperty(t.TPropIdx);
    } else {
        // The last property is gone: both indexes go to 0 before the fields are emptied, so their
        // handlers write to slot 0. The disabling follows for the same reason as in Form_Load.
        t.TPropShown = t.TPropIdx = 0;
        showProperty(0);
        Image1[0]->setPicture(ui::ItemisedMarker(false));
        setAllEnabled(false);
        cmdAdd->setEnabled(true);
        cmdOK->setEnabled(true);
    }
    if (t.TMaxNum() <= 1) {
        cmdForward->setEnabled(false);
        cmdBack->setEnabled(false);
    }
    // Works the total again without the deleted property.
    PRITrustCALC();
    updateCaption();
}

// Has the same effect as pressing OK, including the hand-over and the unload. When a refused entry
// is standing it returns with the calculator still loaded and its open flag unchanged, so a caller
// cannot take it for granted that the window has closed.
void OkOpenRentalCalculator() {
    if (ui::IsLoaded<frmPRICalcTrust>()) {
        // A refused entry standing in a property keeps the calculator open: the command that
        // closes it asks about the entry, or stops on it, as about any of the trust's.
        if (!ui::RecordPager::HoldsRefusedEntryIn(&ui::Get<frmPRICalcTrust>()))
            ui::Get<frmPRICalcTrust>().cmdOk_Click();
    } else
        data::CD().app.PRICalcTrustOpen = 0;
}

} // namespace trust
