#include "app/files/frmDelete.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/master_db.h"

namespace app {

QString TaxReferenceText(const QString& p1, const QString& p2, const QString& p3, const QString& p4) {
    if (!p1.isEmpty()) return p1 + "/" + p2 + "/" + p3 + "/" + p4;
    return p1 + " " + p2 + " " + p3 + " " + p4;
}

namespace {
// The individuals of the master; `withTaxRef`: the reference from the continuation row
// (as the list shows it after a delete), else the person's own reference.
std::vector<PersonDeleteLine> readPersons(bool withTaxRef) {
    auto m = store::OpenMasterForReading(data::CD().app.DbPathPersonMain);
    const db::QueryResult rows = m->Query(
        "SELECT k.DCLNO, COALESCE(k.PERS2, ''), COALESCE(k.Surname, ''), COALESCE(k.PERS3, ''), COALESCE(k.\"DESC\", ''), "
        "c.DCLNO, COALESCE(c.TaxRefNo_1, ''), COALESCE(c.TaxRefNo_2, ''), COALESCE(c.TaxRefNo_3, ''), "
        "COALESCE(c.TaxRefNo_4, '') FROM Kelv2026 k LEFT JOIN Kelv2026Cont c ON c.DCLNO = k.DCLNO "
        "ORDER BY k.Surname COLLATE NOCASE, k.rowid");
    m->Close();
    std::vector<PersonDeleteLine> lines;
    for (const auto& row : rows.rows) {
        PersonDeleteLine e;
        e.dclno = row[0].toDouble();
        e.name = row[1].toString() + " " + row[2].toString();
        e.surname = row[2].toString();
        e.initials = row[1].toString();
        e.ref = !withTaxRef       ? row[3].toString()
                : row[5].isNull() ? QString()
                                  : TaxReferenceText(row[6].toString(), row[7].toString(), row[8].toString(),
                                                     row[9].toString());
        e.desc = row[4].toString();
        lines.push_back(e);
    }
    return lines;
}
} // namespace

frmDelete::frmDelete()
    : TypedDeleteList(PersonKind(), readPersons, [](const PersonDeleteLine& e) {
          return ClientListRow{e.dclno, e.surname + " " + e.initials + " " + e.ref + " " + e.desc,
                               {e.name, e.ref, e.desc}, e.surname.trimmed() + " " + e.initials.trimmed()};
      }) {}

} // namespace app
