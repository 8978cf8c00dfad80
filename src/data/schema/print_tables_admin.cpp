#include "data/schema/print_tables_admin.h"

namespace schema {

namespace {

db::ColumnDef column(const char* name, db::FieldType type, int size = 0) {
    db::ColumnDef c;
    c.name = QString::fromLatin1(name);
    c.type = type;
    c.size = size;
    return c;
}

// The columns of an individual taxpayer's list row, with the widest value each takes (the
// stored field it copies, a date or amount as text, a flag).
struct Col {
    const char* name;
    int size;
};
constexpr Col kPersonColumns[] = {
    {"Initials", 20},
    {"Last Name", 50},
    {"Tax Reference Number", 20},
    {"IDNumSelf", 25},
    {"IT12", 5},
    {"ProvTaxPayer", 5},
    {"TPAssociatedWith", 40},
    {"TelWork", 25},
    {"Email", 75},
    {"IRP6Received1Date", 25},
    {"IRP6Received2Date", 25},
    {"IRP6Submitted1Date", 25},
    {"IRP6Submitted2Date", 25},
    {"IRP6Submitted3Date", 25},
    {"ProvAmtPaid", 30},
    {"ProvAmtDue", 30},
    {"RefundPayRec", 30},
    {"IT12ReceivedDate", 25},
    {"IT12Waiting", 180},
    {"AssExtAppliedDate", 25},
    {"AssExtGrantedDate", 25},
    {"AssesExtReason", 180},
    {"IT12SubmittedDate", 25},
    {"ObjectLodgedDate", 25},
    {"ObjectLodged", 180},
    {"RecObjectLodgedDate", 25},
    {"ServReqNo", 20},
    {"RecObjectLodged", 180},
    {"ObjectResolvedDate", 25},
    {"ObjectResolved", 180},
    {"IRP6ReceivedCHK1", 5},
    {"IRP6SubmittedCHK1", 5},
    {"IRP6ReceivedCHK2", 5},
    {"IRP6SubmittedCHK2", 5},
    {"IRP6SubmittedCHK3", 5},
    {"IT12ReceivedCHK1", 5},
    {"IT12SubmittedCHK1", 5},
    {"IT12RecAckCHK1", 5},
    {"IT12ExtensionAppliedCHK1", 5},
    {"AssBackFromSARSCHK1", 5},
    {"ObjectLodgedCHK1", 5},
    {"RecObjectLodgedCHK1", 5},
    {"ObjectResolvedCHK1", 5},
    {"CurrentRA", 30},
    {"AllowRA", 30},
    {"UnusedCont", 30},
    {"InvIncome", 30},
    // The trust lists share the table, with the trust's names and its financials tick.
    {"TrustName", 60},
    {"TrustRegNo", 60},
    {"TrustTaxNo", 60},
    {"TrustsSARSOffice", 5},
    {"TrustsFinsSignedCHK1", 5},
};

// A company's list row: its three names, then the columns of the trust lists under the
// same names (the IT14's figures in the IT12 columns, the financials in TrustsFinsSignedCHK1).
constexpr Col kCompanyColumns[] = {
    {"CompanyRegName", 60},      {"CompanyRegNo", 40},        {"CompanySARSOffice", 5},
    {"IRP6ReceivedCHK1", 5},     {"IRP6SubmittedCHK1", 5},    {"IRP6ReceivedCHK2", 5},
    {"IRP6SubmittedCHK2", 5},    {"IRP6SubmittedCHK3", 5},    {"IT12ReceivedCHK1", 5},
    {"IT12SubmittedCHK1", 5},    {"IT12RecAckCHK1", 5},       {"IT12ExtensionAppliedCHK1", 5},
    {"AssBackFromSARSCHK1", 5},  {"ObjectLodgedCHK1", 5},     {"RecObjectLodgedCHK1", 5},
    {"ObjectResolvedCHK1", 5},   {"TrustsFinsSignedCHK1", 5}, {"IRP6Received1Date", 25},
    {"IRP6Submitted1Date", 25},  {"IRP6Received2Date", 25},   {"IRP6Submitted2Date", 25},
    {"IRP6Submitted3Date", 25},  {"ProvAmtPaid", 30},         {"ProvAmtDue", 30},
    {"RefundPayRec", 30},        {"IT12ReceivedDate", 25},    {"IT12Waiting", 180},
    {"AssExtAppliedDate", 25},   {"AssExtGrantedDate", 25},   {"AssesExtReason", 180},
    {"IT12SubmittedDate", 25},   {"ObjectLodgedDate", 25},    {"ObjectLodged", 180},
    {"RecObjectLodgedDate", 25}, {"ServReqNo", 20},           {"RecObjectLodged", 180},
    {"ObjectResolvedDate", 25},  {"ObjectResolved", 180},     {"InvIncome", 30},
};

template <size_t N> PrintTableDef resultTable(const char* name, const char* key, const Col (&columns)[N]) {
    PrintTableDef t{QString::fromLatin1(name), false, {column(key, db::FieldType::Double)}};
    for (const Col& c : columns) t.columns.push_back(column(c.name, db::FieldType::Text, c.size));
    return t;
}

} // namespace

std::vector<PrintTableDef> PrintTablesAdmin() {
    std::vector<PrintTableDef> t;
    t.push_back({QStringLiteral("AllDetailsHeader"), true, {column("Name", db::FieldType::Text, 255)}});
    t.push_back(resultTable("KAMSearch", "DCLNO", kPersonColumns));
    t.push_back(resultTable("KAMSearch1", "DCLNO", kPersonColumns));
    t.push_back(resultTable("KAMSearchComp", "CDCLNO", kCompanyColumns));
    t.push_back(resultTable("KAMSearchComp1", "CDCLNO", kCompanyColumns));
    return t;
}

} // namespace schema
