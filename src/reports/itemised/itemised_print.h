#pragma once
// The schedule of itemised particulars: the gathering of the open individual's itemised
// lists from the working tables, the one writer of a schedule's section rows, and the
// print run of the four schedules (foreign remuneration, tax certificates, the main
// schedule, local tax-free dividends).

#include "platform/report/PrintDatabase.h"
#include "reports/itemised/itemised_lists.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <vector>

namespace data {
struct Person;
}

namespace itemised {

// The rows one list gave, in its sort order, with the gathered columns only.
struct GatheredList {
    QStringList columns;
    std::vector<QVariantList> rows;
    int count() const { return static_cast<int>(rows.size()); }
    // The value of a gathered column in row `row` (0-based); null when not gathered.
    QVariant value(int row, const QString& column) const;
};

// The gathered lists, in the order of PrintedItemiseLists(). They live from start-up to
// exit; a run replaces only the lists whose flag is 1.
std::array<GatheredList, kListCount>& GatheredLists();

// The yes/no word of a stored 0/1 in the print language ("Yes"/"No", "Ja"/"Nee"); null
// for any other value, a null or another language.
QVariant YesNoWord(const QVariant& stored, int language);

// Reads one list's rows of `key` from the working database, sorted as the list says.
// A table or gathered column missing from the working database raises db::Error.
GatheredList GatherList(db::Database& work, const PrintedItemiseList& list, double key, int language);

// Gathers every list whose flag is 1 from the working database at `workPath` (opened only
// when a flag is 1), under the key the person's working rows carry. Raises db::Error.
void GatherItemisedLists(const QString& workPath, data::Person& person, int language);

// The rows of one section: the title row, the caption row and one item row per gathered
// row, each with the section's NewGrid. Titles and captions in the print language (0
// English, 1 Afrikaans; any other value writes none of them).
std::vector<report::Fields> SectionRows(const Section& section, const GatheredList& rows, int language);

// The heading line of the itemised schedules ("Schedule of Itemised Details for ...").
QString ItemisedHeading(const data::Person& person, int language);

// Fills the print tables of the schedules the flags call for from the gathered lists (all
// in one transaction, so nothing of an earlier client remains) and runs their reports to
// the print destination, each first into its part file while the final client report is
// exported. Shows a message naming the schedule and returns false when a table cannot be
// written (no report then runs) or a report fails.
bool FillItemisePrintTables();

// The entry of the attachment chains and the final client report: gathers the lists and
// runs FillItemisePrintTables. A working database that cannot be read gives a message and
// prints nothing. After it, the part paths below name the documents written in export
// mode.
bool PrintItemisedParticulars();

// The part paths of the itemised schedules in the final client report, in print order:
// FinalPartItemLumpSums, FinalPartItemSITEPAYE, FinalPartItemised and
// FinalPartItemTaxFreeDivs (empty where the schedule was not exported).
QStringList ItemisedPartPaths(const data::Person& person);

} // namespace itemised
