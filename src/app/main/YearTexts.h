#pragma once
// The texts of the 2026 year of assessment that screens and printouts read: the year end
// and the due dates and names of the three provisional-tax periods. Moving the program to
// the next year of assessment changes these together with the tax figures.

namespace data {
struct AppState;
}

namespace app {

// Sets the twenty-one texts (start-up, before any database is opened).
void SetYearTexts(data::AppState& app);

} // namespace app
