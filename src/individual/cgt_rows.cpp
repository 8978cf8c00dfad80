#include "individual/cgt_rows.h"

#include "data/ClientData.h"
#include "individual/cgt.h"
#include "platform/db/db.h"
#include "platform/ui/RecordPager.h"

namespace individual {

const char* const* CGTCostTables() {
    static const char* const tables[] = {"TempCGTAcqCost", "TempCGTImproveMade", "TempCGTImproveMadeBefore",
                                         "TempCGTSaleCost", nullptr};
    return tables;
}

void DeleteCGTAsset(data::Person& p, db::Database& work, double dclno, int n) {
    if (n < 1 || n > p.CGTMaxNum || static_cast<size_t>(n) >= p.CGTAssets.size()) return;
    {
        db::Transaction trans(work);
        const QString number = db::Quote(QStringLiteral("CGTAsset Number"));
        for (const char* const* t = CGTCostTables(); *t; ++t) {
            const QString table = db::Quote(QString::fromLatin1(*t));
            work.Execute(QStringLiteral("DELETE FROM %1 WHERE DCLNO = ? AND %2 = ?").arg(table, number), {dclno, n});
            work.Execute(QStringLiteral("UPDATE %1 SET %2 = %2 - 1 WHERE DCLNO = ? AND %2 > ?").arg(table, number),
                         {dclno, n});
        }
        trans.commit();
    }
    // The rows are renumbered: now the list follows, the client's small business
    // remainder kept when the asset that held it goes.
    const auto remainder = SmallBusinessRemainder(p);
    p.CGTAssets.erase(p.CGTAssets.begin() + n);
    --p.CGTMaxNum;
    if (p.CGTMaxNum == 0) {
        // Back to the empty list's scratch asset.
        data::CGTAssetRec scratch;
        scratch.PerShare = 0;
        scratch.ResOccPerc = 0;
        p.CGTAssets[0] = scratch;
        p.CGTAssetIdx = 0;
    } else {
        // Its neighbour is shown: the asset before it, or the next when the first went.
        p.CGTAssetIdx = static_cast<int16_t>(ui::RecordPager::NeighbourOf(n, p.CGTMaxNum));
    }
    p.CGTAssetShown = p.CGTAssetIdx;
    KeepSmallBusinessRemainder(p, remainder);
}

void DeleteCGTAsset(int n) {
    auto& cd = data::CD();
    auto work = db::Database::Open(cd.app.DbPathPersonWork);
    DeleteCGTAsset(cd.person, *work, data::FileOf(data::Kind::Person).listsKey(), n);
}

} // namespace individual
