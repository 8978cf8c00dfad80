#pragma once
// The return review window's panels as data: for each panel, which control shows which
// value of the person or of the entry shown, in which form, beside which caption and SARS
// source code; and the paging of the repeating entries on their shared positions. The
// window lays the panels out and fills them from these tables alone.

#include "data/PersonData.h"
#include "data/schema/print_tables_return.h"

#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <vector>

namespace app::it12 {

// How a value is shown: a text as stored, an amount, a whole number, or a day number as
// "yyyymmdd" (empty for the empty date and before).
enum class Show { Text, Amount, Whole, Date };

template <class T> struct Field {
    QString control;
    QString caption;
    Show show = Show::Amount;
    std::function<QVariant(const T&)> value;
    int code = 0; // the SARS source code shown beside the amount; 0 none
    // A sub-heading on a line of its own above the field's row (the return's groups within
    // a panel: gross and taxable foreign income, the pension fund contributions).
    QString heading = {};
    // The caption stands above the field, and the fields that follow with `above` set
    // stand beside it in one row (the twelve months of the year of assessment).
    bool above = false;
};
// The field with the sub-heading `heading` above its row.
template <class T> Field<T> Headed(Field<T> f, const char* heading) {
    f.heading = QString::fromLatin1(heading);
    return f;
}

// An option group: `select` gives the button to select for the entry, or one of these.
constexpr int Leave = -1; // keeps the group as the previous entry left it
constexpr int Clear = -2; // clears every button of the group
template <class T> struct Choice {
    QString caption;
    QStringList controls, captions;
    std::function<int(const T&)> select;
};

template <class T> struct Panel {
    QString frame, heading;
    int columns = 1;
    std::vector<Field<T>> fields;
    std::vector<Choice<T>> choices;
};

// A vehicle of the travel claim with the results the last claim calculation left for it.
struct VehicleView {
    const data::Vehicle* vehicle = nullptr;
    data::VehicleResult result;
};

// "Yes" selects `yes`, "No" selects `no`; any other text leaves the pair as it was.
int YesNoText(const QString& answer, int yes, int no);
// The review's form of a date: "yyyymmdd" after 1 January 1800, else empty.
QString DateText(double day);

// The single-entry panels of the person on tab `page` (1 to 5), top to bottom.
const std::vector<Panel<data::Person>>& PersonPanels(int page);
const Panel<data::Person>& TaxFreeInvestmentsPanel();
const Panel<data::TaxCertificate>& CertificatePanel();
const Panel<VehicleView>& TravelPanel();
const Panel<schema::CompanyCarFigures>& CompanyCarPanel();
const Panel<schema::CGTLine>& CGTPanel();
const Panel<data::BusinessStatement>& BusinessPanel();
const Panel<data::BusinessStatement>& BusinessAdditionalPanel(); // the UDZ inner panel
const Panel<schema::DividendEntry>& DividendPanel();

// ---- Paging through a repeating set. A press starts from the shown number and wraps
// around at both ends; it returns true when the new index is an entry to fill. An empty
// set leaves both numbers at 0; a shown number above the count moves nothing on Next.
bool PagePrevious(int16_t& index, int16_t& shown, int16_t count);
bool PageNext(int16_t& index, int16_t& shown, int16_t count);

// ---- Statements of assets and liabilities: the 17 asset rows by field index
// (numAssets(0..16)) and the 5 liability rows, local or foreign.
struct Statement {
    std::array<double, 17> assets{};
    std::array<double, 5> liabilities{};
    bool HasAmounts() const; // the assets or the liabilities add up to more than 0
    double TotalAssets() const;
    double TotalLiabilities() const;
};
Statement LocalStatement(const data::Person& p);
Statement ForeignStatement(const data::Person& p);
// The five captions of a statement: asset heading, total assets, liability heading, total
// liabilities and the net figure's name.
std::array<QString, 5> StatementCaptions(bool foreign, double net);

// The caption of a repeating panel: `prefix` followed by "n of m".
QString EntryCaption(const QString& prefix, int shown, int count);

} // namespace app::it12
