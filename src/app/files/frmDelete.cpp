#include "app/files/frmDelete.h"

#include "data/ClientData.h"
#include "platform/ui/DigitBoxes.h"
#include "store/records/client_lists.h"

namespace app {

QString TaxReferenceText(const QString& p1, const QString& p2, const QString& p3, const QString& p4) {
    if (!p1.isEmpty()) return p1 + "/" + p2 + "/" + p3 + "/" + p4;
    return p1 + " " + p2 + " " + p3 + " " + p4;
}

QStringList TaxReferenceGroups(const QString& number, const QStringList& parts) {
    // The printouts print the number itself: where the four parts do not hold it (a
    // number typed into the one box, or parts cut short by an older program), its groups
    // are shown.
    if (number.trimmed().isEmpty() || parts.join(QString()) == number.trimmed()) return parts;
    const QStringList groups = ui::SplitIntoGroups(number, {4, 3, 2, 1});
    return groups.isEmpty() ? parts : groups;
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
        if (!withTaxRef) {
            e.ref = l.person.ref;
        } else if (l.hasCont) {
            const QStringList parts{l.taxRef[0], l.taxRef[1], l.taxRef[2], l.taxRef[3]};
            const QStringList ref = TaxReferenceGroups(l.person.ref, parts);
            // A number that is no ten digits is shown as it stands, as the printouts do.
            e.ref = ref == parts && !l.person.ref.trimmed().isEmpty() && parts.join(QString()) != l.person.ref.trimmed()
                        ? l.person.ref
                        : TaxReferenceText(ref[0], ref[1], ref[2], ref[3]);
        }
        e.desc = l.person.desc;
        lines.push_back(e);
    }
    return lines;
}
} // namespace

frmDelete::frmDelete()
    : TypedDeleteList(PersonKind(), readPersons, [](const PersonDeleteLine& e) {
          return ClientListRow{e.dclno,
                               e.surname + " " + e.initials + " " + e.ref + " " + e.desc,
                               {e.name, e.ref, e.desc},
                               e.surname.trimmed() + " " + e.initials.trimmed()};
      }) {}

} // namespace app
