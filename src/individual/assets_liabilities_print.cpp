#include "individual/assets_liabilities_print.h"

#include "data/PersonData.h"
#include "data/TrustData.h"
#include "individual/assets_liabilities.h"

#include <array>

namespace individual {

namespace {

QString pick(int language, const char* english, const char* afrikaans) {
    if (language == 0) return QString::fromUtf8(english);
    if (language == 1) return QString::fromUtf8(afrikaans);
    return QString();
}

// Lines and totals in the print fields' meaning: ASS0..ASS16, LIAB0..LIAB4.
struct PrintLines {
    std::array<double, 17> assets{};
    std::array<double, 5> liabilities{};
    double assetTotal = 0;
    double liabilityTotal = 0;
};

report::Fields fieldsOf(const QString& locFor, const QString& init, const QString& refNo, const PrintLines& l,
                        int language) {
    report::Fields f;
    f.emplace_back(QStringLiteral("LocFor"), locFor);
    f.emplace_back(QStringLiteral("Init"), init);
    f.emplace_back(QStringLiteral("RefNo"), refNo);
    for (int i = 0; i < 17; ++i) f.emplace_back(QStringLiteral("ASS%1").arg(i), l.assets[static_cast<size_t>(i)]);
    f.emplace_back(QStringLiteral("ASSTot"), l.assetTotal);
    for (int i = 0; i < 5; ++i) f.emplace_back(QStringLiteral("LIAB%1").arg(i), l.liabilities[static_cast<size_t>(i)]);
    f.emplace_back(QStringLiteral("LIABTot"), l.liabilityTotal);
    const double net = l.assetTotal - l.liabilityTotal;
    f.emplace_back(QStringLiteral("AssLibTotNum"), net);
    f.emplace_back(QStringLiteral("AssLibTotText"), net >= 0 ? pick(language, "NET ASSETS", "NETTO BATES")
                                                             : pick(language, "NET LIABILITIES", "NETTO LASTE"));
    return f;
}

QString individualHeading(const data::Person& p, int language) {
    const QString label = pick(language, "For : ", "Vir : ");
    return language == 0 || language == 1 ? label + p.pers2 + u' ' + p.Surname : QString();
}

QString referenceLine(const data::Person& p, int language) {
    const QString label = pick(language, "Tax reference number : ", "Belastingverwysings nommer : ");
    return language == 0 || language == 1 ? label + p.pers3 : QString();
}

} // namespace

int ForeignAssetPrintField(int foreignLine) {
    if (foreignLine <= 2) return foreignLine;
    if (foreignLine == 3) return 15;
    if (foreignLine == 4) return 3;
    if (foreignLine == 5) return 16;
    return foreignLine - 2; // ASSFOR6..16 are ASS4..14
}

report::Fields TrustStatementFields(const data::Trust& t, int language) {
    PrintLines l;
    for (size_t i = 0; i < 15; ++i) l.assets[i] = t.TASS[i];
    l.liabilities = t.TLIAB;
    l.assetTotal = SumLines(t.TASS);
    l.liabilityTotal = SumLines(t.TLIAB);
    const bool known = language == 0 || language == 1;
    const QString name = known ? pick(language, "Name of Trust : ", "Naam van Trust : ") + t.TrustName : QString();
    const QString reg =
        known ? pick(language, "Trust Reg No. : ", "Registrasienommer van Trust : ") + t.TrustRegNo : QString();
    // A trust's statement has no local or foreign heading and no lines 15 and 16: they
    // are written empty so that an individual's statement printed before leaves nothing.
    return fieldsOf(QString(), name, reg, l, language);
}

report::Fields LocalStatementFields(const data::Person& p, int language) {
    PrintLines l;
    l.assets = p.ASS;
    l.liabilities = p.LIAB;
    l.assetTotal = SumLines(p.ASS);
    l.liabilityTotal = SumLines(p.LIAB);
    return fieldsOf(
        pick(language, "Statement of Assets and Liabilities : Local", "Staat Van Bates en Laste : Plaaslik"),
        individualHeading(p, language), referenceLine(p, language), l, language);
}

report::Fields ForeignStatementFields(const data::Person& p, int language) {
    PrintLines l;
    for (int i = 0; i < 17; ++i)
        l.assets[static_cast<size_t>(ForeignAssetPrintField(i))] = p.ASSFOR[static_cast<size_t>(i)];
    l.liabilities = p.LIABFOR;
    l.assetTotal = SumLines(p.ASSFOR);
    l.liabilityTotal = SumLines(p.LIABFOR);
    return fieldsOf(
        pick(language, "Statement of Assets and Liabilities : Foreign", "Staat Van Bates en Laste : Buitelands"),
        individualHeading(p, language), referenceLine(p, language), l, language);
}

report::Fields EmptyStatementFields() { return fieldsOf(QString(), QString(), QString(), PrintLines{}, -1); }

void WriteAssLiab(db::Database& printDatabase, const report::Fields& fields) {
    report::WriteHeadingRow(printDatabase, QStringLiteral("AssLiab"), fields);
}

QString AssLiabTemplate(AssLiabStatement statement, int language) {
    const bool afr = language == 1;
    if (statement == AssLiabStatement::Trust)
        return afr ? QStringLiteral("AssLiaTAP.rpt") : QStringLiteral("AssLiaTEP.rpt");
    return afr ? QStringLiteral("AssLiaIAP.rpt") : QStringLiteral("AssLiaIEP.rpt");
}

QString AssLiabPartFile(AssLiabStatement statement) {
    switch (statement) {
    case AssLiabStatement::Trust: return QStringLiteral("AssetLiab.doc");
    case AssLiabStatement::Local: return QStringLiteral("AssetLiabLocal.doc");
    case AssLiabStatement::Foreign: return QStringLiteral("AssetLiabForeign.doc");
    }
    return QString();
}

} // namespace individual
