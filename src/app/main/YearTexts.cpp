/*
 * Fills the application state with fixed texts for one year of assessment, some of them in
 * Afrikaans as well. Nothing is computed: the same dates are spelled out in several fields, so an
 * edit to one must be carried to the others.
 */
#include "app/main/YearTexts.h"

#include "data/AppData.h"

namespace app {

void SetYearTexts(data::AppState& a) {
    a.TaxYearEndDateText = "28/02/2026";
    a.AgeAtYearEndCaption = "Age at 28th February 2026";
    a.TaxTablesNote = "[2025/2026 tax tables used in all calculations]";
    a.TaxYearEndShortText = "28th Feb 2026";
    // The periods do not share a calendar year: the first is due on 31/08/2025, before the year
    // end, the second on the year end itself, 28/02/2026, and the third after it, on 30/09/2026.
    a.ProvPeriod1Title = "August 2025 Provisional";
    a.ProvPeriod2Title = "February 2026 Provisional";
    a.ProvPeriod3Title = "September 2026 Provisional";
    a.ProvPeriod1Heading = "Tax year ending February 2026.  First period estimate due by 31/08/2025.";
    a.ProvPeriod2Heading = "Tax year ending February 2026.  Second period estimate due by 28/02/2026";
    a.ProvPeriod3Heading = "Tax year ending February 2026.  Third period estimate due by 30/09/2026.";
    a.ProvPeriod1Label = "1st Period (August 2025)";
    a.ProvPeriod2Label = "2nd Period (February 2026)";
    a.ProvPeriod3Label = "3rd Period (top-up) (September 2026)";
    a.TaxYearEndingText = "Tax year ending February 2026.";
    // Decoded explicitly as UTF-8 because of the ë.
    a.TaxYearEndingTextAfr = QString::fromUtf8("Belastingjaar geëindig Februarie 2026.");
    a.ProvPeriod1DueText = "First period estimate due by 31/08/2025.";
    a.ProvPeriod1DueTextAfr = "Eerste periode voorlopige aanslag 31/08/2025.";
    a.ProvPeriod2DueText = "Second period estimate due by 28/02/2026.";
    a.ProvPeriod2DueTextAfr = "Tweede periode voorlopige aanslag 28/02/2026.";
    a.ProvPeriod3DueText = "Third period estimate due by 30/09/2026.";
    a.ProvPeriod3DueTextAfr = "Derde periode voorlopige aanslag 30/09/2026.";
}

} // namespace app
