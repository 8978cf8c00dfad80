#include "reports/frmAnnualTrend.h"

#include "data/ClientData.h"
#include "platform/report/PrintFailure.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "reports/heading_printout.h"

namespace reports {

namespace {

constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 2535;
constexpr int kFirstColumn = 2760;
constexpr int kColumnPitch = 1245;
constexpr int kFieldWidth = 1200;
constexpr int kHeaderTop = 120;
constexpr int kFirstRow = 420;
constexpr int kRowPitch = 285;
constexpr int kFieldHeight = 270;

// The top of each row: the label of "Total income for tax (excluding L/Sums)" takes two
// lines and an empty line separates the allowable deductions from the taxable income.
int rowTop(int row) {
    int top = kFirstRow + row * kRowPitch;
    if (row > 10) top += kRowPitch;
    if (row > 16) top += kRowPitch;
    return top;
}

} // namespace

ui::ControlArray<ui::NumberEdit>* frmAnnualTrend::Year(int index) {
    ui::ControlArray<ui::NumberEdit>* years[kTrendYearCount] = {&num2022, &num2023, &num2024, &num2025, &num2026};
    return years[index];
}

ui::ControlArray<ui::NumberEdit>* frmAnnualTrend::Diff(int pair) {
    ui::ControlArray<ui::NumberEdit>* diffs[kTrendYearCount - 1] = {&num2023Diff, &num2024Diff, &num2025Diff,
                                                                    &num2026Diff};
    return diffs[pair];
}

frmAnnualTrend::frmAnnualTrend() {
    setObjectName(QStringLiteral("frmAnnualTrend"));
    setCaption(QStringLiteral("Annual Trends"));

    // Columns left to right: 2022, Diff., 2023, Diff., ..., 2026.
    for (int column = 0; column < 2 * kTrendYearCount - 1; ++column) {
        const bool diff = column % 2 == 1;
        const int left = kFirstColumn + column * kColumnPitch;
        const int index = (column + 1) / 2;
        const QString name = diff ? QStringLiteral("num%1Diff").arg(kTrendYears[index])
                                  : QStringLiteral("num%1").arg(kTrendYears[column / 2]);
        auto* header = new ui::Label(this, diff ? QStringLiteral("Diff.") : QString::number(kTrendYears[column / 2]));
        header->setObjectName(QStringLiteral("lblHeader%1").arg(column));
        header->setAlignment(Qt::AlignCenter);
        header->Move(left, kHeaderTop, kFieldWidth, 255);
        auto* edits = diff ? Diff(index - 1) : Year(column / 2);
        for (int row = 0; row < kTrendRows; ++row) {
            const TrendItem& item = TrendItems()[static_cast<size_t>(row)];
            auto* e = new ui::NumberEdit(this);
            e->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(item.element));
            e->setFormat(QStringLiteral("### ### ##0"));
            e->setRange(-1e13, 1e13);
            e->setAlignment(Qt::AlignRight);
            e->Move(left, rowTop(row) + (row == 10 ? kRowPitch / 2 : 0), kFieldWidth, kFieldHeight);
            edits->Set(item.element, e);
            // The earlier years are the taxpayer's own figures, kept with him: typed, they are
            // kept and used. The 2026 column is the assessment and the differences are worked
            // out: neither takes typing.
            const int year = column / 2;
            if (diff || year == kTrendYearCount - 1) {
                e->setReadOnly(true);
            } else {
                connect(e, &ui::NumberEdit::Change, this, [this, e, year, member = item.year[year], name = item.item] {
                    if (filling_) return;
                    data::CD().person.*member = e->Value();
                    typed_[year] = true;
                    typedItems_[year].insert(QLatin1String(name));
                    CalcTrendDifferences();
                });
            }
        }
    }
    for (int row = 0; row < kTrendRows; ++row) {
        const TrendItem& item = TrendItems()[static_cast<size_t>(row)];
        auto* l = new ui::Label(this, QString::fromUtf8(item.label));
        l->setObjectName(QStringLiteral("Label1(%1)").arg(item.element));
        l->setWordWrap(true);
        l->Move(kLabelLeft, rowTop(row), kLabelWidth, row == 10 ? 2 * kRowPitch : kFieldHeight);
    }

