#include "calculators/estate_duty.h"

#include "platform/db/db.h"
#include "platform/vb/vb.h"

#include <algorithm>

namespace calculators {

EstateResult EstateDutyCalc(const EstateAmounts& a, const EstateSettings& s) {
    EstateResult r;
    r.TotalEstate = a.PropEstate + a.PolInvEstate + a.OtherEstate;
    r.DutEstate = std::max(0.0, r.TotalEstate - a.LessAccEstate);
    const double afterAbatement = r.DutEstate - s.EstateDutyRebate;
    if (afterAbatement <= s.SndBracket)
        r.EstateDuty = afterAbatement * s.RateofTax / 100;
    else
        r.EstateDuty = s.SndBracket * s.RateofTax / 100 + (afterAbatement - s.SndBracket) * s.RateofTax2 / 100;
    r.EstateDuty = std::max(0.0, r.EstateDuty);
    r.EstateDutyShown = vb::Round(r.EstateDuty, 0);
    r.TotalExecutor = a.PropExecutor + a.PolInvExecutor + a.OtherExecutor;
    r.DutExecutor = std::max(0.0, r.TotalExecutor - a.LessAccExecutor);
    r.ExecutorsFees = s.ExecFeesRate / 100 * r.DutExecutor;
    r.ExecutorsFeesShown = vb::Round(r.ExecutorsFees, 0);
    return r;
}

report::Fields EstateDutyFields(const QString& name, const EstateAmounts& a, const EstateResult& r) {
    return {
        {QStringLiteral("Name"), name},
        {QStringLiteral("PropEstate"), a.PropEstate},
        {QStringLiteral("PolInvEstate"), a.PolInvEstate},
        {QStringLiteral("OtherEstate"), a.OtherEstate},
        {QStringLiteral("TotalEstate"), r.TotalEstate},
        {QStringLiteral("LessAccEstate"), a.LessAccEstate},
        {QStringLiteral("DutEstate"), r.DutEstate},
        {QStringLiteral("EstateDuty"), r.EstateDuty},
        {QStringLiteral("PropExecutor"), a.PropExecutor},
        {QStringLiteral("PolInvExecutor"), a.PolInvExecutor},
        {QStringLiteral("OtherExecutor"), a.OtherExecutor},
        {QStringLiteral("TotalExecutor"), r.TotalExecutor},
        {QStringLiteral("LessAccExecutor"), a.LessAccExecutor},
        {QStringLiteral("DutExecutor"), r.DutExecutor},
        {QStringLiteral("ExecutorsFees"), r.ExecutorsFees},
    };
}

namespace {
double number(const QVariant& v) { return v.isNull() ? 0 : v.toDouble(); }
} // namespace

EstateSettings ReadEstateSettings(const QString& settingsPath) {
    auto database = db::Database::Open(settingsPath);
    db::Recordset rs = database->OpenRecordset(QStringLiteral("EstateDutyEst"));
    if (rs.AtEOF()) throw db::Error(3021, QStringLiteral("The estate-duty settings row is missing."));
    EstateSettings s;
    s.EstateDutyRebate = number(rs.Field(QStringLiteral("EstateDutyRebate")));
    s.RateofTax = number(rs.Field(QStringLiteral("RateofTax")));
    s.ExecFeesRate = number(rs.Field(QStringLiteral("ExecFeesRate")));
    s.RateofTax2 = number(rs.Field(QStringLiteral("RateofTax2")));
    s.SndBracket = number(rs.Field(QStringLiteral("SndBracket")));
    database->Close();
    return s;
}

void WriteEstateSettings(const QString& settingsPath, const EstateSettings& s) {
    auto database = db::Database::Open(settingsPath);
    db::Recordset rs = database->OpenRecordset(QStringLiteral("EstateDutyEst"));
    if (rs.AtEOF()) {
        rs.AddNew();
    } else {
        rs.Edit();
    }
    rs.SetField(QStringLiteral("EstateDutyRebate"), s.EstateDutyRebate);
    rs.SetField(QStringLiteral("RateofTax"), s.RateofTax);
    rs.SetField(QStringLiteral("ExecFeesRate"), s.ExecFeesRate);
    rs.SetField(QStringLiteral("RateofTax2"), s.RateofTax2);
    rs.SetField(QStringLiteral("SndBracket"), s.SndBracket);
    rs.Update();
    database->Close();
}

} // namespace calculators
