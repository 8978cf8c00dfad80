#pragma once
// The company's printouts, headless: the row of CompanyFinReview behind the assessment
// and details reports, the row of ProvTaxComp behind each provisional estimate, and the
// lines of the schedule of adjustments. The windows (frmCompanyReport,
// frmCompanyProvTaxEstimate) choose what runs; these routines fill the tables and run the
// templates. Failures come back as a report::Outcome or a db::Error, for
// report::RunPrintout to show.

#include "company/company_tax.h"
#include "platform/report/PrintDatabase.h"
#include "platform/report/ReportControl.h"

#include <QString>

#include <utility>
#include <vector>

namespace data {
struct AppState;
struct Company;
} // namespace data

namespace db {
class Database;
}

namespace company {

// ---------------------------------------------------------------- assessment and details

// Every column of CompanyFinReview for `c` after a run of the computation, with the texts
// the program supplies (type of company, account type, the loss caption) in `language`
// (0 English, 1 Afrikaans).
report::Fields CompanyFinReviewFields(const data::Company& c, const CompanyFigures& f, int language);

// Writes the row and runs "CompanyEP.rpt" / "CompanyAP.rpt" to PrintDestination.
report::Outcome PrintCompanyAssessment(const data::Company& c, const CompanyFigures& f);
// Writes the same row and runs "CompDetailEP.rpt" / "CompDetailAP.rpt" to PrintDestination,
// a preview titled "Company Details".
report::Outcome PrintCompanyDetails(const data::Company& c, const CompanyFigures& f);

// ---------------------------------------------------------------- schedule of adjustments

struct AdjustmentLine {
    QString source;
    double amount = 0;
};

// The open company's itemised adjustments: the rows of TempAdjustments under `key`, in
// Source order.
std::vector<AdjustmentLine> ReadAdjustmentLines(db::Database& work, double key);
// The open company's itemised capital gains and losses: the rows of TempCompanyCapGains
// under `key`, in Source order.
std::vector<AdjustmentLine> ReadCapitalGainLines(db::Database& work, double key);

// What the schedule prints, in the print language: the heading in ItemisePrintName.Name,
// and in ItemisePrint the title row, the caption row and one row per line (all with
// NewGrid 1), the rows only when the adjustments are itemised.
struct AdjustmentSchedule {
    QString heading;
    QString title;
    QString sourceCaption;
    QString amountCaption;
    bool itemised = false;
    std::vector<AdjustmentLine> lines;
    QString windowTitle = QStringLiteral("Itemised List of Adjustments"); // of the preview
};
AdjustmentSchedule MakeAdjustmentSchedule(const QString& registeredName, bool itemised,
                                          std::vector<AdjustmentLine> lines, int language);
// The same schedule of the itemised capital gains and losses of the year.
AdjustmentSchedule MakeCapitalGainsSchedule(const QString& registeredName, std::vector<AdjustmentLine> lines,
                                            int language);

// Fills ItemisePrintName with the schedule's heading and ItemisePrint with its rows through
// the one section writer of the itemised particulars (itemised::SectionRows): the title
// row, the caption row and one row per line; a schedule not itemised leaves ItemisePrint
// empty.
void WriteAdjustmentSchedule(db::Database& print, const AdjustmentSchedule& schedule);

// Fills the tables (WriteAdjustmentSchedule) and runs "PrintAdjust.rpt" to PrintDestination.
report::Outcome PrintAdjustmentSchedule(const AdjustmentSchedule& schedule);

// ---------------------------------------------------------------- provisional estimates

// Every column of ProvTaxComp for one period in `language`, the dates by the company's
// own year of assessment (provisional_dates.h).
report::Fields ProvTaxCompFields(const data::Company& c, int period, int language);

// Writes the row and runs "ProvTaxCompE.rpt" / "ProvTaxCompA.rpt" to PrintDestination.
report::Outcome PrintProvisionalEstimate(const data::Company& c, int period);

} // namespace company
