#include "calculators/frmLOCap.h"

#include "calculators/frmGraph.h"
#include "data/ClientData.h"
#include "platform/report/PrintFailure.h"
#include "platform/ui/Look.h"
#include "platform/ui/ReadOnlyGrid.h"
#include "platform/vb/vb.h"

#include <QFontMetrics>

namespace calculators {

namespace {
using data::P;

// The year table of the last calculation lasts for the run of the program; the person
// reset clears the inputs only.
LifeOfCapitalResult& LastTable() {
    static LifeOfCapitalResult r;
    return r;
}

const QString kTitle = QStringLiteral("Life Of Capital");
} // namespace

QString LOASentence(double years) {
    if (years >= 48) return QStringLiteral("Will provide required income for more than 45 years.");
    return QStringLiteral("Will provide required income for ") + QString::number(static_cast<long long>(years)) +
           QStringLiteral(" years.");
}

frmLOCap::frmLOCap() : CalculatorWindow(QStringLiteral("frmLOCap"), QStringLiteral("Life of Capital"), false) {
    setClientSize(6240, 3960);
    const int capL = 240, capW = 2760, fieldL = 3360, unitL = 4980;
    int top = 240;
    auto row = [&](const QString& caption, const QString& name, const QString& mask, double min, double max,
                   const QString& unit, bool randBefore) {
        AddLabel(this, caption, capL, top, capW);
        if (randBefore) AddLabel(this, QStringLiteral("R"), fieldL - 300, top, 240);
        ui::NumberEdit* e = AddNumber(this, name, fieldL, top, 1560, mask, min, max);
        if (!unit.isEmpty()) AddLabel(this, unit, unitL, top, 960);
        top += 390;
        return e;
    };
    sidbEdit13 = row(QStringLiteral("Capital Amount invested"), QStringLiteral("sidbEdit13"),
                     QStringLiteral("### ### ##0"), -1e12, 1e12, QString(), true);
    sidbEdit14 = row(QStringLiteral("Montly income required"), QStringLiteral("sidbEdit14"),
                     QStringLiteral("### ### ##0"), -1e12, 1e12, QString(), true);
    sidbEdit15 = row(QStringLiteral("Investment interest rate"), QStringLiteral("sidbEdit15"), QStringLiteral("#0.000"),
                     0, 99.999, QStringLiteral("%p.a."), false);
    sidbEdit16 = row(QStringLiteral("Tax rate"), QStringLiteral("sidbEdit16"), QStringLiteral("#0"), 0,
                     kHighestToolTaxRate, QStringLiteral("%"), false);
    sidbEdit17 = row(QStringLiteral("Annual income escalation"), QStringLiteral("sidbEdit17"), QStringLiteral("#0.000"),
                     0, kLCHighestEscalation, QStringLiteral("%p.a."), false);
    top += 120;
    Label10_5 = AddLabel(this, QStringLiteral("Will provide required income for"), capL, top, capW + 360);
    Label10_5->setObjectName(QStringLiteral("Label10(5)"));
    sidbEdit18 = AddNumber(this, QStringLiteral("sidbEdit18"), fieldL, top, 720, QStringLiteral("#0"), 0, 50, true);
    AddLabel(this, QStringLiteral("years"), fieldL + 780, top, 720);
    top += 600;
    int left = 180;
    auto button = [&](const QString& name, const QString& caption) {
        ui::CommandButton* b = AddButton(this, name, caption, left, top, 1095);
        left += 1200;
        return b;
    };
    cmdOkLC = button(QStringLiteral("cmdOkLC"), QStringLiteral("&OK"));
    cmdLCCalculate = button(QStringLiteral("cmdLCCalculate"), QStringLiteral("&Calculate"));
    cmdAmortLifeCap = button(QStringLiteral("cmdAmortLifeCap"), QStringLiteral("Amorti&zation"));
    cmdAmortGraph = button(QStringLiteral("cmdAmortGraph"), QStringLiteral("&Graph"));
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));

    fraGrid = new ui::Frame(this, QString());
    fraGrid->setObjectName(QStringLiteral("fraGrid"));
    fraGrid->setAutoFillBackground(true);
    ui::SetOverlayEdge(fraGrid);
    grdPayments = new ui::ReadOnlyGrid(fraGrid);
    grdPayments->setObjectName(QStringLiteral("grdPayments"));
    cmdGridClose = AddButton(fraGrid, QStringLiteral("cmdGridClose"), QStringLiteral("&OK"), 0, 0, 975);
    fraGrid->hide();

    CalcPrintPanel::Options print;
    print.checkName = QStringLiteral("Check1");
    print.checkCaption = QStringLiteral("Include Amortization");
    fraPrint = new CalcPrintPanel(this, print);

    StoreOnChange(sidbEdit13, [](double v) { P().LCCapitalAmount = v; });
    StoreOnChange(sidbEdit14, [](double v) { P().LCMonthlyIncome = v; });
    StoreOnChange(sidbEdit15, [](double v) { P().LCInterestRate = v; });
    StoreOnChange(sidbEdit16, [](double v) { P().LCTaxRate = v; });
    StoreOnChange(sidbEdit17, [](double v) { P().LCEscalation = v; });
    for (ui::NumberEdit* e : {sidbEdit15, sidbEdit17}) RecommitOnLeave(e);
    RangeMessage(sidbEdit16, ToolTaxRateMessage(), ToolTaxRateTitle());
    RangeMessage(sidbEdit17, QStringLiteral("The maximum Annual income escalation allowed is 50%"),
                 QStringLiteral("Incorrect Annual Income Escalation!"));
    connect(cmdOkLC, &ui::CommandButton::Click, this, [this] { Unload(); });
    connect(cmdLCCalculate, &ui::CommandButton::Click, this, [this] { Calculate(); });
    connect(cmdAmortLifeCap, &ui::CommandButton::Click, this, [this] { Amortisation(); });
    connect(cmdAmortGraph, &ui::CommandButton::Click, this, [this] { Graph(); });
    connect(cmdGridClose, &ui::CommandButton::Click, this, [this] { closeGrid(); });
    connect(cmdPrint, &ui::CommandButton::Click, this, [this] { fraPrint->Open(600); });
    connect(fraPrint->cmdPD, &ui::CommandButton::Click, this, [this] { run(1); });
    connect(fraPrint->cmdVR, &ui::CommandButton::Click, this, [this] { run(0); });
    connect(fraPrint->cmdCancel, &ui::CommandButton::Click, this, [this] { fraPrint->Close(); });
}

