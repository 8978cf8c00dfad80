#include "reports/return/review_lists.h"

#include "platform/db/db.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <utility>

namespace itr12 {

namespace {

// 30 September 2001, the day before the valuation date: an asset acquired on or before it
// (or with no date of acquisition) is a pre-valuation-date asset.
constexpr double LastDayBeforeValuation = 37164;

bool NoDate(double serial) { return serial <= vb::EmptyDate; }

QString ExclCOPText(double v, double no, double yes) {
    if (v == no) return QStringLiteral("No");
    if (v == yes) return QStringLiteral("Yes");
    return QString();
}

void PutGainOrLoss(schema::CGTLine& line, bool foreign, double amount) {
    double& gain = foreign ? line.LineGain4252 : line.LineGain4250;
    double& loss = foreign ? line.LineLoss4253 : line.LineLoss4251;
    (amount >= 0 ? gain : loss) = amount;
}

// The part of the asset's whole gain that is the taxpayer's, as the calculator took it: the
// percentage share (at most the whole), halved in community of property unless the asset
// is kept out of the split. An unanswered split leaves the gain whole in the calculator,
// and so here; the user's own figure for a loss-limited asset is taken whole too.
double TaxpayerPart(const data::Person& p, const data::CGTAssetRec& a, int method) {
    if (method == 5) return 1.0;
    const double share = a.PerShare < 100 ? a.PerShare / 100 : 1.0;
    if (p.MarriageDet != QLatin1String("Married in c.o.p.")) return share;
    if (a.ExclCOPSplit == 1) return share / 2;
    if (a.ExclCOPSplit == 2) return share;
    return 1.0;
}

schema::CGTLine AssetLine(const data::Person& p, const data::CGTAssetRec& a) {
    schema::CGTLine line;
    if (!NoDate(a.DateSale)) {
        const int method = BaseCostMethod(a);
        if (a.CGTAsset == QLatin1String("PR") || a.CGTAsset == QLatin1String("SB")) {
            // What the Eighth Schedule excluded: the taxpayer's part of the whole gain (or
            // loss) less what is left in the taxpayer's hands. Par 45(1)(a) and (b) with par 46
            // on a residence (only its two hectares: the gain on the rest of the land stays),
            // par 57 on a small business asset. A loss disregarded counts as excluded too.
            const double excluded = std::abs(TaxpayerPart(p, a, method) * a.ProfitDisp - a.CapGain);
            line.LineExclusion = excluded < 0.005 ? 0.0 : excluded;
        }
        if (a.SellPrice > 0) {
            // Improvements are part of the base cost under every method that has one, and
            // so are the costs of the sale (par 20(1)(c)).
            switch (method) {
            case 1: line.LineBaseCost = a.AppVal + a.ImproveMade + a.SaleCost; break;
            case 2: line.LineBaseCost = vb::Round(a.DeemVal) + a.ImproveMade + a.SaleCost; break;
            case 3: line.LineBaseCost = a.ImproveMade + a.SaleCost; break;
            case 4: line.LineBaseCost = vb::Round(a.OrigPurPrice + a.AcquiCost) + a.ImproveMade + a.SaleCost; break;
            default: break;
            }
        }
        line.LineDesc = a.AssetDesc;
        // The proceeds are the price (par 35): the costs of the sale are in the base cost.
        line.LineProceeds = a.SellPrice;
        // The gain or loss that is taxed in the taxpayer's hands: after the share, the
        // split and the exclusions, before the annual exclusion.
        if (a.LocForeign == 1 || a.LocForeign == 2) PutGainOrLoss(line, a.LocForeign == 2, a.CapGain);
    }
    line.LineExclCOP = ExclCOPText(a.ExclCOPSplit, 1, 2);
    line.LineAssetKind = a.CGTAsset;
    line.LinePerShare = a.PerShare;
    return line;
}

} // namespace

int BaseCostMethod(const data::CGTAssetRec& a) {
    const bool undated = NoDate(a.DateAquired);
    const bool beforeValuation = undated || a.DateAquired <= LastDayBeforeValuation;
    const double netProceeds = a.SellPrice - a.ImproveMade - a.SaleCost;
    int method = 0;
    if (a.AppVal > 0 && beforeValuation) {
        method = 1;
        if (netProceeds > a.AppVal && netProceeds < a.OrigPurPrice) method = 5;
    }
    if (!undated && a.AppVal <= 0 && a.OrigPurPrice > 0 && beforeValuation) method = 2;
    if (a.AppVal <= 0 && (a.OrigPurPrice == 0 || undated)) method = 3;
    if (!beforeValuation) method = 4;
    return method;
}

std::vector<KnownGainRow> ReadKnownGains(db::Database& work, double key) {
    const db::QueryResult q =
        work.Query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid")
                       .arg(db::Quote(QStringLiteral("TempCGTTrustOther")), db::Quote(QStringLiteral("DCLNO"))),
                   {key});
    std::vector<KnownGainRow> rows;
    for (size_t r = 0; r < q.rows.size(); ++r) {
        KnownGainRow row;
        row.source = q.value(r, QStringLiteral("Trust or Other Source")).toString();
        row.copSplit = q.value(r, QStringLiteral("COP Split"));
        row.amount = q.value(r, QStringLiteral("Amount"));
        row.exclCOPSplit = q.value(r, QStringLiteral("ExclCOPSplit"));
        row.baseCost = q.value(r, QStringLiteral("Base Cost")).toDouble();
        row.proceeds = q.value(r, QStringLiteral("Proceeds")).toDouble();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<schema::CGTLine> CGTLines(const data::Person& p, const std::vector<KnownGainRow>& knownRows) {
    std::vector<schema::CGTLine> lines;
    if (p.ICGT < 1) return lines;
    for (int i = 1; i <= p.CGTMaxNum && static_cast<size_t>(i) < p.CGTAssets.size(); ++i)
        lines.push_back(AssetLine(p, p.CGTAssets[static_cast<size_t>(i)]));
    if (p.ItemiseAdditCapGain >= 1) {
        for (const KnownGainRow& row : knownRows) {
            schema::CGTLine line;
            line.LineDesc = row.source;
            if (!row.amount.isNull() && row.copSplit.isValid() && !row.copSplit.isNull()) {
                const double where = row.copSplit.toDouble();
                if (where == 0 || where == 1) PutGainOrLoss(line, where == 1, row.amount.toDouble());
            }
            line.LineBaseCost = row.baseCost;
            line.LineProceeds = row.proceeds;
            if (!row.exclCOPSplit.isNull()) line.LineExclCOP = ExclCOPText(row.exclCOPSplit.toDouble(), 0, 1);
            lines.push_back(std::move(line));
        }
    } else {
        const std::pair<double, const char*> known[] = {
            {p.AdditCapGainLocal, "Known capital gain/loss from shares, trust etc. Local"},
            {p.AdditCapGainForeign, "Known capital gain/loss from shares, trust etc. Foreign"},
        };
        for (size_t k = 0; k < 2; ++k) {
            if (known[k].first == 0) continue;
            schema::CGTLine line;
            line.LineDesc = QString::fromLatin1(known[k].second);
            PutGainOrLoss(line, k == 1, known[k].first);
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::vector<schema::DividendEntry> LoadTaxFreeDivs(db::Database& work, const data::Person& p, double key) {
    std::vector<schema::DividendEntry> list;
    if (p.ItemiseTaxFreeDivs != 1) return list;
    const db::QueryResult q =
        work.Query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid")
                       .arg(db::Quote(QStringLiteral("TempTaxFreeDivs")), db::Quote(QStringLiteral("DCLNO"))),
                   {key});
    auto text = [](const QVariant& v) { return v.isNull() ? QStringLiteral(" ") : v.toString(); };
    for (size_t r = 0; r < q.rows.size(); ++r) {
        schema::DividendEntry d;
        d.SourceCompany = text(q.value(r, QStringLiteral("Source Company")));
        d.CertificateRef = text(q.value(r, QStringLiteral("Certificate ref")));
        d.Gross = q.value(r, QStringLiteral("Gross")).toDouble();
        d.Tax = q.value(r, QStringLiteral("Tax")).toDouble();
        d.Nett = q.value(r, QStringLiteral("Nett")).toDouble();
        list.push_back(d);
    }
    return list;
}

} // namespace itr12
