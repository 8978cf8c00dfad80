#pragma once
// The full assessment printout (FullAssPrint): the one row of FullAss (heading, income,
// deductions and their limits, rebates, tax and tax paid) and of FullAss1 (investment
// detail, medical inputs, lump-sum tax, notes), the template FullAsE.rpt / FullAsA.rpt,
// the part of the final client report when it is being made, then the attachments.

#include "platform/report/PrintDatabase.h"
#include "reports/attachments.h"

namespace data {
struct Person;
}

namespace reports {

inline constexpr const char* kFullAssTitle =
    "Full Assessment - To export printout click on the suitcase button or goto Kelvor Help";

// The rows for `person` in `language` (0 English, 1 Afrikaans); `taxYear` is the last
// day of the year of assessment as text. Every column is written, so nothing of an
// earlier client's printout is left in the tables.
report::Fields FullAssFields(const data::Person& person, int language, const QString& taxYear);
report::Fields FullAss1Fields(const data::Person& person, int language);

// Writes both tables, runs the template in PrintLanguage, first into the final client
// report's part (FinalPartFullAss) when FinalClientReport and ExportToFiles are both -1,
// then to PrintDestination (0 preview, 1 printer), and then the attachments. False when
// the full assessment itself failed: the message has been shown and nothing is attached.
// The client's figures are left as the last calculation made them.
bool FullAssPrint(const AttachmentChoice& attachments);

} // namespace reports
