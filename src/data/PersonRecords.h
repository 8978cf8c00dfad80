#pragma once
// Repeating records of an individual: employees' tax certificates (IRP5/IT3), vehicles of
// the travel-allowance claim and the lump-sum history by tax year. Each is a plain record;
// the person holds them in vectors (certificates, vehicles) or one slot per tax year.

#include <QString>

#include <array>
#include <cstdint>

namespace data {

// One employees' tax certificate: 13 income lines and 7 deduction and contribution lines,
// each a SARS source code (0 = empty line) with its amount.
struct TaxCertificate {
    static constexpr int IncomeLines = 13;
    static constexpr int DeductionLines = 7;

    // Line k (1..13) is element k-1.
    std::array<double, IncomeLines> CertIncomeRec{};
    std::array<int16_t, IncomeLines> CertIncomeRecCode{};
    // Line k (1..7) is element k-1.
    std::array<double, DeductionLines> CertDedContr{};
    std::array<int16_t, DeductionLines> CertDedContrCode{};

    // Gross employment income of this certificate, rebuilt by the certificate totals (never
    // stored: the stores neither read nor write the table's MCode3699 column).
    double CertMCode3699 = 0;
};

// One vehicle of the travel-allowance claim: the 26 columns of its CARALL row, edited on
// the deductions screen. The initialisers are a new vehicle's: the whole 2026 year of
// assessment, no acquisition or sale date, fuel and maintenance included, no records kept.
struct Vehicle {
    static constexpr double NoDate = -693959; // a date edit shows this serial blank

    int16_t ta102 = 0;      // 1 = cost records kept (actual costs), 0 = deemed costs, 2 = no choice
    double ta103 = 0;       // value of the vehicle
    double ta104 = 0;       // travel allowance received (0 = none recorded)
    double ta105 = 0;       // closing odometer reading, km
    double ta106 = 0;       // opening odometer reading, km
    double ta107 = 0;       // business kilometres entered (0 or less = not given)
    double ta108 = 0;       // fuel and oil
    double ta109 = 0;       // repairs and maintenance
    double ta110 = 0;       // insurance and licence
    double ta111 = 0;       // other costs
    double ta112 = 0;       // wear and tear
    double ta113 = 0;       // lease payments
    double ta114 = 0;       // days of the claim period (end - start + 1), set by CarCalc
    int16_t Car1FC = 1;     // non-zero: fuel cost included in the claim
    int16_t Car1MC = 1;     // non-zero: maintenance cost included in the claim
    double TASD1 = 45717;   // first day of the claim period (1 March 2025)
    double TAED1 = 46081;   // last day of the claim period (28 February 2026)
    QString RegNumberCar1;  // registration number
    QString MakeModelCar1;  // make
    QString Model;
    QString YearManfact;    // year of manufacture, free text (10 characters stored)
    double DateAcquiredCar1 = NoDate;
    double CostPriceCar1 = 0;
    double SellingPriceCar1 = 0;
    double SoldCar1 = NoDate;
    double ValYearStartCar1 = 0;
};

// What the travel claim computation leaves for one vehicle (never stored).
struct VehicleResult {
    double CarBusKm = 0, CarPrivateKm = 0, CarTotalKm = 0;
    double CarActualCosts = 0, CarPrivateUse = 0; // actual-cost method
    double CarTADeduction = 0;                    // the claim after the cap at the allowance
    double CarFixedCost = 0;                      // deemed-cost method: rand a year
    double CarFixedCostPerKm = 0, CarFuelCostPerKm = 0, CarMaintCostPerKm = 0; // cents per km
    double CarRatePerKm = 0;                      // cents per km, one decimal
};

// Lump sums of one tax year Y (1 March Y-1 to the end of February Y), one amount per column
// of the lump-sum screen. Stored under the column name followed by the year
// (RRExGrtCTY02042026, RetrenchmentLumps2026, RetireDeathAfter2026).
struct LumpSumYear {
    double RRExGrtCTY0204 = 0;    // "Resignation": withdrawal benefits
    double RetrenchmentLumps = 0; // "Retrenchment": severance benefits
    double RetireDeathAfter = 0;  // "Retirement or Death": retirement and death benefits
};

} // namespace data
