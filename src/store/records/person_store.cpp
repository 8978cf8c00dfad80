#include "store/records/file_state.h"
#include "store/records/person_store.h"
#include "store/records/client_reader.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/network_session.h"
#include "store/records/file_commands.h"
#include "store/records/client_bindings.h"
#include "store/sysadmin.h"
#include "store/window_side.h"

#include <QDate>

namespace store {

const StoreDescriptor& PersonDescriptor() {
    static const StoreDescriptor d = [] {
        StoreDescriptor s{"DCLNO", "Kelv2026", {}, "GDIntermediarySetup"};
        s.clientName = [] {
            const data::Person& p = data::CD().person;
            return p.pers2.trimmed().isEmpty() ? p.Surname : p.Surname + QStringLiteral(", ") + p.pers2;
        };
        // TempSave stays empty in the master; the lock token and BaseStamp (the working
        // copy's record of the master row it was read from) are the file's own; Email is
        // the retired e-mail column no save writes.
        s.keyed.push_back({"Kelv2026", {"TempSave", "Email", "LockToken", "BaseStamp"}});
        s.keyed.push_back({"Kelv2026Cont", {}});
        s.keyed.push_back({"CARALL", {}});
        s.keyed.push_back({"IRP5CodeChecker", {}});
        s.keyed.push_back({"PropRentDetails", {}});
        s.keyed.push_back({"CGTDetails", {}});
        for (const auto& t : worktables::PersonCatalogue().tables) s.keyed.push_back({t.table, {}});
        s.keyed.push_back({"IRP5IncDed", {"CertNo"}});
        s.keyed.push_back(
            {"CMVDetails",
             {"FuelReimbEmployerYesNo", "EmpPaidInsuranceYesNo", "EmpPaidLicenceYesNo", "EmpPaidMaintenanceYesNo"}});
        s.keyed.push_back({"AnnualTrends", {}});
        s.keyed.push_back({"DDLivAnn", {}});
        return s;
    }();
    return d;
}

// ---------------------------------------------------------------- the working copy

namespace {

void deleteRows(db::Database& work, const char* table, double key) {
    work.Execute(QStringLiteral("DELETE FROM %1 WHERE DCLNO = ?").arg(db::Quote(table)), {key});
}

// Adds a row of `key` that holds every column of the first row of `from` (false: `from`
// has none). A new record made from a stored one (Save As) keeps this way the columns no
// binding writes: the carried and retired columns the person row and the monthly
// code-checker row hold beside the bound ones.
bool copyRowUnder(db::Database& work, const char* table, double from, double key) {
    QStringList cols;
    for (const auto& c : work.Columns(QString::fromLatin1(table)))
        if (c.name.compare(QLatin1String("DCLNO"), Qt::CaseInsensitive) != 0) cols << db::Quote(c.name);
    const QString list = cols.join(',');
    return work.Execute(
               QStringLiteral("INSERT INTO %1 (DCLNO, %2) SELECT ?, %2 FROM %1 WHERE DCLNO = ? ORDER BY rowid LIMIT 1")
                   .arg(db::Quote(table), list),
               {key, from}) == 1;
}

// Edits the one row of `key` (adds it when there is none, from the row of `from` when that
// is another number holding one) with the bound columns.
void writeOneRow(db::Database& work, const char* table, double key, const QStringList& cols, const QVariantList& values,
                 double from) {
    QStringList sets;
    for (const QString& c : cols) sets << db::Quote(c) + QStringLiteral(" = ?");
    QVariantList params = values;
    params << key;
    const int n =
        work.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE DCLNO = ?").arg(db::Quote(table), sets.join(',')), params);
    if (n > 1)
        throw db::Error(db::err::DuplicateKey,
                        QStringLiteral("The working table %1 holds the file %2 twice.").arg(table).arg(key, 0, 'f', 0));
    if (n == 1) return;
    if (from != key && copyRowUnder(work, table, from, key)) {
        writeOneRow(work, table, key, cols, values, key);
        return;
    }
    QVariantList ins{key};
    ins << values;
    InsertRow(work, table, QStringList{QStringLiteral("DCLNO")} + cols, ins);
}

void writeRepeated(db::Database& work, const RepeatedTable& t, const data::Person& p, double key) {
    deleteRows(work, t.table, key);
    const int count = t.count(p);
    QStringList cols{QStringLiteral("DCLNO"), t.countColumn};
    if (t.numberColumn) cols << t.numberColumn;
    QVariantList shared;
    for (const auto& b : t.perPerson) {
        cols << b.column;
        shared << StoredValue(b, p);
    }
    cols << t.columns();
    for (int i = 1; i <= count; ++i) {
        QVariantList v{key, count};
        if (t.numberColumn) v << i;
        v << shared << t.values(p, i);
        InsertRow(work, t.table, cols, v);
    }
}

} // namespace

void WritePersonRows(db::Database& work, const data::Person& p, const SaveHead& head, double key, bool newRecord,
                     double fromKey) {
    for (const auto& table : OneRowTables()) {
        QStringList cols;
        QVariantList values;
        if (QString(table.table) == QLatin1String("Kelv2026")) {
            cols << "UserName"
                 << "LastUserName"
                 << "TempSave"
                 << "DateLastSaved";
            values << head.userName << head.userName << (head.tempSave ? -1 : 0) << head.dateSaved;
        }
        for (const auto& b : table.fields) {
            if (b.writes == Writes::NewRecord && !newRecord) continue;
            cols << b.column;
            values << StoredValue(b, p);
        }
        if (table.replaced) {
            deleteRows(work, table.table, key);
            // A new record takes the row over from the number the person had; an off-line
            // save (the placeholder) keeps its rows until the master holds the person, so
            // a save that fails or is killed before then leaves it whole for the next try.
            if (newRecord && fromKey != key && fromKey != worktables::PlaceholderKey)
                deleteRows(work, table.table, fromKey);
        }
        writeOneRow(work, table.table, key, cols, values, newRecord && !table.replaced ? fromKey : key);
    }
    for (const auto& t : RepeatedTables()) writeRepeated(work, t, p, key);
}

void WritePersonWorking(db::Database& work, const data::Person& p, const SaveHead& head, double key) {
    db::Transaction t(work);
    WritePersonRows(work, p, head, key, false);
    worktables::Store(work, worktables::PersonCatalogue(), key, key);
    t.commit();
}

void ReadCompanyCars(db::Database& conn, double key, data::Person& p) {
    for (const RepeatingTable& t : RepeatingTables())
        if (qstrcmp(t.table, "CMVDetails") == 0) {
            ReadReport report;
            ReadRepeatingTable(conn, QStringLiteral("main"), t, key, p, report);
        }
}

// ---------------------------------------------------------------- the master

void ReplacePersonInMaster(const QString& masterPath, const QString& workPath, double key, const LockHolder& lock) {
    ReplaceClientInMaster(PersonDescriptor(), masterPath, workPath, key, lock);
}

void DeletePersonFromMaster(const QString& masterPath, double key, const LockHolder& lock) {
    DeleteClientFromMaster(PersonDescriptor(), masterPath, key, lock);
}

// ---------------------------------------------------------------- EDITSAVE

QString SaveRefusal(const data::Person& p) {
    if (p.Surname.trimmed().isEmpty()) return QStringLiteral("To save a file a surname is required !");
    if (p.TempListsLoadFailed)
        return QStringLiteral("The itemised lists of this file could not be loaded; saving it now would "
                              "lose them. Open the file again.");
    return {};
}

LockHolder CurrentLockHolder() {
    const auto& app = data::CD().app;
    if (!app.NetworkLoggedOn) return {};
    return {app.CurrentUserName, app.LogonToken, app.DbPathSysAdmin};
}
SaveOutcome EDITSAVE() { return SaveOverFile(data::Kind::Person, SaveOverMode::Master); }

} // namespace store
