#include "engine/Reset.h"

#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "engine/WindowSide.h"

#include <utility>

namespace engine {

void ResetPersonGlobals() {
    // Close first: an input window writes its fields into the person and recalculates as it
    // closes, and none of that may outlive the reset.
    Windows().CloseWindowsOfTheReset();

    auto& cd = data::CD();
    const data::Person old = std::move(cd.person);
    cd.person = data::Person{};
    data::Person& p = cd.person;
    p.SelectedDclno = old.SelectedDclno;
    p.PersonFromKamSearch = old.PersonFromKamSearch;
    p.ItemiseCaller = old.ItemiseCaller;
    p.ControlNum = old.ControlNum;
    // The car comparison belongs to no client: its figures outlive the person, only the
    // two cost options start ticked again.
    p.CmpPresentIncome = old.CmpPresentIncome;
    p.CmpPresentTax = old.CmpPresentTax;
    p.CmpCarValue = old.CmpCarValue;
    p.CmpCarBenefit = old.CmpCarBenefit;
    p.CmpRecKept = old.CmpRecKept;
    p.CmpVehicleValue = old.CmpVehicleValue;
    p.CmpAllowReceived = old.CmpAllowReceived;
    p.CmpCloseKm = old.CmpCloseKm;
    p.CmpOpenKm = old.CmpOpenKm;
    p.CmpBusKm = old.CmpBusKm;
    p.CmpFuelOil = old.CmpFuelOil;
    p.CmpRepairMaint = old.CmpRepairMaint;
    p.CmpInsLicence = old.CmpInsLicence;
    p.CmpOtherExp = old.CmpOtherExp;
    p.CmpWearTear = old.CmpWearTear;
    p.CmpLeasePay = old.CmpLeasePay;

    cd.app.ItemiseWindowOpen = 0;
    cd.app.CGTCalcOpen = 0;

    CalcAssessment();
}

void ResetTrustGlobals() {
    auto& cd = data::CD();
    data::Trust fresh;
    fresh.TrustSelKey = cd.trust.TrustSelKey;
    fresh.AssLiabCaller = cd.trust.AssLiabCaller;
    cd.trust = std::move(fresh);

    cd.app.CGTCalcTrustOpen = 0;
    cd.app.PRICalcTrustOpen = 0;
}

void ResetCompanyGlobals() {
    auto& cd = data::CD();
    data::Company fresh;
    fresh.CompanySelKey = cd.company.CompanySelKey;
    cd.company = std::move(fresh);
}

} // namespace engine
