#pragma once
// Totals of the itemised rows of one list, written into the client data: the income
// screen's, the deductions screen's and the trust income and expenditure screen's lists,
// the costs of one capital-gains asset or the maintenance of one rental property, the
// gains from trusts and other sources, and the company adjustments.
//
// Every sum is one aggregate query over the working table, over the open client's rows
// only (the key its rows carry; another client's rows left behind are never counted).
// An amount's itemised flag is 1 exactly when a row with an amount other than 0 exists,
// so rows whose amounts cancel out still count as itemised.
//
// A working table that cannot be read changes nothing: the outcome is not ok, and the
// amounts and flags stay as they were (the window reports it).

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Database;
}
namespace data {
struct Person;
struct Trust;
} // namespace data

namespace itemise {

struct Outcome {
    bool ok = true;       // false: a sum could not be read and nothing was written
    bool matched = false; // the index names a list with totals
    // The calling screen's fields and the values they are to show, in order.
    std::vector<std::pair<QString, double>> fields;
    QString excessCaption; // income list 0: the caption of the limit label
};

Outcome IncomeScreenTotals(db::Database& work, int index, data::Person& p, double key);
Outcome DeductionScreenTotals(db::Database& work, int index, data::Person& p, double key);
Outcome TrustTotals(db::Database& work, int index, data::Trust& t, double key);

// The cost total of one asset or property (`numberColumn` = number), and whether it is
// itemised (flag: rows with a non-zero cost exist).
struct SingleTotal {
    double total = 0;
    int16_t flag = 0;
};
std::optional<SingleTotal> CostTotal(db::Database& work, const QString& table, const QString& keyColumn, double key,
                                     const QString& numberColumn, int number);

// The gains from trusts and other sources: local and foreign, each split into the part
// shared by the community-of-property split and the part excluded from it.
struct AdditionalGains {
    double local = 0, exclLocal = 0, foreign = 0, exclForeign = 0, all = 0;
    int16_t flag = 0;
};
std::optional<AdditionalGains> AdditionalCapitalGains(db::Database& work, double key);

// The company's adjustments total.
std::optional<SingleTotal> CompanyAdjustments(db::Database& work, double key);
// The company's itemised capital gains and losses (TempCompanyCapGains), the same way.
std::optional<SingleTotal> CompanyCapitalGains(db::Database& work, double key);
// The sum of Amount over a company working table's lines of `key`, and whether any is not 0.
std::optional<SingleTotal> CompanyLines(db::Database& work, const QString& table, double key);

} // namespace itemise
