/*
 * Turns the person's capital gains records and the itemised cost rows of the working database into
 * print rows, writes those to the print database and runs the report templates over them. CGTPrint
 * calculates each asset once, hands that result to the details row and, for a disposed asset, to
 * the schedule row, which also adds to running sums that the totals row needs; the totals are
 * therefore built after the loop. The row builders write no tables: the two run functions do that
 * in one transaction, and commit and close before a template runs. Language 0 is English and 1
 * Afrikaans; for other values some columns are left out and others use the Afrikaans word.
 */
#include "individual/cgt_print.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTables.h"
#include "individual/printouts.h"
#include "platform/db/db.h"
#include "platform/report/Catalogue.h"
#include "platform/report/PrintFailure.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>

namespace individual {

namespace {

// Prints up to 15 significant digits without trailing zeros, so 1234.50 becomes "1234.5" and the
// binary residue of 0.1 + 0.2 shows as "0.3". From 1e15 upwards the result switches to exponent
// form.
QString number(double v) { return QString::number(v, 'g', 15); }

// English when the language is 0 or 1 says so, Afrikaans for 1; nothing otherwise.
std::optional<QString> text(int language, const char* en, const char* af) {
    if (language == 0) return QString::fromUtf8(en);
    if (language == 1) return QString::fromUtf8(af);
    // Callers either pass the missing value to putIf, which drops the column, or dereference the
    // result directly; the latter must have checked first that the language is 0 or 1.
    return std::nullopt;
}
// The words that take Afrikaans for every language other than 0.
QString word(int language, const char* en, const char* af) { return QString::fromUtf8(language == 0 ? en : af); }

QString printedDate(double day) {
    // NoDate is a marker rather than a day, so it must be caught before FormatDate would turn it
    // into a calendar date.
    return day == data::CGTAssetRec::NoDate ? QStringLiteral("__/__/____")
                                            : vb::FormatDate(day, QStringLiteral("dd/mm/yyyy"));
}

std::optional<QString> typeName(const QString& code, int language) {
    static const struct {
        const char* code;
        const char* en;
        const char* af;
    } names[] = {{"UT", "Unit trusts, stocks & shares", "Effektetrust, effekte & aandele"},
                 {"PR", "Primary residence", "Primêre woning"},
                 {"SB", "Small business", "Klein besigheid"},
                 {"OA", "Other asset etc.", "Ander bates ens."}};
    // This check comes first so that the dereference of text() in the loop always finds a value.
    if (language != 0 && language != 1) return std::nullopt;
    for (const auto& n : names)
        if (code == QLatin1String(n.code)) return *text(language, n.en, n.af);
    // A code outside the table is printed as it is stored, and an empty code gives an empty
    // string, not a missing value.
    return code;
}

// The gain matters only for the loss-limited method, where a non-zero figure selects the longer
// message saying that the entered amount was used. An unlisted method code gives no value, so the
// column is omitted.
std::optional<QString> methodText(int16_t code, double capGain, int language) {
    switch (code) {
    case MethodNone:
        return text(language, "(Asset held in stock - not yet disposed of)",
                    "(Bate in voorraad gehou - nog nie verkoop nie)");
    case MethodAppraised: return text(language, "(Using appraised value method)", "(Gewaardeerde waarde gebruik)");
    case MethodTimeApportioned:
        return text(language, "(Using time apportioned method)", "(Tydtoedelingsbasiskoste metode gebruik)");
    case MethodEightyRule: return text(language, "(Using 80% rule method)", "(80% bepaling gebruik)");
    // An empty string is still a value: in languages 0 and 1 the column is written blank instead
    // of being left out.
    case MethodPostValuation: return text(language, "", "");
    case MethodLossLimited:
        if (capGain != 0)
            return text(
                language,
                "Kelvor has determined that, in terms of the Loss limitation clauses in the Act, zero Capital "
                "Gain probably exists.  Your manually entered Capital Gain amount has been used.",
                "In terme van die 'verlies beperking' bepalings in die wet, het Kelvor bereken dat geen wins, in "
                "hierdie geval, bestaan nie.  U ingevoerde bedrag word hier gebruik.");
        return text(language,
                    "Kelvor has determined that, in terms of the Loss limitation clauses in the Act, zero Capital Gain "
                    "probably exists.",
                    "In terme van die 'verlies beperking' bepalings in die wet, het Kelvor bereken dat geen wins, in "
                    "hierdie geval, bestaan nie.");
    default: return std::nullopt;
    }
}

// Leaves the column out of the row altogether when there is no value, which is not the same as
// writing an empty string.
void putIf(report::Fields& f, const char* column, const std::optional<QString>& value) {
    if (value) f.push_back({QString::fromLatin1(column), *value});
}
void put(report::Fields& f, const char* column, const QVariant& value) {
    f.push_back({QString::fromLatin1(column), value});
}

// The key the person's itemised rows carry in the working copy.
double listsKey() { return data::FileOf(data::Kind::Person).listsKey(); }

} // namespace

// Copies most columns straight from the record and takes only the deemed value and the method from
// `cost`, which must be the calculation of this same asset. `k` is used as an index without a
// bounds check, so the caller has to keep it within the list, as CGTPrint does with its count.
report::Fields CGTDetailsRow(const data::Person& p, int k, const CGTBaseCost& cost, int language) {
    const auto& a = p.CGTAssets[static_cast<size_t>(k)];
    const bool cop = MarriedInCOP(p);
    const QString& type = a.CGTAsset;
    const bool known = type == QLatin1String("UT") || type == QLatin1String("PR") || type == QLatin1String("SB") ||
                       type == QLatin1String("OA");
    const bool pr = type == QLatin1String("PR"), sb = type == QLatin1String("SB");
    report::Fields f;
    put(f, "CGTAssetNum", k);
    putIf(f, "CGTAsset", typeName(type, language));
    // Guards the dereferenced text() calls below. A known type gets all three columns, blank where
    // they do not apply; an unknown type, or another language, gets none of them.
    if (known && (language == 0 || language == 1)) {
        QString small;
        if (sb) {
            // English prints the stored answer as it stands, while Afrikaans turns exactly "Yes"
            // into "Ja" and everything else, an empty answer included, into "Nee".
            const QString n = number(a.SB750PortDed);
            if (language == 0)
                small = QStringLiteral("Qualifies for S.B. R ") + n + QStringLiteral(" deduction : ") + a.SBFiveDed;
            else if (a.SBFiveDed == QLatin1String("Yes"))
                small = QStringLiteral("Kwalifiseer vir R ") + n + QStringLiteral(" aftrekking    : Ja");
            else
                small = QStringLiteral("Kwalifiseer vir R  ") + n + QStringLiteral(" aftrekking    : Nee");
        }
        put(f, "SBFiveDed", QVariant(small));
        // Only a primary residence has a size and a residency period: a Size of 1.5 prints as
        // "Size : 1.5 hectares", and the other known types get a blank.
        put(f, "Size",
            QVariant(pr ? *text(language, "Size : ", "Groote : ") + number(a.Size) +
                              *text(language, " hectares", " hektaar")
                        : QString()));
        put(f, "ResOccPerc",
            QVariant(pr ? *text(language, "Residency period ", "Residensie periode ") + number(a.ResOccPerc) +
                              QStringLiteral(" %")
                        : QString()));
    }
    put(f, "AssetDesc", a.AssetDesc);
    put(f, "DateAquired", printedDate(a.DateAquired));
    put(f, "OrigPurPrice", a.OrigPurPrice);
    put(f, "AcquiCost", a.AcquiCost);
    put(f, "AppVal", a.AppVal);
    put(f, "DeemVal", cost.deemedValue);
    put(f, "ImproveMade", a.ImproveMade);
    put(f, "ImproveMadeBefore", a.ImproveMadeBefore);
    put(f, "SaleCost", a.SaleCost);
    put(f, "DateSale", printedDate(a.DateSale));
    put(f, "SellPrice", a.SellPrice);
    // Any value besides 1 and 2 leaves the column out.
    if (a.LocForeign == 1)
        put(f, "LocForeign", word(language, "Local", "Plaaslik"));
    else if (a.LocForeign == 2)
        put(f, "LocForeign", word(language, "Foreign", "Buitelands"));
    put(f, "CGTCOPMarSplit", cop ? word(language, "Yes", "Ja") : word(language, "No", "Nee"));
    putIf(f, "DBProfitType", methodText(cost.method, a.CapGain, language));
    if (language == 0 || language == 1)
        put(f, "DBDays", QVariant(cost.method == MethodTimeApportioned ? QStringLiteral(" ") : QString()));
    put(f, "PerShare", a.PerShare);
    // The share that counts for the taxpayer: the full share outside community of property or when
    // the asset is excluded from the split (2), half of it when it is not excluded (1). A PerShare
    // of 60 gives 60 or 30. In community of property with neither value set, the column is
    // omitted.
    if (!cop || a.ExclCOPSplit == 2)
        put(f, "PerShareAns", a.PerShare);
    else if (a.ExclCOPSplit == 1)
        put(f, "PerShareAns", a.PerShare * 0.5);
    put(f, "CapGain", a.CapGain);
    // The stored code is 1 for "No" and 2 for "Yes", and it is printed whether or not the person
    // is married in community of property.
    if (a.ExclCOPSplit == 1)
        put(f, "ExclCOPSplit", word(language, "No", "Nee"));
    else if (a.ExclCOPSplit == 2)
        put(f, "ExclCOPSplit", word(language, "Yes", "Ja"));
    return f;
}

// Has a side effect on `sums`, so it must be called exactly once for each disposed asset; a second
// call for the same asset would count its gain or loss twice in the totals row.
report::Fields CGTScheduleRow(const data::Person& p, int k, int number, const CGTBaseCost& cost,
                              CGTScheduleSums& sums) {
    // `k` finds the asset while `number` is its printed position. With three assets of which the
    // second is still held, the third has k 3 and number 2.
    const auto& a = p.CGTAssets[static_cast<size_t>(k)];
    report::Fields f;
    put(f, "CGTNum", number);
    put(f, "Description", a.AssetDesc);
    // The whole gain or loss on disposal, before exclusions, share and split.
    double whole = a.ProfitDisp;
    // The user's own figure steps in only when the calculated profit is exactly zero; a calculated
    // gain or loss takes precedence here.
    if (whole == 0 && a.CapGainUser != 0) whole = a.CapGainUser;
    // The proceeds are the price (par 35); the base cost is what the gain was worked from:
    // the cost or the value on 1 October 2001, the improvements and the costs of the sale
    // (par 20(1)(c)), so that the proceeds less the base cost are the gain.
    put(f, "Proceeds", a.SellPrice);
    // Worked backwards from the result: a price of 500 000 with a gain of 120 000 gives a base
    // cost of 380 000, and with a loss of -30 000 it gives 530 000.
    put(f, "BaseCosts", a.SellPrice - whole);
    // The exclusion used: the taxpayer's share of the whole gain less the gain that is
    // taxed in the taxpayer's hands (residence and small-business exclusions only).
    const QString& type = a.CGTAsset;
    // These two types have no exclusion, so a plain zero is written. A type outside the four known
    // codes gets no ExcAdj column.
    if (type == QLatin1String("UT") || type == QLatin1String("OA"))
        put(f, "ExcAdj", 0.0);
    else if (type == QLatin1String("PR") || type == QLatin1String("SB")) {
        // The user's own figure of a loss-limited asset is taken whole: only the residence
        // rule of par 45(1)(b) can clear it.
        const double q = cost.method == MethodLossLimited ? 1.0 : CGTShareFactor(p, a).value_or(1.0);
        // With a share factor of 0.5, a profit of 3 000 000 and a taxed gain of 500 000, the
        // exclusion is 1 500 000 - 500 000 = 1 000 000. The absolute value keeps the column
        // positive for losses too.
        const double used = std::abs(q * a.ProfitDisp - a.CapGain);
        // A difference under half a cent is rounding residue from the share calculation and is
        // shown as no exclusion.
        put(f, "ExcAdj", used < 0.005 ? 0.0 : used);
    }
    // A result of exactly zero fills neither column and adds to neither sum.
    if (whole > 0) {
        put(f, "CapGain", whole);
        sums.gains += whole;
    } else if (whole < 0) {
        // Losses keep their minus sign in the row and in the sum, so the loss sums are zero or
        // negative.
        put(f, "CapLoss", whole);
        sums.losses += whole;
    }
    // The taxpayer's figure is tested by its own sign, apart from the whole gain. A gain that is
    // excluded entirely raises `gains` but not `taxpayerGains`, and the totals row shows the
    // difference.
    if (a.CapGain > 0)
        sums.taxpayerGains += a.CapGain;
    else if (a.CapGain < 0)
        sums.taxpayerLosses += a.CapGain;
    return f;
}

// Local and foreign amounts are netted first, so a loss in one reduces a gain in the other. In
// community of property, 100 000 in all with 20 000 excluded from the split gives 80 000 / 2 + 20
// 000 = 60 000.
double CGTKnownGains(const data::Person& p) {
    const double all = p.AdditCapGainLocal + p.AdditCapGainForeign;
    if (!MarriedInCOP(p)) return all;
    const double excluded = p.ExclCOPAdditCapGainLocal + p.ExclCOPAdditCapGainForeign;
    return (all - excluded) / 2 + excluded;
}

// Needs the sums after the last schedule row has been added. For example, gains of 300 000,
// taxpayer gains of 120 000 and known gains of 10 000 give 180 000 in the COP column and 130 000
// in the total.
report::Fields CGTScheduleTotalsRow(const data::Person& p, const CGTScheduleSums& s) {
    const double A = CGTKnownGains(p);
    // The net figure lands on one side only; the other side is zero, so it is never counted as
    // both a gain and a loss.
    const double gainA = A > 0 ? A : 0, lossA = A < 0 ? A : 0;
    // The "COP" columns hold what of the whole gains and losses is not the taxpayer's:
    // the spouse's half, the other owners' shares and the exclusions.
    return {{"TempCGains", s.gains},
            {"TempCGLoss", s.losses},
            {"TempCGainsCOP", s.gains - s.taxpayerGains},
            {"TempCGLossCOP", s.losses - s.taxpayerLosses},
            {"TempCGainTrustOtherInc", gainA},
            {"TempCGLossTrustOtherInc", lossA},
            {"TempCGainsTotal", s.taxpayerGains + gainA},
            {"TempCGLossTotal", s.taxpayerLosses + lossA}};
}

// Goes through the four cost kinds in turn and merges their lines into one list, so an asset with
// several itemised kinds appears once under each kind, with a heading each time. `rowsKey` must be
// the key that this person's working rows carry.
std::vector<report::Fields> CGTItemiseRows(db::Database& work, const data::Person& p, double rowsKey, int language) {
    struct Kind {
        const char* table;
        // A pointer to member lets the one loop below test a different itemise flag of the asset
        // for each kind.
        int16_t data::CGTAssetRec::*flag;
        const char* details;
        const char* en;
        const char* af;
    };
    // Both improvement tables name their description column alike; only the table and the heading
    // tell before from after. The `details` text is a column name in the database and must match
    // it exactly, while `en` and `af` are only printed.
    static const Kind kinds[] = {
        {"TempCGTAcqCost", &data::CGTAssetRec::ItemiseAcqCost, "Acquisition costs Details", "Acquisition Cost Details",
         "Aankoop Koste Besonderhede"},
        {"TempCGTImproveMadeBefore", &data::CGTAssetRec::ItemiseImproveMadeBefore, "Improvements made Details",
         "Improvements Made Before 01/10/2001 Details", "Verbeteringe Aangebring Voor 01/10/2001 Besonderhede"},
        {"TempCGTImproveMade", &data::CGTAssetRec::ItemiseImproveMade, "Improvements made Details",
         "Improvements Made After 01/10/2001 Details", "Verbeteringe Aangebring Na 01/10/2001 Besonderhede"},
        {"TempCGTSaleCost", &data::CGTAssetRec::ItemiseSaleCost, "Sale costs Details", "Sale Costs Details",
         "Verkoops koste Besonderhede"},
    };
    std::vector<report::Fields> lines;
    for (const Kind& kind : kinds) {
        const QString details = QString::fromLatin1(kind.details);
        // Sorting by asset number first is what makes the heading logic below work, since it
        // compares each row only with the previous asset; rowid then settles the order within an
        // asset. The names contain spaces and so need quoting.
        const db::QueryResult q =
            work.Query(QStringLiteral("SELECT %1, %2, \"Cost\" FROM %3 WHERE \"DCLNO\" = ? ORDER BY %2, rowid")
                           .arg(db::Quote(details), db::Quote(QStringLiteral("CGTAsset Number")),
                                db::Quote(QString::fromLatin1(kind.table))),
                       {rowsKey});
        // Starts again for every kind. Asset numbers below 1 are skipped, so 0 never matches and
        // the first printed row of a kind always gets a heading.
        int last = 0;
        for (const QVariantList& row : q.rows) {
            // A value that is not a number converts to 0 and is dropped by the range test.
            const int asset = row.value(1).toInt();
            // Only the costs that are itemised now: rows of an asset whose amount was later
            // typed as one figure, or of an asset no longer in the list, are not printed.
            if (asset < 1 || asset > p.CGTMaxNum || static_cast<size_t>(asset) >= p.CGTAssets.size() ||
                p.CGTAssets[static_cast<size_t>(asset)].*kind.flag != 1)
                continue;
            // The grid's empty row (no description, no cost) is no cost to show.
            if (row.value(0).toString().trimmed().isEmpty() && row.value(2).toDouble() == 0) continue;
            // Reached only by rows that passed the filters above, so an asset with nothing but
            // empty rows gets no heading.
            if (asset != last) {
                last = asset;
                report::Fields heading{{"Code", asset}};
                if (auto t = text(language, kind.en, kind.af)) heading.push_back({"Source", *t});
                if (auto t = text(language, "Amount", "Bedrag")) heading.push_back({"Amount", *t});
                lines.push_back(std::move(heading));
            }
            // The cost is written as text because the same column holds the word "Amount" in the
            // heading lines.
            lines.push_back({{"Code", asset}, {"Source", row.value(0)}, {"Amount", number(row.value(2).toDouble())}});
        }
    }
    return lines;
}

// Takes its amount from CGTKnownGains, as the schedule totals do, so both printouts show the same
// figure. The note about the split is added to the name only in community of property.
report::Fields CGTTrustOtherDetailsRow(const data::Person& p, int language) {
    QString name = p.pers2 + QLatin1Char(' ') + p.Surname;
    if (MarriedInCOP(p))
        name += word(language, "     Total has been calculated C.O.P. Split & exclusions.",
                     "               Totaal vir GVG gedeel.");
    return {{"TaxPayerName", name}, {"AdditCapGain", CGTKnownGains(p)}};
}

std::vector<report::Fields> CGTTrustOtherItemiseRows(db::Database& work, double rowsKey, int language) {
    std::vector<report::Fields> rows;
    // The captions are an ordinary row with number 1, present even when the query finds no lines.
    rows.push_back({{"CGTNum", 1},
                    {"Source", word(language, "Trust or Other Source", "Trust/s en Ander Bronne")},
                    {"COP Split", word(language, "For/Local", "Buit/Plaas")},
                    {"Amount", word(language, "Gain/Loss", "Wins/Verlies")},
                    {"Base Cost", word(language, "Base Cost", "Koste")},
                    {"Proceeds", word(language, "Proceeds", "Winste")},
                    {"ExclCOPSplit", word(language, "Exclude from COP Split?", "Uitgesluit van GVG verdeeling?")}});
    const db::QueryResult q =
        work.Query(QStringLiteral("SELECT * FROM \"TempCGTTrustOther\" WHERE \"DCLNO\" = ? ORDER BY rowid"), {rowsKey});
    int n = 1;
    for (size_t r = 0; r < q.rows.size(); ++r) {
        // In this table "COP Split" tells local (0) from foreign (1). An empty value converts to 0
        // and prints as local; any other number leaves the text blank.
        const double split = q.value(r, QStringLiteral("COP Split")).toDouble();
        const QVariant excl = q.value(r, QStringLiteral("ExclCOPSplit"));
        QString local = split == 0   ? word(language, "Local", "Plaaslike")
                        : split == 1 ? word(language, "Foreign", "Buitelands")
                                     : QString();
        // A figure other than 0 or 1 is printed as a number instead of being forced into yes or
        // no.
        QString excluded = excl.toDouble() == 0   ? word(language, "No", "Nee")
                           : excl.toDouble() == 1 ? word(language, "Yes", "Ja")
                                                  : number(excl.toDouble());
        // The counter is raised before use, so the first line gets number 2, after the caption
        // row.
        rows.push_back({{"CGTNum", ++n},
                        {"Source", q.value(r, QStringLiteral("Trust or Other Source"))},
                        {"COP Split", local},
                        {"Amount", number(q.value(r, QStringLiteral("Amount")).toDouble())},
                        {"Base Cost", number(q.value(r, QStringLiteral("Base Cost")).toDouble())},
                        {"Proceeds", number(q.value(r, QStringLiteral("Proceeds")).toDouble())},
                        {"ExclCOPSplit", excluded}});
    }
    return rows;
}

bool CGTPrintSharesTrustOtherInc() {
    auto& cd = data::CD();
    auto& p = cd.person;
    const int language = cd.print.PrintLanguage;
    const QString name = QStringLiteral("Capital Gains from Trusts and Other Sources");
    return report::RunPrintout(name, [&]() -> report::Outcome {
        std::vector<report::Fields> lines;
        // Without itemising, the working database is not opened and the empty list still goes to
        // the refill below.
        if (p.ItemiseAdditCapGain == 1) {
            lines = CGTTrustOtherItemiseRows(*db::Database::Open(cd.app.DbPathPersonWork), listsKey(), language);
        }
        auto database = report::OpenPrintDatabase();
        db::Transaction write(*database);
        report::RefillListTable(*database, QStringLiteral("CGTTrustOtherDetails"),
                                {CGTTrustOtherDetailsRow(p, language)});
        report::RefillListTable(*database, QStringLiteral("CGTTrustOtherItemise"), lines);
        // The rows must be committed and the database closed before the report part runs, because
        // the template prints from these tables.
        write.commit();
        database->Close();
        report::rptMainReport().ReportFileName =
            report::TemplatePath(report::ChooseTemplate(QStringLiteral("CGTOIncE.rpt"), language));
        return RunFinalReportPart(QStringLiteral("CGTOther.doc"), p.FinalPartCGTOther, name);
    });
}

// Fills the print tables in its first run whatever was chosen, then prints the parts asked for. A
// failed part does not stop the later ones; it only makes the result false.
bool CGTPrint(const CGTPrintChoice& choice) {
    auto& cd = data::CD();
    auto& p = cd.person;
    const int language = cd.print.PrintLanguage;
    // Assets are numbered from 1 and slot 0 is not one of them, so a list of size 4 allows at most
    // 3 even if CGTMaxNum says 5. An empty list gives -1 and the loop does not run.
    const int count = std::min<int>(p.CGTMaxNum, static_cast<int>(p.CGTAssets.size()) - 1);
    const bool details = choice.details && count > 0;
    bool ok = report::RunPrintout(QStringLiteral("Capital Gains Tax"), [&]() -> report::Outcome {
        std::vector<report::Fields> detailRows, scheduleRows, itemised;
        CGTScheduleSums sums;
        for (int k = 1; k <= count; ++k) {
            // One calculation serves both rows, so the details and the schedule cannot disagree on
            // the method.
            const CGTBaseCost cost = CGTPrintCALC(p.CGTAssets[static_cast<size_t>(k)]);
            detailRows.push_back(CGTDetailsRow(p, k, cost, language));
            if (p.CGTAssets[static_cast<size_t>(k)].DateSale != data::CGTAssetRec::NoDate)
                scheduleRows.push_back(CGTScheduleRow(p, k, static_cast<int>(scheduleRows.size()) + 1, cost, sums));
        }
        // Itemised costs need all three: the details are printed, the user asked for itemising,
        // and CheckCGTItemise finds something to itemise.
        if (details && p.InclCGTItemised == 1 && CheckCGTItemise(p) == 1) {
            itemised = CGTItemiseRows(*db::Database::Open(cd.app.DbPathPersonWork), p, listsKey(), language);
        }
        auto database = report::OpenPrintDatabase();
        db::Transaction write(*database);
        report::RefillListTable(*database, QStringLiteral("CGTDetails"), detailRows);
        report::RefillListTable(*database, QStringLiteral("CGTSchedule"), scheduleRows);
        report::WriteHeadingRow(*database, QStringLiteral("CGTScheduleTotals"), CGTScheduleTotalsRow(p, sums));
        if (details) report::RefillListTable(*database, QStringLiteral("CGTItemise"), itemised);
        write.commit();
        database->Close();
        // Ends here only after the tables are written, because the schedule run further down fills
        // none itself and depends on them.
        if (!details) return {};
        report::rptMainReport().ReportFileName =
            report::TemplatePath(report::ChooseTemplate(QStringLiteral("CGTPrntE.rpt"), language));
        return RunFinalReportPart(QStringLiteral("CGTDetails.doc"), p.FinalPartCGTDetails,
                                  QStringLiteral("Capital Gains Tax"));
    });
    // The call stands left of `&&` so that it runs even when `ok` is already false; the schedule
    // below follows the same order.
    if (choice.other) ok = CGTPrintSharesTrustOtherInc() && ok;
    if (choice.schedule)
        ok = report::RunPrintout(QStringLiteral("Capital Gains Tax Schedule"),
                                 [&]() -> report::Outcome {
                                     report::rptMainReport().ReportFileName = report::TemplatePath(
                                         report::ChooseTemplate(QStringLiteral("CGTSChdE.rpt"), language));
                                     return RunFinalReportPart(QStringLiteral("CGTItemise.doc"), p.FinalPartCGTItemise,
                                                               QStringLiteral("Capital Gains Tax Schedule"));
                                 }) &&
             ok;
    return ok;
}

} // namespace individual
