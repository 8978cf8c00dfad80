#pragma once
// Values of the open company, under the names the screens and stores use, with the
// defaults of a new file as initialisers.
//
// Which file of the master the company is (its number, stored or new) is its session's:
// data::FileOf(Kind::Company) (ClientFile.h). Its off-line save flag (CompanyTempSave)
// lives in data::AppState beside the other program flags.

#include "platform/vb/vb.h"

#include <QString>
#include <array>
#include <cstdint>

namespace data {

// One of the ten members (directors) on the details screen: CompMemberNameN,
// CompMemberIDN and CompMemberTaxNumN are Members[N].
struct CompanyMember {
    QString CompMemberName;
    QString CompMemberID;
    QString CompMemberTaxNum;
};

struct Company {
    // ---------------------------------------------------------------- keys
    double CompanySelKey = 0; // number chosen in the company list (kept by the reset)

    // ---------------------------------------------------------------- state of the open company
    QString CompanyLastUserName;
    double CompanyDateLastSaved = vb::EmptyDate;

    // ---------------------------------------------------------------- company details
    QString TypeOfCompany = QStringLiteral("Basic type of company"); // chooses the tax computation
    QString CompanyRegName, CompTradeName;
    QString CompPostAdd1, CompPostAdd2, CompPostAdd3, CompPostAdd4;
    QString CompRegAdd1, CompRegAdd2, CompRegAdd3, CompRegAdd4;
    QString CompPhysAdd1, CompPhysAdd2, CompPhysAdd3, CompPhysAdd4;
    QString CompTel, CompFax, CompEmail;
    QString CompanyRegNo, CompanyPAYE, CompanyUIFNo, CompanySDLNo, CompanyVATNo;
    QString CompWorkmansComp, CompOtherRefNo, CompanySARSOffice;
    QString CompanyBankAccHolder, CompanyBankAccType, CompanyBankName, CompBranchNumber, CompBankAccNo;
    std::array<CompanyMember, 10> Members{};
    // Which member (0 to 9) is ticked in the "P.O.?" column; 10 = none.
    int16_t POYN = 10;
    QString CompanyDetailsNotes;
    double vdtCompFinYearEndDate = vb::EmptyDate; // end of the financial year

    // ---------------------------------------------------------------- financial review
    double CompNetIncome = 0;   // net income per the financial statements
    double CompAdjustments = 0; // total of the tax adjustments
    double CompanyAssTaxesPaid = 0;
    int16_t ItemiseAdjustments = 0; // 1 when the adjustments come from the itemisation grid
    double CompAsseLossBF = 0;      // assessed loss brought forward
    // Capital gains (Eighth Schedule): the gains less the losses of the year, typed or the
    // total of the itemisation grid (ItemiseCapGains 1), and the assessed capital loss
    // brought forward (0 or negative).
    double CompCapGains = 0;
    int16_t ItemiseCapGains = 0;
    double CompCapLossBF = 0;
    // Foreign tax (s6quat): the foreign taxable income included in the income above, and
    // the foreign taxes proved payable on it.
    double CompForeignIncome = 0, CompForeignTax = 0;
    // The foreign taxes beyond earlier years' limits, brought forward (s6quat(1B)(b)).
    double CompForeignTaxBF = 0;
    // A micro business (Sixth Schedule): the receipts of a capital nature from disposing of
    // immovable property or other assets used mainly for its business (par 6(a)), half of
    // which its taxable turnover includes. CompNetIncome is then its turnover without them,
    // the qualifying turnover that the R1 000 000 of par 2(1) measures.
    double CompCapitalReceipts = 0;
    // Results of the company computation (company/company_tax.h), never saved: the taxable
    // income after the loss set off, the normal tax, the loss set off this year (0 or
    // negative) and the balance of assessed loss carried forward (0 or negative).
    double CompTaxableIncome = 0, CompTaxOnIncome = 0;
    double CompAsseLossSetOff = 0, CompAsseLossCF = 0;
    // The taxable capital gain included (80%), the assessed capital loss carried forward
    // (0 or negative) and the s6quat credit allowed against the normal tax.
    double CompTaxableCapGain = 0, CompCapLossCF = 0, CompForTaxCredit = 0;
    double CompForTaxCreditCF = 0; // the foreign taxes beyond the limit, carried forward

    // ---------------------------------------------------------------- provisional tax
    double CompanyProvTaxPaid1 = 0, CompanyProvTaxPaid2 = 0, CompanyProvTaxPaid3 = 0;
    double PE1CompanyProvTaxCalced = 0, PE2CompanyProvTaxCalced = 0, PE3CompanyProvTaxCalced = 0;

    // ---------------------------------------------------------------- admin-manager register
    // Ticks are -1 ticked, 0 not.
    double IRP6CompanySubmitted1Date = vb::EmptyDate, IRP6CompanySubmitted2Date = vb::EmptyDate;
    double IRP6CompanySubmitted3Date = vb::EmptyDate;
    int16_t IRP6CompanySubmittedCHK1 = 0, IRP6CompanySubmittedCHK2 = 0, IRP6CompanySubmittedCHK3 = 0;
    double IRP6ReceivedCompany1Date = vb::EmptyDate, IRP6ReceivedCompany2Date = vb::EmptyDate;
    int16_t IRP6ReceivedCompanyCHK1 = 0, IRP6ReceivedCompanyCHK2 = 0;
    double IT14CompanyReceivedDate = vb::EmptyDate;
    int16_t IT14CompanyReceivedCHK1 = 0;
    double IT14CompanySubmittedDate = vb::EmptyDate;
    int16_t IT14CompanySubmittedCHK1 = 0;
    double IT14CompanyRecAckDate = vb::EmptyDate;
    int16_t IT14CompanyRecAckCHK1 = 0;
    int16_t IT14CompanyExtensionAppliedCHK1 = 0, IT14CompanyExtensionGrantedCHK1 = 0;
    QString IT14CompanyWaiting;
    double AssExtCompanyAppliedDate = vb::EmptyDate, AssExtCompanyGrantedDate = vb::EmptyDate;
    QString AssesExtCompanyReason;
    double AssBackCompanyFromSARSDate = vb::EmptyDate;
    int16_t AssBackCompanyFromSARSCHK1 = 0;
    double RefundCompanyPayRecDate = vb::EmptyDate;
    int16_t RefundCompanyPayRecCHK1 = 0;
    double RefundCompanyPayRec = 0; // refund received, rand
    double ObjectCompanyLodgedDate = vb::EmptyDate;
    int16_t ObjectCompanyLodgedCHK1 = 0;
    QString ObjectCompanyLodged;
    double RecObjectCompanyLodgedDate = vb::EmptyDate;
    int16_t RecObjectCompanyLodgedCHK1 = 0;
    QString ServCompanyReqNo, RecObjectCompanyLodged;
    double ObjectCompanyResolvedDate = vb::EmptyDate;
    int16_t ObjectCompanyResolvedCHK1 = 0;
    QString ObjectCompanyResolved;
    double CompanyFinsSignedDate = vb::EmptyDate;
    int16_t CompanyFinsSignedCHK1 = 0;
    QString CompanyFinsSigned; // why the financial statements are not signed
    QString KAMCompanyNote;
};

} // namespace data
