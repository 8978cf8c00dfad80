#pragma once
// Estate duty and executor's fees of an estate: the estate-duty column less the accrual,
// the abatement and two tiers of duty; the executor's column less the accrual at the fee
// rate. The settings are the practice's (settings database, table EstateDutyEst).

#include "platform/report/PrintDatabase.h"

namespace calculators {

struct EstateSettings {
    double EstateDutyRebate = 0, RateofTax = 0, ExecFeesRate = 0, RateofTax2 = 0, SndBracket = 0;
    bool operator==(const EstateSettings&) const = default;
};

struct EstateAmounts {
    double PropEstate = 0, PolInvEstate = 0, OtherEstate = 0, LessAccEstate = 0;
    double PropExecutor = 0, PolInvExecutor = 0, OtherExecutor = 0, LessAccExecutor = 0;
};

struct EstateResult {
    double TotalEstate = 0, DutEstate = 0, EstateDuty = 0;        // duty unrounded
    double TotalExecutor = 0, DutExecutor = 0, ExecutorsFees = 0; // fees unrounded
    double EstateDutyShown = 0, ExecutorsFeesShown = 0;           // whole rand, half to even
};

EstateResult EstateDutyCalc(const EstateAmounts& a, const EstateSettings& s);

report::Fields EstateDutyFields(const QString& name, const EstateAmounts& a, const EstateResult& r);

// The settings row of SETTINGS.Mdb (db::Error when the database, table or row is missing).
EstateSettings ReadEstateSettings(const QString& settingsPath);
void WriteEstateSettings(const QString& settingsPath, const EstateSettings& s);

} // namespace calculators
