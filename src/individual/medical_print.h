#pragma once
// The figures of the medical tax credits printout and of the provisional tax estimates
// printout: every column of their print tables (MedAidCalculator, PersEst), in the order
// the templates know them. Every column is written on every run, so nothing of an earlier
// printout is left in the row.

#include "individual/provisional_tax.h"
#include "platform/report/PrintDatabase.h"

namespace data {
struct Person;
}

namespace individual {

// MedAidCalculator for `person` in `language` (0 English, 1 Afrikaans), with the year
// text TaxYearEndShortText.
report::Fields MedAidCalculatorFields(const data::Person& person, int language, const QString& taxYear);
QString MedAidCalculatorTemplate(int language);

// PersEst for `person` with the figures the estimates window shows, the year text of the
// language and the top-up due worked out again from those figures.
report::Fields PersEstFields(const data::Person& person, const ProvEstimateFigures& shown, int language);
QString ProvTaxTemplate(int language);

// The medical tax credits printout (PrintMedCalc) and the estimates printout
// (PrintProvTaxReport), for PrintLanguage and PrintDestination. False when it failed (the
// message has been shown).
bool RunMedCalcPrintout();
bool RunProvTaxPrintout(const ProvEstimateFigures& shown);

} // namespace individual