const LifeOfCapitalResult& frmLOCap::Table() const { return LastTable(); }

LifeOfCapitalInput frmLOCap::input() const {
    const data::Person& p = P();
    return LifeOfCapitalInput{p.LCCapitalAmount, p.LCMonthlyIncome, p.LCInterestRate, p.LCTaxRate, p.LCEscalation};
}

void frmLOCap::Form_Load() {
    Refill();
    Calculate();
}

void frmLOCap::Refill() {
    // Taken before filling: each field stores its value as it is set.
    const LifeOfCapitalInput in = input();
    sidbEdit13->setValue(in.LCCapitalAmount);
    sidbEdit14->setValue(in.LCMonthlyIncome);
    sidbEdit15->setValue(in.LCInterestRate);
    sidbEdit16->setValue(in.LCTaxRate);
    sidbEdit17->setValue(in.LCEscalation);
}

void frmLOCap::Calculate() {
    LastTable() = FINDTERMLIFE(input(), LastTable());
    const LCShown s = LCCalculate(LastTable());
    P().LCYears = s.LCYears;
    Label10_5->setCaption(s.caption);
    sidbEdit18->setValue(s.shown);
}

void frmLOCap::Amortisation() {
    const LifeOfCapitalInput in = input();
    if (in.LCCapitalAmount == 0 || in.LCMonthlyIncome == 0 || in.LCInterestRate == 0) {
        LastTable().LCYearCount = 0;
        cmdOkLC->SetFocus();
        return;
    }
    // The table follows the inputs as they stand; the result shown stays as it was.
    LastTable() = FINDTERMLIFE(in, LastTable());
    const LifeOfCapitalResult& t = LastTable();
    const int n = t.LCYearCount;
    P().GraphPointCount = static_cast<int16_t>(n);
    fraGrid->Move(fraGrid->Left(), 120, 5295, 3735);
    grdPayments->Move(0, 0, -1, 3180);
    grdPayments->setCols(4);
    grdPayments->setRows(n + 1);
    const char* heads[4] = {" Year ", "       Capital       ", "      Interest       ", "     Required        "};
    const double factors[4] = {1.2, 1.3, 1.4, 1.2};
    const QFontMetrics fm(font());
    int width = 0;
    for (int c = 0; c < 4; ++c) {
        const QString head = QString::fromLatin1(heads[c]);
        grdPayments->setTextMatrix(0, c, head);
        const int w = static_cast<int>(ui::PixelsToTwipsX(fm.horizontalAdvance(head)) * factors[c]);
        grdPayments->setColWidth(c, w);
        width += w;
    }
    // Every row 250 twips, the height a grid row has for the window's font: twelve years
    // fit the grid, more scroll, and a short table's grid and frame shrink to its rows.
    for (int r = 0; r <= n; ++r) grdPayments->setRowHeight(r, 250);
    grdPayments->setVerticalScrollBar(n > 12);
    width += n > 12 ? 330 : 100;
    grdPayments->setWidth(width);
    fraGrid->setWidth(width);
    cmdGridClose->Move(width / 2 - 488, 3240);
    if (n <= 11) {
        int h = 350;
        for (int r = 1; r <= n; ++r) h += grdPayments->RowHeight(r);
        grdPayments->setHeight(h);
        fraGrid->setHeight(h + 500);
        cmdGridClose->setTop(h + 500 - 480);
    }
    const QString money = QStringLiteral("### ### ###.00");
    for (int y = 1; y <= n; ++y) {
        grdPayments->setTextMatrix(y, 0, vb::Format(y, QStringLiteral("##")));
        grdPayments->setTextMatrix(y, 1, vb::Format(t.LCCapital[y], money));
        grdPayments->setTextMatrix(y, 2, vb::Format(t.LCInterest[y], money));
        grdPayments->setTextMatrix(y, 3, vb::Format(t.LCRequired[y], money));
    }
    fraGrid->setLeft(std::max(0, (ScaleWidth() - fraGrid->Width()) / 2));
    fraGrid->raise();
    fraGrid->show();
}

