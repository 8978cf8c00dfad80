#include "app/files/frmDelete.h"

#include "data/ClientData.h"
#include "store/client_lists.h"

namespace app {

QString TaxReferenceText(const QString& p1, const QString& p2, const QString& p3, const QString& p4) {
    if (!p1.isEmpty()) return p1 + "/" + p2 + "/" + p3 + "/" + p4;
    return p1 + " " + p2 + " " + p3 + " " + p4;
}

namespace {
// The individuals of the master; `withTaxRef`: the reference from the continuation row
// (as the list shows it after a delete), else the person's own reference.
std::vector<PersonDeleteLine> readPersons(bool withTaxRef) {
    std::vector<PersonDeleteLine> lines;
    for (const store::PersonDeleteListLine& l : store::ReadPersonDeleteList(data::CD().app.DbPathPersonMain)) {
        PersonDeleteLine e;
        e.dclno = l.person.dclno;
        e.name = l.person.initials + " " + l.person.surname;
        e.surname = l.person.surname;
        e.initials = l.person.initials;
        e.ref = !withTaxRef  ? l.person.ref
                : !l.hasCont ? QString()
                             : TaxReferenceText(l.taxRef[0], l.taxRef[1], l.taxRef[2], l.taxRef[3]);
        e.desc = l.person.desc;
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
