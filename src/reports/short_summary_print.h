#pragma once
// The assessment summary printout (SSumPrint): every column of ShortSum from the
// assessment's figures, the template ShorSumE.rpt / ShorSumA.rpt, then the attached
// printouts. The summary exports no part of the final client report.

#include "platform/report/PrintDatabase.h"
#include "reports/attachments.h"

namespace data {
struct Person;
}

namespace reports {

struct AssessmentFigures;

// The investment detail both assessment printouts carry: local interest, foreign
// dividends, interest and other income, each earned, tax-free, taxable and the foreign
// tax claimed.
report::Fields InvestmentDetailFields(const data::Person& person, const AssessmentFigures& figures);

// The capital gain's lines both assessment printouts carry, from the gains on disposal
// (local and foreign) to the net capital gain: each exclusion and share on its own line
// (its caption in `language`, empty with a nil amount: no line), the annual exclusion used
// and the net capital gain.
report::Fields CapitalGainFields(const AssessmentFigures& figures, int language);

// The ShortSum row for `person` in `language` (0 English, 1 Afrikaans); `taxYear` is the
// last day of the year of assessment as text.
report::Fields ShortSumFields(const data::Person& person, int language, const QString& taxYear);

// Writes ShortSum, runs the template in PrintLanguage to PrintDestination (0 preview,
// 1 printer, any other value: no run) and then the attachments. False when the summary
// itself failed: the message has been shown and nothing is attached.
bool SSumPrint(const AttachmentChoice& attachments);

} // namespace reports