void frmLOCap::Graph() {
    const LifeOfCapitalInput in = input();
    if (in.LCCapitalAmount == 0 || in.LCMonthlyIncome == 0 || in.LCInterestRate == 0) {
        LastTable().LCYearCount = 0;
        cmdOkLC->SetFocus();
        return;
    }
    Calculate();
    const LifeOfCapitalResult& t = LastTable();
    frmGraph& g = frmGraph::Fresh();
    g.EMVAmortGraph(std::vector<double>(t.LCInterest.begin(), t.LCInterest.end()),
                    std::vector<double>(t.LCRequired.begin(), t.LCRequired.end()),
                    std::vector<double>(t.LCCapital.begin(), t.LCCapital.end()), t.LCYearCount);
    g.ShowAtTopLeft();
}

void frmLOCap::closeGrid() {
    grdPayments->Clear();
    fraGrid->hide();
    cmdOkLC->SetFocus();
}

void frmLOCap::run(int destination) {
    fraPrint->Close();
    // The printout recalculates first, so that the inputs, the sentence and the year table
    // on paper belong to one calculation.
    Calculate();
    const LifeOfCapitalResult& t = LastTable();
    const bool withYears = fraPrint->check->Value() == 1;
    const data::Person& p = P();
    std::vector<PrintTableFill> tables;
    tables.push_back(HeadingRow(QStringLiteral("InvestmentPro"), {{QStringLiteral("LUMPSUM"), p.LCCapitalAmount},
                                                                  {QStringLiteral("ANNpayment"), p.LCMonthlyIncome},
                                                                  {QStringLiteral("regularpayment"), p.LCInterestRate},
                                                                  {QStringLiteral("term"), p.LCTaxRate},
                                                                  {QStringLiteral("growthrate"), p.LCEscalation},
                                                                  {QStringLiteral("LOA"), LOASentence(p.LCYears)}}));
    if (withYears) {
        std::vector<report::Fields> rows;
        for (int y = 1; y <= t.LCYearCount; ++y)
            rows.push_back(AmortRow(y, t.LCCapital[y], t.LCInterest[y], t.LCRequired[y]));
        tables.push_back(ListRows(QStringLiteral("Amort"), std::move(rows)));
    }
    const QString title = withYears ? QStringLiteral("Life Of Capital Including Amortisation") : kTitle;
    PrintCalculator(kTitle, tables, withYears ? QStringLiteral("LOCA.rpt") : QStringLiteral("LOC.rpt"),
                    ExportTitle(title), destination);
}

} // namespace calculators
