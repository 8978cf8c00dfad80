#include "admin/kam_person_search.h"

#include "calculators/fringe/company_car.h"
#include "data/PersonData.h"
#include "engine/Assessment.h"
#include "engine/CertificateTotals.h"
#include "individual/business_statements.h"
#include "individual/certificates.h"
#include "individual/cgt.h"
#include "individual/travel_claim.h"
#include "platform/db/db.h"
#include "platform/db/statement.h"
#include "platform/vb/vb.h"
#include "store/records/client_reader.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace admin {

namespace {

constexpr double kProvisionalIncome = 50000; // taxable income from which the IRP6 of the third period is due
const QString kActive = QStringLiteral("Active");

using V = Value;

// The identity columns every list starts with.
std::vector<ListColumn> identity() {
    return {{"Initials", "PERS2"}, {"Last Name", "Surname"}, {"Tax Reference Number", "pers3"}, {"IDNumSelf"}};
}
std::vector<ListColumn> operator+(std::vector<ListColumn> a, const std::vector<ListColumn>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The dialling codes of the continuation row, for the list of all taxpayers (the first
// row saved, as the file open reads it; none gives a blank column).
constexpr const char* kBusinessDialCode =
    "(SELECT c.TelBussDialCode FROM snap.Kelv2026Cont c WHERE c.DCLNO = \"Kelv2026\".DCLNO ORDER BY c.rowid LIMIT 1)";
constexpr const char* kHomeDialCode =
    "(SELECT c.TelHomeDialCode FROM snap.Kelv2026Cont c WHERE c.DCLNO = \"Kelv2026\".DCLNO ORDER BY c.rowid LIMIT 1)";

const std::vector<ListColumn>& statusTicks() {
    static const std::vector<ListColumn> c = {
        {"IRP6ReceivedCHK1"},         {"IRP6SubmittedCHK1"},   {"IRP6ReceivedCHK2"},  {"IRP6SubmittedCHK2"},
        {"IRP6SubmittedCHK3"},        {"IT12ReceivedCHK1"},    {"IT12SubmittedCHK1"}, {"IT12RecAckCHK1"},
        {"IT12ExtensionAppliedCHK1"}, {"AssBackFromSARSCHK1"}, {"ObjectLodgedCHK1"},  {"RecObjectLodgedCHK1"},
        {"ObjectResolvedCHK1"}};
    return c;
}

QString ending(bool activeOnly) {
    return activeOnly ? QStringLiteral(" Active Taxpayers Only.") : QStringLiteral(" Including Dormant Taxpayers.");
}

// Stored-value conditions; the active rule is the same in every list: "Active" in any
// letter case, and a status never stored counts as active, as it does on opening the file.
QString yes(const char* c) { return QStringLiteral("COALESCE(%1, 0) <> 0").arg(QLatin1String(c)); }
QString no(const char* c) { return QStringLiteral("COALESCE(%1, 0) = 0").arg(QLatin1String(c)); }

bool isActive(const data::Person& p) { return p.TPStatus.compare(kActive, Qt::CaseInsensitive) == 0; }

// The person-row columns the computed rows copy as stored.
constexpr const char* kStoredColumns[] = {"PERS2",
                                          "Surname",
                                          "pers3",
                                          "IDNumSelf",
                                          "IT12",
                                          "ProvTaxPayer",
                                          "TPAssociatedWith",
                                          "TelWork",
                                          "TelHome",
                                          "CelPhone",
                                          "Email75",
                                          "IRP6ReceivedCHK1",
                                          "IRP6SubmittedCHK1",
                                          "IRP6ReceivedCHK2",
                                          "IRP6SubmittedCHK2",
                                          "IRP6SubmittedCHK3",
                                          "IT12ReceivedCHK1",
                                          "IT12SubmittedCHK1",
                                          "IT12RecAckCHK1",
                                          "IT12ExtensionAppliedCHK1",
                                          "AssBackFromSARSCHK1",
                                          "ObjectLodgedCHK1",
                                          "RecObjectLodgedCHK1",
                                          "ObjectResolvedCHK1",
                                          "IRP6Received1Date",
                                          "IRP6Received2Date",
                                          "IRP6Submitted1Date",
                                          "IRP6Submitted2Date",
                                          "IRP6Submitted3Date",
                                          "tp3",
                                          "tp4",
                                          "tp5"};

} // namespace

std::span<const char* const> PersonStoredColumns() { return kStoredColumns; }

const SearchKind& PersonSearchKind() {
    static const SearchKind k{QStringLiteral("KAMCopy2022.Mdb"), QStringLiteral("Kelv2026"),
                              QStringLiteral("KAMSearch"), QStringLiteral("KAMSearch1")};
    return k;
}

QString PersonOrderKey(PersonOrder order) {
    switch (order) {
    case PersonOrder::TaxRefNumber: return QStringLiteral("Kelv2026.pers3");
    case PersonOrder::IDNumber: return QStringLiteral("Kelv2026.IDNumSelf");
    case PersonOrder::LastName: break;
    }
    return QStringLiteral("Kelv2026.Surname, Kelv2026.PERS2");
}

ListOrder PersonListOrder(PersonOrder order) {
    // Texts sort without regard to case; rows of one key in the order read.
    switch (order) {
    case PersonOrder::TaxRefNumber:
        return {QStringLiteral("pers3 COLLATE NOCASE, rowid"),
                QStringLiteral("\"Tax Reference Number\" COLLATE NOCASE, rowid")};
    case PersonOrder::IDNumber:
        return {QStringLiteral("IDNumSelf COLLATE NOCASE, rowid"), QStringLiteral("IDNumSelf COLLATE NOCASE, rowid")};
    case PersonOrder::LastName: break;
    }
    return {QStringLiteral("Surname COLLATE NOCASE, PERS2 COLLATE NOCASE, rowid"),
            QStringLiteral("\"Last Name\" COLLATE NOCASE, rowid")};
}

std::optional<ChosenList> PersonSearchList(const PersonSearchChoice& c) {
    ChosenList out;
    SearchList& l = out.list;
    QStringList where;
    auto stored = [&](const char* caption, const std::vector<ListColumn>& columns, const QString& heading,
                      const char* templateName) {
        l.caption = caption;
        l.computed = false;
        l.columns = columns;
        l.heading = heading + ending(c.activeOnly);
        l.templateName = templateName;
    };
    auto computed = [&](const char* caption, const std::vector<ListColumn>& columns, const QString& heading,
                        const char* templateName) {
        stored(caption, columns, heading, templateName);
        l.computed = true;
    };
    const std::vector<ListColumn> tpAssoc{{"TPAssociatedWith"}, {"IT12"}};
    const std::vector<ListColumn> objection{{"ObjectLodgedDate", nullptr, V::Date},
                                            {"ObjectLodged"},
                                            {"RecObjectLodgedDate", nullptr, V::Date},
                                            {"ServReqNo"},
                                            {"RecObjectLodged"}};
    switch (c.list) {
    case AllTaxpayers:
        stored("List all taxpayers",
               std::vector<ListColumn>{{"DCLNO"}} + identity() +
                   std::vector<ListColumn>{{"IT12"},
                                           {"ProvTaxPayer", nullptr, V::ProvFlag},
                                           {"TelWork"},
                                           {"Email", "Email75"},
                                           {"IRP6Submitted1Date", "TelHome"},
                                           {"IRP6Submitted2Date", "CelPhone"},
                                           {"IRP6Received1Date", kBusinessDialCode, V::Sql},
                                           {"IRP6Received2Date", kHomeDialCode, V::Sql}},
               QStringLiteral("List of All Taxpayers In The Database."), "KAMAllTPs.rpt");
        break;
    case ProvisionalTaxpayers:
        computed("List all Provisional taxpayers",
                 std::vector<ListColumn>{{"DCLNO"}} + identity() +
                     std::vector<ListColumn>{{"IT12"},
                                             {"ProvTaxPayer"},
                                             {"TelWork"},
                                             {"Email"},
                                             {"IRP6Submitted1Date"},
                                             {"IRP6Submitted2Date"},
                                             {"IRP6Received1Date"},
                                             {"IRP6Received2Date"}},
                 QStringLiteral("List of Provisional taxpayers."), "kamallprovtpayers.rpt");
        break;
    case StatusOfAll:
        computed("List status of all taxpayers",
                 identity() + std::vector<ListColumn>{{"IT12"}, {"ProvTaxPayer"}, {"TPAssociatedWith"}} + statusTicks(),
                 QStringLiteral("List of Status of All Taxpayers In The Database."), "kamstatusalltps.rpt");
        break;
    case IRP6Status: {
        static const char* const headings[] = {"1st", "2nd", "3rd"};
        static const char* const templates[] = {"KAMIRP6StatusP1.rpt", "KAMIRP6StatusP2.rpt", "KAMIRP6StatusP3.rpt"};
        if (c.period < 1 || c.period > 3) return std::nullopt;
        std::vector<ListColumn> cols = identity() + std::vector<ListColumn>{{"TelWork"}, {"Email"}};
        if (c.period == 1)
            cols = cols + std::vector<ListColumn>{
                              {"IRP6Received1Date"}, {"ProvAmtPaid"}, {"IRP6Submitted1Date"}, {"ProvAmtDue"}};
        if (c.period == 2)
            cols = cols + std::vector<ListColumn>{
                              {"IRP6Received2Date"}, {"ProvAmtPaid"}, {"IRP6Submitted2Date"}, {"ProvAmtDue"}};
        if (c.period == 3)
            cols = cols +
                   std::vector<ListColumn>{{"ProvAmtPaid"}, {"IRP6Submitted3Date"}, {"ProvAmtDue"}, {"RefundPayRec"}};
        computed(
            "List IRP6 status for. . .", cols,
            QStringLiteral("List of All IRP6 %1 Period In The Database.").arg(QLatin1String(headings[c.period - 1])),
            templates[c.period - 1]);
        break;
    }
    case IT12Status: {
        std::vector<ListColumn> cols = identity();
        if (c.it12NotSubmitted) cols.push_back({"TPAssociatedWith"});
        cols = cols + std::vector<ListColumn>{{"IT12"},
                                              {"IT12ReceivedDate", nullptr, V::Date},
                                              {"IT12Waiting"},
                                              {"AssExtAppliedDate", nullptr, V::Date},
                                              {"AssExtGrantedDate", nullptr, V::Date},
                                              {"AssesExtReason"}};
        if (!c.it12NotSubmitted) cols.push_back({"IT12SubmittedDate", nullptr, V::Date});
        if (c.it12NotSubmitted) where << no("IT12SubmittedCHK1");
        stored("List status of all IT12's", cols,
               c.it12NotSubmitted ? QStringLiteral("Status of IT12's Not Submitted Yet.")
                                  : QStringLiteral("Status of IT12's."),
               c.it12NotSubmitted ? "kamit12notsubed.rpt" : "kamit12status.rpt");
        break;
    }
    case DocumentsSubmitted: {
        QString heading = QStringLiteral("IT12's List Documents submitted.");
        if (c.documentsOnDate) {
            if (c.documentsDate <= vb::NoDate) return std::nullopt; // no date entered: nothing runs
            const double day = std::floor(c.documentsDate);
            where << QStringLiteral("AssExtAppliedDate = ?");
            out.parameters << day;
            heading = QStringLiteral("IT12's List Documents submitted on %1.")
                          .arg(vb::FormatDate(day, QStringLiteral("dd/mm/yyyy")));
        } else {
            where << QStringLiteral("AssExtAppliedDate > ?");
            out.parameters << vb::EmptyDate;
        }
        stored("List supporting documents submitted",
               identity() + tpAssoc +
                   std::vector<ListColumn>{{"ProvTaxPayer", nullptr, V::ProvFlag},
                                           {"AssExtAppliedDate", nullptr, V::Date},
                                           {"AssesExtReason"},
                                           {"IT12SubmittedDate", nullptr, V::Date}},
               heading, "KAMIT12Documents.rpt");
        break;
    }
    case NotBackFromSARS:
        where << yes("IT12SubmittedCHK1") << no("AssBackFromSARSCHK1");
        stored("List all IT12's submitted but no assessment back from SARS",
               identity() + tpAssoc + std::vector<ListColumn>{{"IT12SubmittedDate", nullptr, V::Date}},
               QStringLiteral("List of all IT12's submitted but no assessment back from SARS."),
               "kamit12NotBackFromSars.rpt");
        break;
    case Objections:
        where << yes("ObjectLodgedCHK1");
        if (c.unresolvedOnly) where << no("ObjectResolvedCHK1");
        stored("List IT12 objection status",
               identity() + tpAssoc + std::vector<ListColumn>{{"ProvTaxPayer", nullptr, V::ProvFlag}} + objection +
                   std::vector<ListColumn>{{"ObjectResolvedDate", nullptr, V::Date}, {"ObjectResolved"}},
               c.unresolvedOnly ? QStringLiteral("IT12's List Only Unresolved Objections.")
                                : QStringLiteral("List IT12 objection status."),
               "KAMIT12Objections.rpt");
        break;
    case ServiceRequest:
        // The number as typed, a value of the statement: compared whole, in any letter case.
        where << yes("RecObjectLodgedCHK1") << QStringLiteral("ServReqNo = ? COLLATE NOCASE");
        out.parameters << c.serviceRequestNo;
        stored("Find service request number",
               identity() + tpAssoc + std::vector<ListColumn>{{"ProvTaxPayer", nullptr, V::ProvFlag}} + objection,
               QStringLiteral("Service Request Number."), "kamitserviceReqno.rpt");
        break;
    case UnutilisedContributions:
        computed("List Unutilised RF contributions",
                 identity() + std::vector<ListColumn>{{"InvIncome"}, {"CurrentRA"}, {"AllowRA"}, {"UnusedCont"}},
                 QStringLiteral("List of Clients with Unutilised RF contributions."), "kamUnUsedRADed.rpt");
        break;
    case IncomeRange: {
        const QString opening =
            c.provisionalOnly
                ? (c.activeOnly ? QStringLiteral("List of Provisional with taxable incomes between ")
                                : QStringLiteral("List of Provisional TaxPayers with taxable incomes between "))
                : QStringLiteral("List of TaxPayers with taxable incomes between ");
        computed("Taxable income range between", identity() + std::vector<ListColumn>{{"InvIncome"}},
                 opening + c.incomeFromText + QStringLiteral(" and ") + c.incomeToText + QStringLiteral("."),
                 "kamListTaxIncs.rpt");
        break;
    }
    default: return std::nullopt;
    }
    if (!l.computed && c.activeOnly) {
        where << QStringLiteral("(TPStatus IS NULL OR TPStatus = ? COLLATE NOCASE)");
        out.parameters << kActive;
    }
    l.condition = where.join(QStringLiteral(" AND "));
    return out;
}

Unutilised UnutilisedOf(const data::Person& p) {
    Unutilised u;
    // The room is the engine's own ceiling of the year: 27.5% of the base under the same
    // limits as the deduction, so the list never works out a limit of its own.
    u.room = p.RetFundCeiling;
    const double claimed = p.RetFundContribsClaimed;
    if (u.room - claimed > 0 && p.RetFundDeductionLimit >= claimed) u.unutilised = u.room - claimed;
    const double share = 0.275 * p.RetFundBase;
    double allowed = p.RetFundDeductionLimit;
    if (p.RetFundTaxableIncome > p.RetFundDeductionLimit)
        allowed = share > p.RetFundRemuneration ? p.RetFundDeductionLimit : share;
    u.allowed = std::min(allowed, std::max(u.room, p.RetFundDeductionLimit));
    return u;
}

const std::optional<db::StoredValue>* KeptColumns::find(const char* column) const {
    // The rows name the columns by the literals the lists of kept columns hold: their
    // addresses are compared before their letters.
    auto found = std::find(columns_.begin(), columns_.end(), column);
    if (found == columns_.end())
        found = std::find_if(columns_.begin(), columns_.end(),
                             [column](const char* c) { return std::strcmp(c, column) == 0; });
    if (found == columns_.end()) return nullptr;
    return &values_[static_cast<size_t>(found - columns_.begin())];
}

QVariant KeptColumns::operator()(const char* column) const {
    const std::optional<db::StoredValue>* v = find(column);
    return v && *v ? (*v)->variant() : QVariant();
}

bool KeptColumns::Ticked(const char* column) const {
    const std::optional<db::StoredValue>* v = find(column);
    if (!v || !*v) return false;
    switch ((*v)->kind) {
    case db::StoredValue::Null: return false;
    case db::StoredValue::Integer: return (*v)->integer != 0;
    case db::StoredValue::Real: return (*v)->real != 0;
    default: return StoredTicked((*v)->variant()); // a text or blob as its QVariant converts
    }
}

QVariant StoredColumn::operator()(const char* column) const {
    if (kept_) return (*kept_)(column);
    return of_ ? of_(column) : QVariant();
}

bool StoredColumn::Ticked(const char* column) const {
    if (kept_) return kept_->Ticked(column);
    return StoredTicked((*this)(column));
}

ResultWriter::ResultWriter(db::Database& print, const QString& table)
    : print_(print), table_(table), checks_(std::make_unique<db::CallerChecks>(print)) {}

ResultWriter::~ResultWriter() = default;

const std::vector<db::ColumnDef>& ResultWriter::Declared() {
    if (!declared_) declared_ = print_.Columns(table_);
    return *declared_;
}

namespace {
// The declared column of the name, or nullptr when the table has none.
const db::ColumnDef* declaredColumn(const std::vector<db::ColumnDef>& declared, const char* name) {
    const auto def = std::find_if(declared.begin(), declared.end(), [&](const db::ColumnDef& c) {
        return c.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    });
    return def == declared.end() ? nullptr : &*def;
}
} // namespace

void ResultWriter::Finish() {
    // Each as its own row, in the order given.
    const int rows = heldRows_;
    heldRows_ = 0;
    const size_t per = columns_.size() + 1;
    for (int r = 0; r < rows; ++r) insert_->Run(held_, static_cast<size_t>(r) * per, per);
    held_.Clear();
}

void ResultWriter::WriteAt(qint64 rowid, const ResultRow& row, const db::BoundValues* ready) {
    bool same = insert_ && columns_.size() == row.size();
    for (size_t i = 0; same && i < row.size(); ++i) same = columns_[i] == row[i].first;
    if (same && ready && ready->Size() == row.size() + 1) {
        if (rowsPerInsert_ <= 1) {
            insert_->Run(*ready);
            return;
        }
        held_.AddAll(*ready);
        if (++heldRows_ < rowsPerInsert_) return;
        if (!insertMany_) {
            QStringList rows;
            for (int r = 0; r < rowsPerInsert_; ++r) rows << marks_;
            insertMany_ = std::make_unique<db::Statement>(
                print_, QStringLiteral("INSERT INTO %1 VALUES %2").arg(into_, rows.join(QStringLiteral(", "))));
        }
        heldRows_ = 0;
        insertMany_->Run(held_);
        held_.Clear();
        return;
    }
    Finish(); // the rows held stand before this one
    QVariantList values;
    values.reserve(static_cast<qsizetype>(row.size() + 1));
    values << rowid;
    for (const auto& cell : row) values << cell.second;
    if (!same) {
        QStringList cols, marks;
        columns_.clear();
        defs_.clear();
        cols << QStringLiteral("rowid");
        marks << QStringLiteral("?");
        const std::vector<db::ColumnDef>& declared = Declared();
        for (const auto& cell : row) {
            columns_.emplace_back(cell.first);
            cols << db::Quote(QString::fromLatin1(cell.first));
            marks << QStringLiteral("?");
            // A column the table lacks: the insert itself is refused, naming it.
            const db::ColumnDef* def = declaredColumn(declared, cell.first);
            defs_.push_back(def ? std::optional<db::ColumnDef>(*def) : std::nullopt);
        }
        into_ = QStringLiteral("%1 (%2)").arg(db::Quote(table_), cols.join(QStringLiteral(", ")));
        marks_ = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        insertMany_.reset();
        rowsPerInsert_ = std::clamp(print_.MostParameters() / static_cast<int>(row.size() + 1), 1, kRowsPerInsert);
        insert_ =
            std::make_unique<db::Statement>(print_, QStringLiteral("INSERT INTO %1 VALUES %2").arg(into_, marks_));
    }
    bool judged = true;
    for (size_t i = 0; i < row.size(); ++i)
        if (defs_[i] && !db::CheckValue(*defs_[i], row[i].second)) judged = false;
    if (judged) {
        insert_->Run(values);
        return;
    }
    // The engine judges this row: its checks are back while it is written.
    checks_.reset();
    insert_->Run(values);
    checks_ = std::make_unique<db::CallerChecks>(print_);
}

bool ReadyRows::Make(qint64 rowid, const ResultRow& row, db::BoundValues& out) {
    out.Clear();
    bool same = columns_.size() == row.size();
    for (size_t i = 0; same && i < row.size(); ++i) same = columns_[i] == row[i].first;
    if (!same) {
        columns_.clear();
        defs_.clear();
        for (const auto& cell : row) {
            columns_.push_back(cell.first);
            defs_.push_back(declaredColumn(declared_, cell.first));
        }
    }
    out.Reserve(row.size() + 1, 16 * row.size());
    if (!out.Add(rowid)) return false;
    for (size_t i = 0; i < row.size(); ++i) {
        if (!defs_[i] || db::JudgeValue(*defs_[i], row[i].second) != db::Judgement::Passes) return false;
        if (!out.Add(row[i].second)) return false;
    }
    return true;
}

std::optional<ResultRow> PersonResultRow(const PersonSearchChoice& c, const data::Person& p, const StoredColumn& s) {
    if (c.activeOnly && !isActive(p)) return std::nullopt;
    const bool provisional = p.ProvTaxPayer == 1;
    const double income = p.TaxableIncome;
    ResultRow row{{"DCLNO", p.SelectedDclno},
                  {"Initials", ListText(s("PERS2"))},
                  {"Last Name", ListText(s("Surname"))},
                  {"Tax Reference Number", ListText(s("pers3"))},
                  {"IDNumSelf", ListText(s("IDNumSelf"))}};
    auto add = [&](const char* column, const QVariant& v) { row.emplace_back(column, v); };
    switch (c.list) {
    case ProvisionalTaxpayers:
        if (!provisional) return std::nullopt;
        add("IT12", ListText(s("IT12")));
        add("ProvTaxPayer", income >= kProvisionalIncome ? QStringLiteral("Y")
                            : income > 0                 ? QStringLiteral("N")
                                                         : QStringLiteral(" "));
        add("TelWork", ListText(s("TelWork")));
        add("Email", ListText(s("Email75")));
        add("IRP6Submitted1Date", ListText(s("TelHome")));
        add("IRP6Submitted2Date", ListText(s("CelPhone")));
        // The dialling codes as the file open reads them from the continuation row.
        add("IRP6Received1Date", p.TelBussDialCode);
        add("IRP6Received2Date", p.TelHomeDialCode);
        return row;
    case StatusOfAll: {
        const QVariant stored = s("ProvTaxPayer");
        const bool markP = StoredTicked(stored) && stored.toDouble() == 1;
        const bool markBlank = !stored.isNull() && stored.isValid() && stored.toDouble() == 0;
        add("IT12", ListText(s("IT12")));
        add("ProvTaxPayer", markP ? QStringLiteral("P") : markBlank ? QStringLiteral(" ") : ListText(stored));
        add("TPAssociatedWith", ListText(s("TPAssociatedWith")));
        // Provisional ticks show for a provisional taxpayer only; return ticks Y/N;
        // objection ticks Y or blank.
        for (const char* t : {"IRP6ReceivedCHK1", "IRP6SubmittedCHK1", "IRP6ReceivedCHK2", "IRP6SubmittedCHK2"})
            add(t, !markP ? QStringLiteral(" ") : s.Ticked(t) ? QStringLiteral("Y") : QStringLiteral("N"));
        QString third = QStringLiteral(" ");
        if (p.IRP6SubmittedCHK3 != 0)
            third = QStringLiteral("Y");
        else if (provisional && income >= kProvisionalIncome)
            third = QStringLiteral("N");
        add("IRP6SubmittedCHK3", third);
        for (const char* t : {"IT12ReceivedCHK1", "IT12SubmittedCHK1", "IT12RecAckCHK1"})
            add(t, s.Ticked(t) ? QStringLiteral("Y") : QStringLiteral("N"));
        add("IT12ExtensionAppliedCHK1",
            p.AssExtAppliedDate > vb::EmptyDate ? QStringLiteral("Y") : QStringLiteral("N"));
        add("AssBackFromSARSCHK1", s.Ticked("AssBackFromSARSCHK1") ? QStringLiteral("Y") : QStringLiteral("N"));
        for (const char* t : {"ObjectLodgedCHK1", "RecObjectLodgedCHK1", "ObjectResolvedCHK1"})
            add(t, s.Ticked(t) ? QStringLiteral("Y") : QStringLiteral(" "));
        return row;
    }
    case IRP6Status: {
        if (!provisional || c.period < 1 || c.period > 3) return std::nullopt;
        add("TelWork", ListText(s("TelWork")));
        add("Email", ListText(s("Email75")));
        if (c.period == 3) {
            const bool submitted = p.IRP6SubmittedCHK3 != 0;
            if (c.irp6NotSubmitted ? (submitted || income < kProvisionalIncome || s.Ticked("IRP6SubmittedCHK3"))
                                   : (!submitted && income < kProvisionalIncome))
                return std::nullopt;
            add("ProvAmtPaid", ListText(s("tp5")));
            add("IRP6Submitted3Date", ListStoredDate(s("IRP6Submitted3Date")));
            add("ProvAmtDue", ListAmount(std::max(0.0, p.TopTaxDue3rd)));
            add("RefundPayRec", ListAmount(p.RevisedTaxInc3d));
            return row;
        }
        const bool first = c.period == 1;
        if (c.irp6NotSubmitted && s.Ticked(first ? "IRP6SubmittedCHK1" : "IRP6SubmittedCHK2")) return std::nullopt;
        add(first ? "IRP6Received1Date" : "IRP6Received2Date",
            ListStoredDate(s(first ? "IRP6Received1Date" : "IRP6Received2Date")));
        add("ProvAmtPaid", ListText(s(first ? "tp3" : "tp4")));
        add(first ? "IRP6Submitted1Date" : "IRP6Submitted2Date",
            ListStoredDate(s(first ? "IRP6Submitted1Date" : "IRP6Submitted2Date")));
        add("ProvAmtDue", ListAmount(std::max(0.0, first ? p.TaxDue1stPeriod : p.TaxDue2nd)));
        return row;
    }
    case UnutilisedContributions: {
        const Unutilised u = UnutilisedOf(p);
        if (!(u.unutilised > 0)) return std::nullopt;
        add("CurrentRA", ListAmount(p.RetFundContribsClaimed));
        add("AllowRA", ListAmount(u.allowed));
        add("UnusedCont", ListAmount(u.unutilised));
        return row;
    }
    case IncomeRange:
        if (!(c.incomeFrom <= income && income <= c.incomeTo)) return std::nullopt;
        if (c.provisionalOnly && !provisional) return std::nullopt;
        add("InvIncome", ListAmount(income));
        return row;
    default: return std::nullopt;
    }
}

void ComputeLikeOpening(data::Person& p) {
    // The steps and their order of opening the file from the list, each on this person.
    engine::SumIRP5Codes(p);
    individual::ComputeTravelClaim(p);
    engine::assess(p);
    individual::CalcAllStatements(p);
    individual::ADDITCGTCALC(p);
    fringe::CompCarCalc(p);
    individual::CGTTotalCalc(p);
    individual::AddTaxCertsTotals(p);
    engine::assess(p);
}

ComputedSearch FillComputedTaxpayerSearch(db::Database& print, const QString& alias, const PersonSearchChoice& choice,
                                          const std::function<bool(int, int)>& step, int (*readers)(int)) {
    ComputedClients taxpayers{
        store::OneRowTables().front().table,
        "DCLNO",
        {PersonStoredColumns().begin(), PersonStoredColumns().end()},
        {"PERS2", "Surname"},
        [](db::Database& conn, const store::KeyRange& range) -> std::unique_ptr<store::RecordWalk> {
            return std::make_unique<store::PersonWalk>(conn, QStringLiteral("main"), &PersonSearchReads(), range);
        },
        // On the readers' threads: the taxpayer read and the choice, nothing else.
        [&choice](store::RecordWalk& walk, const StoredColumn& stored, QString& failure) -> std::optional<ResultRow> {
            store::ReadReport report;
            data::Person p = static_cast<store::PersonWalk&>(walk).Read(report);
            if (!report.ok()) {
                failure = report.failure();
                return std::nullopt;
            }
            ComputeLikeOpening(p);
            return PersonResultRow(choice, p, stored);
        },
    };
    return FillComputedSearch(print, alias, PersonSearchKind().firstStageTable, taxpayers, step, readers);
}

} // namespace admin
