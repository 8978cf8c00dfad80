/*
 * Builds the draw-down annuity window and moves figures between its fields, the person and
 * practice records, and the projection. The fields are bound to P() and Pr(), and the calculation
 * reads those records through inputs() and settings(), not the controls. Calculating, the
 * schedule, the printout and the graph all go through LivAnnProjection(), which refreshes one
 * shared state. The schedule, printout and graph recompute before reading that state and do
 * nothing with it when the amount invested is zero. The seven costs also live in the settings
 * database, read at load and written when the costs panel is confirmed.
 */
#include "calculators/frmDDLivAnn.h"

#include "calculators/frmGraph.h"
#include "calculators/VideoPage.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/ui/Look.h"
#include "platform/ui/Modal.h"
#include "platform/report/PrintFailure.h"
#include "platform/ui/ReadOnlyGrid.h"

#include <QDir>

namespace calculators {

namespace {
using data::P;
using data::Pr;
const QString kTitle = QStringLiteral("Draw Down Annuity");

// The values go in by position, so this order must follow LivAnnInputs. The result is a separate
// copy, which lets the rules in the constructor try out a typed figure without touching the person
// record.
LivAnnInputs inputs() {
    const data::Person& p = P();
    return {p.LSAmt,       p.FromYear0, p.FromYear1, p.ToYear0, p.ToYear1, p.LAInitDraw0,
            p.LAInitDraw1, p.Esc0,      p.Esc1,      p.GRLA0,   p.GRLA1};
}
// Also filled by position, in the order of LivAnnSettings. openCosts() keeps such a copy as the
// state that Cancel returns to.
LivAnnSettings settings() {
    const data::Practice& s = Pr();
    return {s.LABrokerCom, s.LASetupCosts,    s.LAAnnPortFee,   s.LAAnnualDiv,
            s.LATrailComm, s.LAMaxIncAllowed, s.LAMinIncAllowed};
}
// Changes the practice record in memory only; the database write is left to saveCosts().
void setSettings(const LivAnnSettings& v) {
    data::Practice& s = Pr();
    s.LABrokerCom = v.LABrokerCom;
    s.LASetupCosts = v.LASetupCosts;
    s.LAAnnPortFee = v.LAAnnPortFee;
    s.LAAnnualDiv = v.LAAnnualDiv;
    s.LATrailComm = v.LATrailComm;
    s.LAMaxIncAllowed = v.LAMaxIncAllowed;
    s.LAMinIncAllowed = v.LAMinIncAllowed;
}
// The first arg() call fills %1 and %2 together; the two that follow each take the lowest marker
// left, so the error number lands in %3 and the description in %4.
QString settingsFailure(const db::Error& e, bool saving) {
    return QStringLiteral("The living-annuity costs could not be %1 the settings database %2 (error %3: %4).")
        .arg(saving ? QStringLiteral("saved in") : QStringLiteral("read from"),
             QDir::toNativeSeparators(data::CD().app.DbPathSettings))
        .arg(e.number())
        .arg(e.description());
}
// Two decimals, for the allocation, the escalation and the percentage costs; the growth rate has
// its own format with three.
const QString kPct = QStringLiteral("#0.00");
} // namespace

// The state is created on first use and lives until the program ends, so it is shared by every
// instance of the window and still holds the last projection after one closes.
LivAnnProjectionState& frmDDLivAnn::Projection() {
    static LivAnnProjectionState state;
    return state;
}

// The controls are created first because the bindings, rules and connections further down use
// their pointers.
frmDDLivAnn::frmDDLivAnn() : CalculatorWindow(QStringLiteral("frmDDLivAnn"), kTitle, false) {
    setClientSize(9240, 5640);
    AddLabel(this, QStringLiteral("Name/description"), 240, 240, 1800);
    txtCLName = AddText(this, QStringLiteral("txtCLName"), 2040, 240, 3600);
    AddLabel(this, QStringLiteral("Amount invested  "), 240, 660, 1800);
    numLumpInv =
        AddInteger(this, QStringLiteral("numLumpInv"), 2040, 660, 1560, QStringLiteral("### ### ##0"), 0, 99999999);
    AddLabel(this, QStringLiteral("Allocation"), 4200, 660, 1080);
    // An output field: LivAnnProjection() fills it, and it has no binding to a record below.
    numAns = AddNumber(this, QStringLiteral("numAns"), 5280, 660, 960, kPct, -1e12, 1e12, true);
    AddLabel(this, QStringLiteral("%"), 6300, 660, 240);

    const int cols[5] = {240, 1320, 2400, 4200, 5760};
    const char* heads[5] = {"From Year", "To Year", "Income pm", "Escal @ %pa", "Growth rate %pa"};
    for (int c = 0; c < 5; ++c) AddLabel(this, QString::fromLatin1(heads[c]), cols[c], 1200, 1500);
    // Row r stands for the record members ending in the same digit: row 0 edits FromYear0, ToYear0
    // and so on, row 1 their counterparts ending in 1.
    for (int r = 0; r < 2; ++r) {
        const int top = 1500 + r * 400;
        numFY[r] = AddInteger(this, QStringLiteral("numFY(%1)").arg(r), cols[0], top, 840, QStringLiteral("#0"), 0, 50);
        numTY[r] = AddInteger(this, QStringLiteral("numTY(%1)").arg(r), cols[1], top, 840, QStringLiteral("#0"), 0, 50);
        // This range is deliberately no test of the allowed income; for the first row that comes
        // from the rule set further down.
        numInitDraw[r] = AddInteger(this, QStringLiteral("numInitDraw(%1)").arg(r), cols[2], top, 1560,
                                    QStringLiteral("### ### ##0"), -999999999, 999999999);
        numAnnIncEsc[r] =
            AddNumber(this, QStringLiteral("numAnnIncEsc(%1)").arg(r), cols[3], top, 1200, kPct, 0, 99.99);
        numGrowRate[r] = AddNumber(this, QStringLiteral("numGrowRate(%1)").arg(r), cols[4], top, 1200,
                                   QStringLiteral("#0.000"), 0, 99.999);
    }
    const int by = 2640;
    cmdCalculate = AddButton(this, QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"), 240, by);
    cmdCosts = AddButton(this, QStringLiteral("cmdCosts"), QStringLiteral("Co&sts"), 1440, by);
    cmdAmort = AddButton(this, QStringLiteral("cmdAmort"), QStringLiteral("&Amortisation"), 2640, by, 1335);
    cmdGraph = AddButton(this, QStringLiteral("cmdGraph"), QStringLiteral("&Graph"), 4080, by);
    cmdPrint = AddButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 5280, by);
    // V is the print panel's "&View/Export report", in reach beside it.
    cmdVideo = AddButton(this, QStringLiteral("cmdVideo"), QStringLiteral("V&ideo"), 6480, by);
    cmdOK = AddButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"), 7680, by);

    fraCosts = new ui::Frame(this, QStringLiteral("Costs"));
    fraCosts->setObjectName(QStringLiteral("fraCosts"));
    fraCosts->Move(1800, 915, 5400, 3600);
    // The panel lies over the window's own fields, so it needs a filled background to keep them
    // from showing through.
    fraCosts->setAutoFillBackground(true);
    ui::SetOverlayEdge(fraCosts);
    struct CostRow {
        const char* caption;
        const char* name;
        double min, max;
        const char* after;
    };
    // The row order is fixed by the code below: row 1 is built as an integer field, and the member
    // pointers are taken from the array by index.
    const CostRow costs[7] = {
        {"Initial up-front commission", "numInitCom", 0, 99, "%"},
        {"Setup costs", "numSetupCosts", 0, 99999, ""},
        {"Annual management fee", "numAnnPortFee", 0, 30, "%"},
        {"Annual dividend", "numAnnDiv", 0, 50, "%"},
        {"Trail commission on portfolio value", "numTrailComm", 0, 10, "%"},
        {"Maximum income allowed", "numMaxIncAllowed", 2.5, 17.5, "%"},
        {"Minimum income allowed", "numMinIncAllowed", 2.5, 17.5, "%"},
    };
    ui::NumericEdit* costFields[7];
    for (int i = 0; i < 7; ++i) {
        const int top = 300 + i * 380;
        AddLabel(fraCosts, QString::fromLatin1(costs[i].caption), 240, top, 3000);
        // The cast gives both branches of the conditional the common base type, since the two
        // calls return different field classes.
        costFields[i] =
            i == 1 ? static_cast<ui::NumericEdit*>(AddInteger(fraCosts, QString::fromLatin1(costs[i].name), 3360, top,
                                                              1200, QStringLiteral("##0"), costs[i].min, costs[i].max))
                   : AddNumber(fraCosts, QString::fromLatin1(costs[i].name), 3360, top, 1200, kPct, costs[i].min,
                               costs[i].max);
        AddLabel(fraCosts, QString::fromLatin1(costs[i].after), 4620, top, 300);
    }
    // These casts are unchecked. Moving a row in the table without changing the index here would
    // still compile, but would tie a member to the wrong cost or the wrong field class.
    numInitCom = static_cast<ui::NumberEdit*>(costFields[0]);
    numSetupCosts = static_cast<ui::IntegerEdit*>(costFields[1]);
    numAnnPortFee = static_cast<ui::NumberEdit*>(costFields[2]);
    numAnnDiv = static_cast<ui::NumberEdit*>(costFields[3]);
    numTrailComm = static_cast<ui::NumberEdit*>(costFields[4]);
    numMaxIncAllowed = static_cast<ui::NumberEdit*>(costFields[5]);
    numMinIncAllowed = static_cast<ui::NumberEdit*>(costFields[6]);
    cmdOKCosts = AddButton(fraCosts, QStringLiteral("cmdOKCosts"), QStringLiteral("&OK"), 1320, 3060);
    cmdCancelCosts = AddButton(fraCosts, QStringLiteral("cmdCancelCosts"), QStringLiteral("&Cancel"), 2880, 3060);
    fraCosts->hide();

    // Position and size are left to Schedule(), which fits them to the number of years each time.
    fraGrid = new ui::Frame(this, QString());
    fraGrid->setObjectName(QStringLiteral("fraGrid"));
    fraGrid->setAutoFillBackground(true);
    ui::SetOverlayEdge(fraGrid);
    grdPayments = new ui::ReadOnlyGrid(fraGrid);
    grdPayments->setObjectName(QStringLiteral("grdPayments"));
    cmdAmortClose = AddButton(fraGrid, QStringLiteral("cmdAmortClose"), QStringLiteral("&OK"), 0, 0, 975);
    fraGrid->hide();

    CalcPrintPanel::Options options;
    options.checkName = QStringLiteral("Check1");
    options.checkCaption = QStringLiteral("Include Amortization");
    fraPrint = new CalcPrintPanel(this, options);

    // Each lambda calls P() or Pr() when it runs instead of keeping a reference, so a value goes
    // to whichever record is current at that moment.
    StoreOnChange(numLumpInv, [](double v) { P().LSAmt = v; });
    StoreOnChange(numFY[0], [](double v) { P().FromYear0 = v; });
    StoreOnChange(numFY[1], [](double v) { P().FromYear1 = v; });
    StoreOnChange(numTY[0], [](double v) { P().ToYear0 = v; });
    StoreOnChange(numTY[1], [](double v) { P().ToYear1 = v; });
    StoreOnChange(numInitDraw[0], [](double v) { P().LAInitDraw0 = v; });
    StoreOnChange(numInitDraw[1], [](double v) { P().LAInitDraw1 = v; });
    StoreOnChange(numAnnIncEsc[0], [](double v) { P().Esc0 = v; });
    StoreOnChange(numAnnIncEsc[1], [](double v) { P().Esc1 = v; });
    StoreOnChange(numGrowRate[0], [](double v) { P().GRLA0 = v; });
    StoreOnChange(numGrowRate[1], [](double v) { P().GRLA1 = v; });
    // The cost fields write straight to the practice record, so a change counts before the panel's
    // OK is pressed. That is why openCosts() must take a copy first.
    StoreOnChange(numInitCom, [](double v) { Pr().LABrokerCom = v; });
    StoreOnChange(numSetupCosts, [](double v) { Pr().LASetupCosts = v; });
    StoreOnChange(numAnnPortFee, [](double v) { Pr().LAAnnPortFee = v; });
    StoreOnChange(numAnnDiv, [](double v) { Pr().LAAnnualDiv = v; });
    StoreOnChange(numTrailComm, [](double v) { Pr().LATrailComm = v; });
    StoreOnChange(numMaxIncAllowed, [](double v) { Pr().LAMaxIncAllowed = v; });
    StoreOnChange(numMinIncAllowed, [](double v) { Pr().LAMinIncAllowed = v; });

    RangeMessage(numInitCom, QStringLiteral("The Initial up-front commission cannot exceed 99%"),
                 QStringLiteral("Incorrect Initial up-front commission!"));
    RangeMessage(numAnnPortFee, QStringLiteral("The Annual management fee cannot exceed 30%"),
                 QStringLiteral("Incorrect Annual management fee!"));
    RangeMessage(numAnnDiv, QStringLiteral("The Annual Dividend cannot exceed 50%"),
                 QStringLiteral("Incorrect Annual Dividend!"));
    // The callback puts in 2.5, the lower limit, whichever end was crossed: an entry of 20 gives
    // 2.5, not 17.5.
    RangeMessage(numMaxIncAllowed, QStringLiteral("The Maximum income allowed cannot be below 2.5% or exceed 17.5%"),
                 QStringLiteral("Incorrect Maximum income allowed!"), [this] { numMaxIncAllowed->setValue(2.5); });
    RangeMessage(numMinIncAllowed, QStringLiteral("The Minimum income allowed cannot be below 2.5% or exceed 17.5%"),
                 QStringLiteral("Incorrect Minimum income allowed!"), [this] { numMinIncAllowed->setValue(2.5); });
    // toYearLeft() narrows this field to a single value, so any other year ends up here. With a
    // first row ending in year 5, typing 8 brings the message and puts back 6. A stored From Year
    // of zero, a second row not in use, passes without a message.
    connect(numFY[1], &ui::NumericEdit::RangeError, this, [this] {
        if (P().FromYear1 == 0) return;
        ui::MsgBox(QStringLiteral("Only a value of one year more than the Previous 'To Year' Allowed."),
                   ui::vbOKOnly | ui::vbCritical, QStringLiteral("From Year!"));
        numFY[1]->setValue(P().ToYear0 + 1);
        numFY[1]->SetFocus();
    });
    // The first row's monthly income lies within the allowed part of the amount invested: a
    // draw, or an amount invested, typed against the other that breaks it is refused in the
    // field typed, standing there as typed until corrected or given back with Esc.
    const QString drawTitle = QStringLiteral("Initial Monthly Income Drawn");
    numInitDraw[0]->setRule(
        [this](double draw) {
            // The typed draw replaces the stored one in a copy only, so it is tested against the
            // stored amount invested and a refusal here leaves the record alone.
            LivAnnInputs in = inputs();
            in.LAInitDraw0 = draw;
            return InitialIncomeMessage(in, settings());
        },
        drawTitle);
    numLumpInv->setRule(
        [this](double amount) {
            // The same test from the other side, with the stored draw against the typed amount.
            // Both fields need it, because lowering the amount can break the limit as easily as
            // raising the draw.
            LivAnnInputs in = inputs();
            in.LSAmt = amount;
            return InitialIncomeMessage(in, settings());
        },
        drawTitle);
    for (ui::IntegerEdit* e : numTY) connect(e, &ui::LineBase::LostFocus, this, [this] { toYearLeft(); });

    connect(cmdCalculate, &ui::CommandButton::Click, this, [this] { Calculate(); });
    connect(cmdOK, &ui::CommandButton::Click, this, [this] { Unload(); });
    connect(cmdCosts, &ui::CommandButton::Click, this, [this] { openCosts(); });
    connect(cmdOKCosts, &ui::CommandButton::Click, this, [this] { saveCosts(); });
    connect(cmdCancelCosts, &ui::CommandButton::Click, this, [this] { cancelCosts(); });
    connect(cmdAmort, &ui::CommandButton::Click, this, [this] { Schedule(); });
    connect(cmdAmortClose, &ui::CommandButton::Click, this, [this] { CloseSchedule(); });
    connect(cmdPrint, &ui::CommandButton::Click, this, [this] { Printout(); });
    // The 0 or 1 is the destination, which run() passes unchanged to RunCalculatorReport().
    connect(fraPrint->cmdVR, &ui::CommandButton::Click, this, [this] { run(0); });
    connect(fraPrint->cmdPD, &ui::CommandButton::Click, this, [this] { run(1); });
    connect(fraPrint->cmdCancel, &ui::CommandButton::Click, this, [this] { fraPrint->Close(); });
    connect(cmdGraph, &ui::CommandButton::Click, this, [this] { Graph(); });
    connect(cmdVideo, &ui::CommandButton::Click, this, [] { OpenVideoPage(QStringLiteral("/DD-ANN-Video/")); });
}

void frmDDLivAnn::Form_Load() {
    try {
        // This comes before the projection, which takes its costs from the practice record. If the
        // read throws, setSettings() is not reached, so the window goes on with the costs the
        // record already holds.
        setSettings(ReadLivAnnSettings(data::CD().app.DbPathSettings));
    } catch (const db::Error& e) {
        ui::MsgBox(settingsFailure(e, false), ui::vbOKOnly | ui::vbExclamation, kTitle);
    }
    Refill();
    LivAnnProjection();
}

void frmDDLivAnn::Refill() {
    const data::Person& p = P();
    txtCLName->setText(p.Surname);
    numLumpInv->setValue(p.LSAmt);
    // The row values are copied before any row field is set, so the bindings cannot alter a value
    // that is still waiting to be shown.
    const LivAnnInputs in = inputs();
    const double fy[2] = {in.FromYear0, in.FromYear1}, ty[2] = {in.ToYear0, in.ToYear1};
    const double draw[2] = {in.LAInitDraw0, in.LAInitDraw1}, esc[2] = {in.Esc0, in.Esc1},
                 grow[2] = {in.GRLA0, in.GRLA1};
    for (int r = 0; r < 2; ++r) {
        numFY[r]->setValue(fy[r]);
        numTY[r]->setValue(ty[r]);
        numInitDraw[r]->setValue(draw[r]);
        numAnnIncEsc[r]->setValue(esc[r]);
        numGrowRate[r]->setValue(grow[r]);
    }
}

void frmDDLivAnn::LivAnnProjection() {
    // The qualifier is needed: inside this method the plain name would find the member itself, not
    // the free function that does the calculation.
    calculators::LivAnnProjection(inputs(), settings(), Projection());
    // When nothing was computed, the field keeps the percentage it showed before.
    if (Projection().computed) numAns->setValue(Projection().AllocationPct);
}

void frmDDLivAnn::Calculate() {
    ui::Hourglass();
    // With no amount invested, the projection and the allocation on screen stay as they were; only
    // the focus moves.
    if (P().LSAmt == 0)
        cmdOK->SetFocus();
    else
        LivAnnProjection();
    ui::NormalPointer();
}

void frmDDLivAnn::toYearLeft() {
    // The second row starts in the year after the first row ends.
    const double next = P().ToYear0 + 1;
    // Both ends are equal, so exactly one year is accepted: a first row ending in year 10 leaves
    // 11.
    numFY[1]->setRange(next, next);
}

void frmDDLivAnn::writeCostFields(const LivAnnSettings& s) {
    numInitCom->setValue(s.LABrokerCom);
    numSetupCosts->setValue(s.LASetupCosts);
    numAnnPortFee->setValue(s.LAAnnPortFee);
    numAnnDiv->setValue(s.LAAnnualDiv);
    numTrailComm->setValue(s.LATrailComm);
    numMaxIncAllowed->setValue(s.LAMaxIncAllowed);
    numMinIncAllowed->setValue(s.LAMinIncAllowed);
    // Storing s itself last makes the record hold exactly these costs, whatever the fields stored
    // while being set. The argument must therefore be a copy such as backup_.
    setSettings(s);
}

// Used to hold the window's actions back while the costs panel is open. cmdVideo is not among them
// and stays available. Only saveCosts() switches them on again.
void frmDDLivAnn::enableButtons(bool on) {
    for (ui::CommandButton* b : {cmdOK, cmdAmort, cmdCalculate, cmdCosts, cmdPrint}) b->setEnabled(on);
    cmdGraph->setEnabled(on);
}

void frmDDLivAnn::openCosts() {
    // Must come before the fields are written or edited, or Cancel would have nothing earlier to
    // return to.
    backup_ = settings();
    writeCostFields(backup_);
    fraCosts->setTop(915);
    fraCosts->raise();
    fraCosts->show();
    // Focus enters the panel before the buttons are disabled; Qt moves the focus on by itself when
    // the widget holding it is disabled.
    numInitCom->SetFocus();
    enableButtons(false);
}

// backup_ is replaced only in openCosts(), so repeated presses restore the same costs. A fee
// changed from 5 to 8 goes back to 5, and a following OK saves 5.
void frmDDLivAnn::cancelCosts() {
    // Back to the costs as they were when the panel opened; the panel stays open.
    writeCostFields(backup_);
}

void frmDDLivAnn::saveCosts() {
    fraCosts->hide();
    // The buttons must be enabled before the next line, since a disabled button cannot take the
    // focus.
    enableButtons(true);
    cmdOK->SetFocus();
    LivAnnProjection();
    try {
        // The new costs are already in the practice record and in the projection by now, so a
        // failed write brings a message but leaves them in force in memory.
        WriteLivAnnSettings(data::CD().app.DbPathSettings, settings());
    } catch (const db::Error& e) {
        ui::MsgBox(settingsFailure(e, true), ui::vbOKOnly | ui::vbExclamation, kTitle);
    }
}

void frmDDLivAnn::Schedule() {
    ui::Hourglass();
    if (P().LSAmt != 0) {
        LivAnnProjection();
        const LivAnnProjectionState& st = Projection();
        // One grid row per projected year, below the heading in row 0.
        const int n = st.LivAnnYears;
        fraGrid->Move(fraGrid->Left(), 120, 5295, 5335);
        grdPayments->Move(0, 0, -1, 4550);
        grdPayments->setCols(4);
        grdPayments->setRows(n + 1);
        const char* heads[4] = {" Years ", "Portfolio value ", "Monthly income", "    % Change    "};
        const int widths[4] = {800, 1800, 1800, 1800};
        for (int c = 0; c < 4; ++c) {
            grdPayments->setTextMatrix(0, c, QString::fromLatin1(heads[c]));
            grdPayments->setColWidth(c, widths[c]);
        }
        grdPayments->setRowHeight(0, 375);
        // With no years there is no row 1 to size.
        if (n >= 1) grdPayments->setRowHeight(1, 375);
        // The four column widths add up to 6200; more than ten years adds 280 for the scroll bar,
        // giving 6480.
        int width = 800 + 1800 * 3;
        grdPayments->setVerticalScrollBar(n > 10);
        if (n > 10) width += 280;
        grdPayments->setWidth(width);
        fraGrid->setWidth(width);
        // 488 is about half the button's width of 975, which centres it: a width of 6200 puts its
        // left edge at 2612.
        cmdAmortClose->Move(width / 2 - 488, 4640);
        // In this case the frame shrinks to fit its rows in place of the full height set above.
        // The frame ends 500 below the grid's height and the button sits 20 below it: a grid of
        // 1600 gives a frame of 2100 and a button at 1620.
        if (st.lastMonth < 12) {
            int h = 445;
            for (int r = 1; r <= n; ++r) h += grdPayments->RowHeight(r);
            grdPayments->setHeight(h);
            fraGrid->setHeight(h + 500);
            cmdAmortClose->setTop(h + 500 - 480);
        }
        const std::vector<ScheduleRow> rows = LivAnnSchedule(st);
        for (int y = 1; y <= n; ++y) {
            // The list starts at zero while grid row 0 holds the headings, hence y - 1.
            // LivAnnSchedule() has to supply at least n rows.
            const ScheduleRow& r = rows[static_cast<size_t>(y - 1)];
            grdPayments->setTextMatrix(y, 0, r.year);
            grdPayments->setTextMatrix(y, 1, r.capital);
            grdPayments->setTextMatrix(y, 2, r.income);
            grdPayments->setTextMatrix(y, 3, r.change);
        }
        // Centred only now that the final width is known: in a client width of 9240, a frame of
        // 6200 starts at 1520. The lower bound of 0 keeps the left edge in view in a narrower
        // window.
        fraGrid->setLeft(std::max(0, (ScaleWidth() - fraGrid->Width()) / 2));
        fraGrid->raise();
        fraGrid->show();
    }
    cmdOK->SetFocus();
    ui::NormalPointer();
}

void frmDDLivAnn::CloseSchedule() {
    grdPayments->Clear();
    // Leaves just the heading row; Schedule() sets the row count and headings afresh when it next
    // opens.
    grdPayments->setRows(1);
    fraGrid->hide();
    cmdOK->SetFocus();
}

// Printing takes two steps: this fills the tables and opens the panel, then the panel's buttons
// call run() to produce the report.
void frmDDLivAnn::Printout() {
    if (P().LSAmt == 0) {
        cmdOK->SetFocus();
        return;
    }
    LivAnnProjection();
    const LivAnnProjectionState& st = Projection();
    bool filled = false;
    report::RunPrintout(QStringLiteral("Draw Down Annuities"), [&]() -> report::Outcome {
        FillPrintTables({HeadingRow(QStringLiteral("LivAnn"), LivAnnFields(P().Surname, inputs(), st)),
                         ListRows(QStringLiteral("Amort"), AmortRows(st))});
        // Reached only if the tables were filled without an exception, so the panel is not offered
        // for a report whose data is incomplete.
        filled = true;
        return report::Outcome{};
    });
    if (filled) fraPrint->Open(1508);
}

void frmDDLivAnn::run(int destination) {
    // Printout() has filled the amortisation table either way; the tick only chooses which report
    // file and title are used. It is read before the panel closes.
    const bool withSchedule = fraPrint->check->Value() == 1;
    const QString file = withSchedule ? QStringLiteral("ddannA.rpt") : QStringLiteral("ddann.rpt");
    const QString title =
        withSchedule ? QStringLiteral("Draw Down Annuities With Amortisation") : QStringLiteral("Draw Down Annuities");
    fraPrint->Close();
    report::RunPrintout(title, [&] { return RunCalculatorReport(file, title, destination); });
}

void frmDDLivAnn::Graph() {
    if (P().LSAmt == 0) {
        cmdOK->SetFocus();
        return;
    }
    LivAnnProjection();
    const LivAnnProjectionState& st = Projection();
    // The yearly figures are copied whole into vectors, and the last argument says how many years
    // the projection covers.
    ShowLivAnnGraph(std::vector<double>(st.YearIncome.begin(), st.YearIncome.end()),
                    std::vector<double>(st.YearCapital.begin(), st.YearCapital.end()), st.LivAnnYears);
}

} // namespace calculators
