#include "individual/personal_details_print.h"

#include "data/PersonData.h"
#include "platform/report/OptionTexts.h"
#include "platform/vb/vb.h"

namespace individual {

namespace {

const QString kDateMask = QStringLiteral("dd/mm/yyyy");

// A date of the client's record: formatted when it lies after the empty date
// (1 January 1800), else the text given for "no date".
QString recordDate(double serial, const QString& none) {
    return serial > vb::EmptyDate ? vb::FormatDate(serial, kDateMask) : none;
}

QString joinedNumber(const QString& dialCode, const QString& number) { return dialCode.trimmed() + number.trimmed(); }

} // namespace

QString MaritalStatusText(const QString& stored, int language) {
    if (language != 1) return stored;
    if (stored == QLatin1String("Not married")) return QStringLiteral("Ongetroud");
    if (stored == QLatin1String("Married in c.o.p.")) return QStringLiteral("In G.V.G. getroud");
    if (stored == QLatin1String("Married out of c.o.p.")) return QStringLiteral("Buite G.V.G. getroud");
    // A status that is none of the three captions has no Afrikaans form: it prints as
    // stored, never as what an earlier printout left in the row.
    return stored;
}

QString PersonalDetailsTemplate(int language) {
    return language == 1 ? QStringLiteral("Advdetap.rpt") : QStringLiteral("Advdetep.rpt");
}

report::Fields PersonalDetailsFields(const data::Person& p, int language, bool includeNote) {
    const bool afr = language == 1;
    report::Fields f;
    f.reserve(42);
    f.emplace_back(QStringLiteral("Init"), p.pers2 + u' ' + p.Surname);
    f.emplace_back(QStringLiteral("RefNo"), p.pers3);
    f.emplace_back(QStringLiteral("IDNumSelf"), p.IDNumSelf);
    f.emplace_back(QStringLiteral("PassportNoSelf"), p.PassportNoSelf);
    f.emplace_back(QStringLiteral("DateOfBirth"), recordDate(p.DateOfBirth, QStringLiteral(" ")));
    f.emplace_back(QStringLiteral("Age"), static_cast<int>(p.PERS5));
    f.emplace_back(QStringLiteral("DateStart"), vb::FormatDate(p.pers9, kDateMask));
    f.emplace_back(QStringLiteral("DateEnd"), vb::FormatDate(p.pers10, kDateMask));
    f.emplace_back(QStringLiteral("PerAss"), p.AssessmentDays);
    const bool deceased = p.MPERSDECEASED == 1;
    f.emplace_back(QStringLiteral("MPERSDECEASED"), afr ? (deceased ? QStringLiteral("JA") : QStringLiteral("NEE"))
                                                        : (deceased ? QStringLiteral("YES") : QStringLiteral("NO")));
    f.emplace_back(QStringLiteral("Description"), p.desc);
    f.emplace_back(QStringLiteral("DateAssSub"), recordDate(p.DateAssSub, QString()));
    f.emplace_back(QStringLiteral("DateAssRet"), recordDate(p.DateAssRet, QString()));
    f.emplace_back(QStringLiteral("MarriageDet"), MaritalStatusText(p.MarriageDet, language));
    f.emplace_back(QStringLiteral("Language"), report::OptionText(p.Language, language));
    f.emplace_back(QStringLiteral("TelHome"), joinedNumber(p.TelHomeDialCode, p.TelHome));
    f.emplace_back(QStringLiteral("TelWork"), joinedNumber(p.TelBussDialCode, p.TelWork));
    f.emplace_back(QStringLiteral("FaxNo"), joinedNumber(p.FaxNoDialCode, p.FaxNo));
    f.emplace_back(QStringLiteral("CelPhone"), p.CelPhone);
    f.emplace_back(QStringLiteral("Email"), p.Email75);
    const bool provisional = p.ProvTaxPayer != 0;
    f.emplace_back(QStringLiteral("ProvTaxPayer"), afr ? (provisional ? QStringLiteral("Ja") : QStringLiteral("Nee"))
                                                       : (provisional ? QStringLiteral("Yes") : QStringLiteral("No")));
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const QString*>>{
             {"ResAdd1", &p.ResAdd1},           {"ResAdd2", &p.ResAdd2},
             {"ResAdd3", &p.ResAdd3},           {"ResAdd3Half", &p.ResAdd3Half},
             {"ResAdd4", &p.ResAdd4},           {"PostAdd1", &p.PostAdd1},
             {"PostAdd2", &p.PostAdd2},         {"PostAdd3", &p.PostAdd3},
             {"PostAdd3Half", &p.PostAdd3Half}, {"PostAdd4", &p.PostAdd4},
             {"WorkAdd1", &p.WorkAdd1},         {"WorkAdd2", &p.WorkAdd2},
             {"WorkAdd3", &p.WorkAdd3},         {"WorkAdd3Half", &p.WorkAdd3Half},
             {"WorkAdd4", &p.WorkAdd4},         {"BankName", &p.BankName},
             {"TypeAcc", &p.TypeAcc},           {"BranchNumber", &p.BranchNumber},
             {"AccNumber", &p.AccNumber},       {"AccHolderName", &p.AccHolderName}})
        f.emplace_back(QString::fromLatin1(name), value == &p.TypeAcc ? report::OptionText(*value, language) : *value);
    f.emplace_back(QStringLiteral("Note"), includeNote ? p.Note : QString());
    return f;
}

void WritePersonalDetails(db::Database& printDatabase, const data::Person& person, int language, bool includeNote) {
    report::WriteHeadingRow(printDatabase, QStringLiteral("Advanced"),
                            PersonalDetailsFields(person, language, includeNote));
}

} // namespace individual