    const int buttonsTop = rowTop(kTrendRows) + 120;
    const int gridWidth = kFirstColumn + (2 * kTrendYearCount - 1) * kColumnPitch;
    auto button = [this](const QString& name, const QString& caption, int left, int top, QWidget* parent) {
        auto* b = new ui::CommandButton(parent, caption);
        b->setObjectName(name);
        b->Move(left, top, 1455, 405);
        return b;
    };
    const int middle = gridWidth / 2;
    cmdOK = button(QStringLiteral("cmdOK"), QStringLiteral("&OK"), middle - 2400, buttonsTop, this);
    cmdCalculate = button(QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"), middle - 728, buttonsTop, this);
    cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), middle + 945, buttonsTop, this);
    setClientSize(gridWidth + 120, buttonsTop + 525);

    // The print frame over the middle of the grid, without caption or language choice.
    fraPrint = new ui::Frame(this, QString());
    fraPrint->setObjectName(QStringLiteral("fraPrint"));
    fraPrint->Move(middle - 1800, rowTop(8), 3600, 1935);
    fraPrint->setAutoFillBackground(true); // in front of the fields, not see-through
    fraPrint->setVisible(false);
    cmdPD = new ui::CommandButton(fraPrint, QStringLiteral("P&rint directly to printer"));
    cmdPD->setObjectName(QStringLiteral("cmdPD"));
    cmdPD->Move(240, 240, 3120, 435);
    cmdVR = new ui::CommandButton(fraPrint, QStringLiteral("&View/Export report"));
    cmdVR->setObjectName(QStringLiteral("cmdVR"));
    cmdVR->Move(240, 780, 3120, 435);
    cmdPrintCancel = new ui::CommandButton(fraPrint, QStringLiteral("C&ancel"));
    cmdPrintCancel->setObjectName(QStringLiteral("cmdPrintCancel"));
    cmdPrintCancel->Move(240, 1320, 3120, 435);

    connect(cmdOK, &ui::CommandButton::Click, this, [this] { Unload(); });
    connect(cmdCalculate, &ui::CommandButton::Click, this, [this] { cmdCalculate_Click(); });
    connect(cmdPrint, &ui::CommandButton::Click, this, [this] {
        fraPrint->setVisible(true);
        fraPrint->raise();
    });
    connect(cmdPD, &ui::CommandButton::Click, this, [this] { printTo(1); });
    connect(cmdVR, &ui::CommandButton::Click, this, [this] { printTo(0); });
    connect(cmdPrintCancel, &ui::CommandButton::Click, this, [this] { fraPrint->setVisible(false); });
}

void frmAnnualTrend::Form_Activate() {
    const data::Person& p = data::CD().person;
    filling_ = true;
    for (int y = 0; y < kTrendYearCount; ++y)
        for (const TrendItem& item : TrendItems()) (*Year(y))[item.element]->setValue(p.*item.year[y]);
    filling_ = false;
    cmdCalculate->click();
}

// An earlier year typed in has its totals worked out from its lines; a year that came
// with the client is left as it was stored. Then every difference is worked out again.
void frmAnnualTrend::cmdCalculate_Click() {
    data::Person& p = data::CD().person;
    filling_ = true;
    for (int y = 0; y < kTrendYearCount - 1; ++y) {
        if (!typed_[y]) continue;
        reports::TotalEarlierYear(p, y, typedItems_[y]);
        for (const TrendItem& item : TrendItems()) (*Year(y))[item.element]->setValue(p.*item.year[y]);
    }
    filling_ = false;
    CalcTrendDifferences();
}

// Every difference field gets its figure and the colour of what it then holds.
void frmAnnualTrend::CalcTrendDifferences() {
    const TrendDifferences d = reports::CalcTrendDifferences(data::CD().person);
    for (int pair = 0; pair < kTrendYearCount - 1; ++pair)
        for (const TrendItem& item : TrendItems()) {
            ui::NumberEdit* field = (*Diff(pair))[item.element];
            field->setValue(d[static_cast<size_t>(pair)][static_cast<size_t>(item.element)]);
            field->setBackColor(TrendColour(field->Value()));
        }
}

void frmAnnualTrend::printTo(int destination) {
    data::CD().print.PrintDestination = static_cast<int16_t>(destination);
    // A printout that failed leaves the frame up, so the user can try again.
    if (AnnualTrend_Print()) fraPrint->setVisible(false);
}

bool frmAnnualTrend::AnnualTrend_Print() {
    TrendDifferences shown{};
    for (int pair = 0; pair < kTrendYearCount - 1; ++pair)
        for (const TrendItem& item : TrendItems())
            shown[static_cast<size_t>(pair)][static_cast<size_t>(item.element)] = (*Diff(pair))[item.element]->Value();
    const data::Person& p = data::CD().person;
    return report::RunPrintout(QStringLiteral("Annual Trends"), [&] {
        return WriteRowsAndRun({{QStringLiteral("AnnualTrend"), AnnualTrendHeadingFields(p)},
                                {QStringLiteral("AnnualTrend2015"), AnnualTrendYearFields(p)},
                                {QStringLiteral("AnnualTrend1"), AnnualTrendDifferenceFields(shown)}},
                               QStringLiteral("AnnualTrend.rpt"),
                               QStringLiteral("Annual Trends... - To export printout click on the suitcase button "
                                              "or goto KelvorCo Help"));
    });
}

} // namespace reports
