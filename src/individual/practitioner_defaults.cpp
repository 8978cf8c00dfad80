#include "individual/practitioner_defaults.h"

#include "data/AppData.h"
#include "data/PersonData.h"
#include "platform/db/db.h"

namespace individual {

void UseDefaultPractitioner(data::Person& person, const data::Practice& practice) {
    person.PractNo = practice.DefaultPractNo;
    person.PracTelNoDialCode = practice.DefaultPracTelNoDialCode;
    person.txtPracTelNo = practice.DefaultPracTelNo;
}

void SavePractitionerDefaults(const QString& personWorkPath, const data::Practice& practice) {
    auto database = db::Database::Open(personWorkPath);
    db::Recordset rs = database->OpenRecordset(QStringLiteral("DefInvOpt"));
    if (rs.AtEOF()) throw db::Error(db::err::NoCurrentRecord, QStringLiteral("DefInvOpt holds no settings row."));
    rs.Edit();
    try {
        rs.SetField(QStringLiteral("PractNo"), practice.DefaultPractNo);
        rs.SetField(QStringLiteral("PracTelNoDialCode"), practice.DefaultPracTelNoDialCode);
        rs.SetField(QStringLiteral("txtPracTelNo"), practice.DefaultPracTelNo);
        rs.Update();
    } catch (...) {
        rs.CancelUpdate();
        throw;
    }
    database->Close();
}

void ReadPractitionerDefaults(const QString& personWorkPath, data::Practice& practice) {
    auto database = db::Database::Open(personWorkPath);
    db::Recordset rs = database->OpenRecordset(QStringLiteral("DefInvOpt"));
    if (rs.AtEOF()) throw db::Error(db::err::NoCurrentRecord, QStringLiteral("DefInvOpt holds no settings row."));
    practice.DefaultPractNo = rs.GetText(QStringLiteral("PractNo"));
    practice.DefaultPracTelNoDialCode = rs.GetText(QStringLiteral("PracTelNoDialCode"));
    practice.DefaultPracTelNo = rs.GetText(QStringLiteral("txtPracTelNo"));
    database->Close();
}

} // namespace individual
