#pragma once
// Values of the open trust, under the names the screens and stores use, with the
// defaults of a new file as initialisers.
//
// Which file of the master the trust is (its number, stored or new) is its session's:
// data::FileOf(Kind::Trust) (ClientFile.h). Its off-line save flag (TrustTempSave) and the
// open flags of its calculators live in data::AppState beside the other program flags.

#include "platform/vb/vb.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace data {

// One trustee or beneficiary (a row of TandBenDetails).
struct TrustBeneficiary {
    QString TrustBenName;
    // Role ticks: trustee, beneficiary, representative (1 ticked).
    int16_t TrustBenRep1 = 0, TrustBenRep2 = 0, TrustBenRep3 = 0;
    QString TBAddress1, TBAddress2, TBAddress3, TBAddress4;
    QString TBTelWork, TBTelHome, CellNo, TaxRefNo, TBIDNumSelf;
    double TBDOB = vb::EmptyDate; // date of birth
    // 1 resident, 0 not: a capital gain vested in a beneficiary who is not resident stays
    // in the trust's aggregate (Eighth Schedule par 80(2) applies to residents only).
    int16_t TBResident = 1;
    // Income distributed to or vested in the beneficiary.
    double IntForDiv = 0, OtherTInc = 0, ExInc = 0, CGTIncome = 0;
};

// One capital-gains asset of the trust (a row of TrustCGTDetails).
struct TrustCGTAsset {
    QString TCGTAsset; // "UT", "PR", "SB" or "OA"
    QString TAssetDesc;
    double TSize = 0;
    double TDateAquired = vb::EmptyDate, TDateSale = vb::EmptyDate;
    double TOrigPurPrice = 0, TAcquiCost = 0, TAppVal = 0, TDeemVal = 0;
    double TImproveMadeBefore = 0, TImproveMade = 0, TSaleCost = 0;
    double TLessCGPortCGC = 0, TSellPrice = 0, TCapGain = 0, TCapGainUser = 0;
    // The share (per cent) of the period of ownership the residence was the beneficiary's
    // primary residence (par 47 of the Eighth Schedule); a row stored without it reads 100.
    double TResOccPerc = 100;
};

// One rental property of the trust (a row of TrustPropRentDetails).
struct TrustRentalProperty {
    QString TAddress;
    double TDateStart = vb::EmptyDate, TDateEnd = vb::EmptyDate;
    double TBondBalance = 0, TRentIncome = 0, TIntOnBond = 0, TRates = 0, TInsurance = 0;
    double TMaintenance = 0, TTotRentExp1 = 0, TDBNetRentInc = 0;
    QString TCOPSplit;
};

struct Trust {
    // ---------------------------------------------------------------- keys
    double TrustSelKey = 0; // number chosen in the trust list (kept by the reset)
    QString AssLiabCaller;  // "Trust" when the trust opened the assets window (kept)
    double TrustDateLastSaved = vb::EmptyDate;

    // ---------------------------------------------------------------- state of the open trust
    QString TrustLastUserName;

    // ---------------------------------------------------------------- trustees and beneficiaries
    std::vector<TrustBeneficiary> Beneficiaries;
    int16_t TBMaxNum() const { return static_cast<int16_t>(Beneficiaries.size()); }
    int16_t TBIdx = 0, TBShown = 0;
    int16_t TrusteeBenefOpen = 0;
    // Totals distributed.
    double TotIntForDiv = 0, TotOtherTInc = 0, TotExInc = 0, TotCGTIncome = 0;

    // ---------------------------------------------------------------- assets and liabilities
    std::array<double, 15> TASS{}; // TASS0 to TASS14
    std::array<double, 5> TLIAB{}; // TLIAB0 to TLIAB4

    // ---------------------------------------------------------------- trust details
    QString TrustName;
    QString TDRAddress1 = QStringLiteral("The Trustee"); // first line of the residential address
    QString TDRAddress2, TDRAddress3, TDRAddress4;
    QString TDPAddress1, TDPAddress2, TDPAddress3, TDPAddress4;
    QString TrustRegNo;
    double TrustRegDate = vb::EmptyDate;
    QString TrustTaxNo;
    QString TrustIntTest = QStringLiteral("Intervivos"); // "Intervivos" or "Testamentary"
    QString TrustPAYE, TrustVAT, TrustRSC;
    double TrustExtenDate = vb::EmptyDate;
    double TrustAssSub = vb::EmptyDate; // assessment submitted
    double TrustAssRet = vb::EmptyDate; // assessment returned
    QString TrustLabBrokNo, TrustTaxOffice;
    // "Current", "Savings" or "Transmission"; empty until the account type is chosen, so
    // no printout names a type nobody chose.
    QString TrustBankAcc;
    QString TrustBankName, TrustBranchNumber, TrustAccHolder, TrustAccNo;
    QString TrustNote;
    QString TrustsSARSOffice;

