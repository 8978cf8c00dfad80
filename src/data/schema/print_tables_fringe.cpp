#include "data/schema/print_tables_fringe.h"

namespace schema {

namespace {

struct Col {
    const char* name;
    db::FieldType type;
};

PrintTableDef table(const char* name, bool heading, std::initializer_list<Col> cols) {
    PrintTableDef t{QString::fromLatin1(name), heading, {}};
    for (const Col& c : cols) {
        db::ColumnDef d;
        d.name = QString::fromLatin1(c.name);
        d.type = c.type;
        d.size = c.type == db::FieldType::Text ? 255 : 0;
        t.columns.push_back(d);
    }
    return t;
}

constexpr db::FieldType T = db::FieldType::Text;
constexpr db::FieldType I = db::FieldType::Integer;
constexpr db::FieldType N = db::FieldType::Double;

} // namespace

std::vector<PrintTableDef> PrintTablesFringe() {
    std::vector<PrintTableDef> t;
    t.push_back(table("compcar", false,
                      {{"Init", T},
                       {"RefNo1", T},
                       {"CarNum", I},
                       {"CMVMaxNum", I},
                       {"CCRegNumber", T},
                       {"CCMake", T},
                       {"CCModel", T},
                       {"CCPrice", N},
                       {"MaintIncluded", T},
                       {"CCMonths", N},
                       {"EndMileage", N},
                       {"StartMileage", N},
                       {"TotalDistance", N},
                       {"BusDistance", N},
                       {"ActualExpEmployee", N},
                       {"SARSTable", T},
                       {"FuelReimbEmployer", N},
                       {"EmpPaidInsurance", N},
                       {"EmpPaidLicence", N},
                       {"EmpPaidMaintenance", N},
                       {"Actual3802", N},
                       {"FB3802ThisCar", N},
                       {"AdjustTaxableInc", N},
                       {"SARSDeductionClaim", N},
                       {"TrueInclusion", N},
                       {"SARSFormulaUSED", T},
                       {"PrivateDistance", N},
                       {"FuelComponent", N},
                       {"Arr_FuelClaim", N},
                       {"TotAddExpense", N},
                       {"FuelExp", N},
                       {"BussMilage", T},
                       {"YearOfManfact", T},
                       {"CCStartDate", T},
                       {"CCEndDate", T}}));
    t.push_back(table("CarComparison", true,
                      {{"PTInc", N},     {"PTComit", N},   {"CarVal", N},   {"TaxAmount", N}, {"TaxAmount2", N},
                       {"TaxComit1", N}, {"TaxComit2", N}, {"YesNo", T},    {"OrigVal", N},   {"AllRec", N},
                       {"CloseKM", N},   {"OpenKM", N},    {"BussKM", N},   {"FuelOil", N},   {"RepMain", N},
                       {"InsLic", N},    {"OtherExp", N},  {"WearTear", N}, {"LeasePay", N},  {"TaxComit3", N},
                       {"FCDet", T},     {"MCDet", T}}));
    t.push_back(table(
        "CompHouse", true,
        {{"Salary", N}, {"Rooms", N}, {"Rent", N}, {"Period", N}, {"Amount", N}, {"Furniture", T}, {"Power", T}}));
    t.push_back(
        table("LOWLOAN", true, {{"Amount", N}, {"OffIntRate", N}, {"IntRate", N}, {"Period", N}, {"Taxable", N}}));
    return t;
}

} // namespace schema