    // ---------------------------------------------------------------- income and expenditure
    double CapExmInc = 0, IncFromPrevYear = 0, TRemuneration = 0, TAnnuities = 0;
    double TInterest = 0, TForeignInc = 0, TRentalInc = 0, CGLossPrevYear = 0;
    double TrustCapGain = 0, LessCGPort = 0, OtherTaxinc = 0, TExpenditure = 0;
    double TPAYE = 0, TaxCreditForProv = 0, TDonations = 0, ForeignTaxCredits = 0;
    // The foreign dividends (4216) within TForeignInc: of what the trust keeps 25/45 is
    // exempt (s10B(3), a person other than a company).
    double TForeignDiv = 0;
    double ForeignTaxCreditsBF = 0; // foreign taxes beyond earlier years' limits, brought forward (s6quat(1B)(b))
    double TrustNetCapGain = 0;
    double CGLossNextYear = 0; // capital loss carried to the next year
    // 1 = the amount is the total of its itemised lines.
    int16_t ItemiseCapExm = 0, ItemiseRemun = 0, ItemiseAnnuit = 0, ItemiseInt = 0;
    int16_t ItemiseRentalInc = 0, ItemiseCapGain = 0, ItemiseOTInc = 0, ItemiseExpen = 0;
    int16_t ItemisePAYE = 0, ItemiseTaxCred = 0, ItemiseDonation = 0;

    // Results of the trust computation.
    double TrustTotTaxInc = 0, TrustRetainedInc = 0, TrustTaxAt45 = 0;
    double TrustForTaxCredit = 0, TrustForCreditCase = 0, TrustTaxDue = 0;
    double TrustForTaxCreditCF = 0; // the foreign taxes beyond the limit, carried forward

    // ---------------------------------------------------------------- capital gains
    std::vector<TrustCGTAsset> CGTAssets;
    int16_t TCGTMaxNum() const { return static_cast<int16_t>(CGTAssets.size()); }
    int16_t TCGTItemiseAsset = 0, TCGTAssetIdx = 0, TCGTAssetShown = 0;
    int16_t TInclCGTItemised = 0, TInclCGTDetails = 0;
    double TotTCapGain = 0; // the gains of assets 1..TCGTMaxNum as last computed (not stored)
    // Itemise flags: asset (or property) 0 to 500 by flag 0 to 1.
    using ItemiseFlagTable = std::array<std::array<int16_t, 2>, 501>;
    ItemiseFlagTable TItemiseAcqCost{}, TItemiseImproveMade{}, TItemiseImproveMadeBefore{}, TItemiseSaleCost{};

    // ---------------------------------------------------------------- rental properties
    std::vector<TrustRentalProperty> Properties;
    int16_t TMaxNum() const { return static_cast<int16_t>(Properties.size()); }
    int16_t TPropItemiseNum = 0, TPropIdx = 0, TPropShown = 0;
    int16_t TInclPRIItemised = 0, TInclPRIDetails = 0;
    ItemiseFlagTable TItemiseProp{};

    // ---------------------------------------------------------------- provisional tax
    double ProvTaxPaidTrusts1 = 0, ProvTaxPaidTrusts2 = 0, ProvTaxPaidTrusts3 = 0;
    double PE1ShowTrusts = 0, PE2ShowTrusts = 0, PE3ShowTrusts = 0;

    // ---------------------------------------------------------------- admin-manager register
    // Ticks are -1 ticked, 0 not; texts say what the return waits for and the like.
    double IRP6ReceivedTrusts1Date = vb::EmptyDate, IRP6ReceivedTrusts2Date = vb::EmptyDate;
    int16_t IRP6ReceivedTrustsCHK1 = 0, IRP6ReceivedTrustsCHK2 = 0;
    double IRP6TrustsSubmitted1Date = vb::EmptyDate, IRP6TrustsSubmitted2Date = vb::EmptyDate;
    double IRP6TrustsSubmitted3Date = vb::EmptyDate;
    int16_t IRP6TrustsSubmittedCHK1 = 0, IRP6TrustsSubmittedCHK2 = 0, IRP6TrustsSubmittedCHK3 = 0;
    double IT12TrustsReceivedDate = vb::EmptyDate;
    int16_t IT12TrustsReceivedCHK1 = 0;
    double IT12TrustsSubmittedDate = vb::EmptyDate;
    int16_t IT12TrustsSubmittedCHK1 = 0;
    double IT12TrustsRecAckDate = vb::EmptyDate;
    int16_t IT12TrustsRecAckCHK1 = 0;
    QString IT12TrustsWaiting;
    int16_t IT12trustsExtensionAppliedCHK1 = 0, IT12TrustsExtensionGrantedCHK1 = 0;
    double AssExtTrustsAppliedDate = vb::EmptyDate, AssExtTrustsGrantedDate = vb::EmptyDate;
    QString AssesExtTrustsReason;
    double AssBackTrustsFromSARSDate = vb::EmptyDate;
    int16_t AssBackTrustsFromSARSCHK1 = 0;
    double RefundTrustsPayRecDate = vb::EmptyDate;
    int16_t RefundTrustsPayRecCHK1 = 0;
    double RefundTrustsPayRec = 0; // refund received, rand
    double ObjectTrustsLodgedDate = vb::EmptyDate;
    int16_t ObjectTrustsLodgedCHK1 = 0;
    QString ObjectTrustsLodged;
    double RecObjectTrustsLodgedDate = vb::EmptyDate;
    int16_t RecObjectTrustsLodgedCHK1 = 0;
    QString ServTrustsReqNo, RecObjectTrustsLodged;
    double ObjectTrustsResolvedDate = vb::EmptyDate;
    int16_t ObjectTrustsResolvedCHK1 = 0;
    QString ObjectTrustsResolved;
    double TrustsFinsSignedDate = vb::EmptyDate;
    int16_t TrustsFinsSignedCHK1 = 0;
    QString TrustsFinsSigned; // why the financial statements are not signed
    QString KAMTrustsNote;
};

} // namespace data
