/*
 * Maps columns of a stored company row to members of the in-memory Company through one constant
 * table, so that reading and writing a field follow the same entry. An entry pairs a column name
 * and a kind with a getter, a setter and the member's own text. On the way out StoredCompanyValue
 * takes the getter's value and adjusts dates and booleans to their stored form. On the way in
 * ReadCompanyField checks and converts the stored value before it calls the setter, and reports
 * through ReadStatus whether the member was changed. Nothing here holds state: the Company is the
 * caller's, and the table is never altered.
 */
#include "store/records/company_bindings.h"

#include "data/CompanyData.h"
#include "platform/vb/vb.h"

namespace store {
namespace {

using data::Company;
using K = CompanyKind;

// The lambdas capture nothing and take the Company as an argument, so one constant entry serves
// any instance. The last value is the text of `expr` itself, so it follows the member when that is
// renamed, while the column name is a separate literal that must stay as it is stored.
#define CB_T(col, expr)                                                                                                \
    CompanyBinding {                                                                                                   \
        col, K::Text, [](const Company& c) -> QVariant { return c.expr; },                                             \
            [](Company& c, const QVariant& v) { c.expr = v.toString(); }, #expr                                        \
    }
#define CB_N(col, expr, kind)                                                                                          \
    CompanyBinding {                                                                                                   \
        col, kind, [](const Company& c) -> QVariant { return c.expr; },                                                \
            [](Company& c, const QVariant& v) { c.expr = v.toDouble(); }, #expr                                        \
    }
// The member is widened to int for the QVariant and narrowed to 16 bits on the way back, so a
// stored number has to lie within -32768 to 32767 to come back unchanged.
#define CB_I(col, expr, kind)                                                                                          \
    CompanyBinding {                                                                                                   \
        col, kind, [](const Company& c) -> QVariant { return static_cast<int>(c.expr); },                              \
            [](Company& c, const QVariant& v) { c.expr = static_cast<int16_t>(v.toInt()); }, #expr                     \
    }
// Expands to ten text entries, one per element of Members, so that array must have at least ten.
// The digit joins the name as adjacent literals: "CompMemberID" with "3" gives the column
// "CompMemberID3", bound to Members[3].CompMemberID. Column suffixes therefore count from 0, like
// the array.
#define CB_MEMBERS(field, name)                                                                                        \
    CB_T(name "0", Members[0].field), CB_T(name "1", Members[1].field), CB_T(name "2", Members[2].field),              \
        CB_T(name "3", Members[3].field), CB_T(name "4", Members[4].field), CB_T(name "5", Members[5].field),          \
        CB_T(name "6", Members[6].field), CB_T(name "7", Members[7].field), CB_T(name "8", Members[8].field),          \
        CB_T(name "9", Members[9].field)

// The kind decides how a value is stored, whatever the column is called: vdtCompFinYearEndDate is
// bound as Number, so it is written just as it stands in memory, without the replacement
// StoredCompanyValue makes for an unset Date. A new column needs its entry here, with the macro
// that fits the member's type.
const CompanyBinding kCompanyDetails[] = {
    CB_T("CompanyRegName", CompanyRegName),
    CB_T("CompTradeName", CompTradeName),
    CB_N("vdtCompFinYearEndDate", vdtCompFinYearEndDate, K::Number),
    CB_T("TypeOfCompany", TypeOfCompany),
    CB_T("CompPostAdd1", CompPostAdd1),
    CB_T("CompPostAdd2", CompPostAdd2),
    CB_T("CompPostAdd3", CompPostAdd3),
    CB_T("CompPostAdd4", CompPostAdd4),
    CB_T("CompRegAdd1", CompRegAdd1),
    CB_T("CompRegAdd2", CompRegAdd2),
    CB_T("CompRegAdd3", CompRegAdd3),
    CB_T("CompRegAdd4", CompRegAdd4),
    CB_T("CompPhysAdd1", CompPhysAdd1),
    CB_T("CompPhysAdd2", CompPhysAdd2),
    CB_T("CompPhysAdd3", CompPhysAdd3),
    CB_T("CompPhysAdd4", CompPhysAdd4),
    CB_T("CompTel", CompTel),
    CB_T("CompFax", CompFax),
    CB_T("CompEmail", CompEmail),
    CB_T("CompanyRegNo", CompanyRegNo),
    CB_T("CompanyPAYE", CompanyPAYE),
    CB_T("CompanyUIFNo", CompanyUIFNo),
    CB_T("CompanySDLNo", CompanySDLNo),
    CB_T("CompanyVATNo", CompanyVATNo),
    CB_T("CompWorkmansComp", CompWorkmansComp),
    CB_T("CompOtherRefNo", CompOtherRefNo),
    CB_T("CompanySARSOffice", CompanySARSOffice),
    CB_T("CompanyBankAccHolder", CompanyBankAccHolder),
    CB_T("CompanyBankAccType", CompanyBankAccType),
    CB_T("CompanyBankName", CompanyBankName),
    CB_T("CompBranchNumber", CompBranchNumber),
    CB_T("CompBankAccNo", CompBankAccNo),
    CB_MEMBERS(CompMemberName, "CompMemberName"),
    CB_MEMBERS(CompMemberID, "CompMemberID"),
    CB_MEMBERS(CompMemberTaxNum, "CompMemberTaxNum"),
    CB_I("POYN", POYN, K::Integer),
    CB_T("CompanyDetailsNotes", CompanyDetailsNotes),
    CB_N("CompNetIncome", CompNetIncome, K::Number),
    CB_N("CompAdjustments", CompAdjustments, K::Number),
    CB_N("CompAsseLossBF", CompAsseLossBF, K::Number),
    CB_N("CompanyAssTaxesPaid", CompanyAssTaxesPaid, K::Number),
    CB_I("ItemiseAdjustments", ItemiseAdjustments, K::Integer),
    CB_N("CompanyProvTaxPaid1", CompanyProvTaxPaid1, K::Number),
    CB_N("CompanyProvTaxPaid2", CompanyProvTaxPaid2, K::Number),
    CB_N("CompanyProvTaxPaid3", CompanyProvTaxPaid3, K::Number),
    CB_N("PE1CompanyProvTaxCalced", PE1CompanyProvTaxCalced, K::Number),
    CB_N("PE2CompanyProvTaxCalced", PE2CompanyProvTaxCalced, K::Number),
    CB_N("PE3CompanyProvTaxCalced", PE3CompanyProvTaxCalced, K::Number),
    CB_N("IRP6CompanySubmitted1Date", IRP6CompanySubmitted1Date, K::Date),
    CB_N("IRP6CompanySubmitted2Date", IRP6CompanySubmitted2Date, K::Date),
    CB_N("IRP6CompanySubmitted3Date", IRP6CompanySubmitted3Date, K::Date),
    CB_I("IRP6CompanySubmittedCHK1", IRP6CompanySubmittedCHK1, K::Boolean),
    CB_I("IRP6CompanySubmittedCHK2", IRP6CompanySubmittedCHK2, K::Boolean),
    CB_I("IRP6CompanySubmittedCHK3", IRP6CompanySubmittedCHK3, K::Boolean),
    CB_N("IRP6ReceivedCompany1Date", IRP6ReceivedCompany1Date, K::Date),
    CB_N("IRP6ReceivedCompany2Date", IRP6ReceivedCompany2Date, K::Date),
    CB_I("IRP6ReceivedCompanyCHK1", IRP6ReceivedCompanyCHK1, K::Boolean),
    CB_I("IRP6ReceivedCompanyCHK2", IRP6ReceivedCompanyCHK2, K::Boolean),
    CB_N("IT14CompanyReceivedDate", IT14CompanyReceivedDate, K::Date),
    CB_I("IT14CompanyReceivedCHK1", IT14CompanyReceivedCHK1, K::Boolean),
    CB_N("IT14CompanySubmittedDate", IT14CompanySubmittedDate, K::Date),
    CB_I("IT14CompanySubmittedCHK1", IT14CompanySubmittedCHK1, K::Boolean),
    CB_N("IT14CompanyRecAckDate", IT14CompanyRecAckDate, K::Date),
    CB_I("IT14CompanyRecAckCHK1", IT14CompanyRecAckCHK1, K::Boolean),
    CB_T("IT14CompanyWaiting", IT14CompanyWaiting),
    CB_I("IT14CompanyExtensionAppliedCHK1", IT14CompanyExtensionAppliedCHK1, K::Boolean),
    CB_I("IT14CompanyExtensionGrantedCHK1", IT14CompanyExtensionGrantedCHK1, K::Boolean),
    CB_N("AssExtCompanyAppliedDate", AssExtCompanyAppliedDate, K::Date),
    CB_N("AssExtCompanyGrantedDate", AssExtCompanyGrantedDate, K::Date),
    CB_T("AssesExtCompanyReason", AssesExtCompanyReason),
    CB_N("AssBackCompanyFromSARSDate", AssBackCompanyFromSARSDate, K::Date),
    CB_I("AssBackCompanyFromSARSCHK1", AssBackCompanyFromSARSCHK1, K::Boolean),
    CB_N("RefundCompanyPayRecDate", RefundCompanyPayRecDate, K::Date),
    CB_I("RefundCompanyPayRecCHK1", RefundCompanyPayRecCHK1, K::Boolean),
    CB_N("RefundCompanyPayRec", RefundCompanyPayRec, K::Number),
    CB_N("ObjectCompanyLodgedDate", ObjectCompanyLodgedDate, K::Date),
    CB_I("ObjectCompanyLodgedCHK1", ObjectCompanyLodgedCHK1, K::Boolean),
    CB_T("ObjectCompanyLodged", ObjectCompanyLodged),
    CB_N("RecObjectCompanyLodgedDate", RecObjectCompanyLodgedDate, K::Date),
    CB_I("RecObjectCompanyLodgedCHK1", RecObjectCompanyLodgedCHK1, K::Boolean),
    CB_T("ServCompanyReqNo", ServCompanyReqNo),
    CB_T("RecObjectCompanyLodged", RecObjectCompanyLodged),
    CB_N("ObjectCompanyResolvedDate", ObjectCompanyResolvedDate, K::Date),
    CB_I("ObjectCompanyResolvedCHK1", ObjectCompanyResolvedCHK1, K::Boolean),
    CB_T("ObjectCompanyResolved", ObjectCompanyResolved),
    CB_N("CompanyFinsSignedDate", CompanyFinsSignedDate, K::Date),
    CB_I("CompanyFinsSignedCHK1", CompanyFinsSignedCHK1, K::Boolean),
    CB_T("CompanyFinsSigned", CompanyFinsSigned),
    CB_T("KAMCompanyNote", KAMCompanyNote),
    CB_N("CompCapGains", CompCapGains, K::Number),
    CB_I("ItemiseCapGains", ItemiseCapGains, K::Integer),
    CB_N("CompCapLossBF", CompCapLossBF, K::Number),
    CB_N("CompForeignIncome", CompForeignIncome, K::Number),
    CB_N("CompForeignTax", CompForeignTax, K::Number),
    CB_N("CompForeignTaxBF", CompForeignTaxBF, K::Number),
    CB_N("CompCapitalReceipts", CompCapitalReceipts, K::Number),
};

// The Qt type a stored value must convert to before the setter of an entry of this kind may take
// it. It has to agree with the setters above: text, double for numbers and dates, int for the
// 16-bit members.
int memberType(CompanyKind k) {
    switch (k) {
    case K::Text: return QMetaType::QString;
    case K::Number:
    case K::Date: return QMetaType::Double;
    case K::Integer:
    case K::Boolean: return QMetaType::Int;
    }
    // Reached only by a value outside the enumerators, as the switch returns for the five kinds it
    // names.
    return QMetaType::QString;
}

} // namespace

// The span views the static table without copying it, so it stays valid while the program runs and
// lists the entries in table order.
std::span<const CompanyBinding> CompanyRowBindings() { return kCompanyDetails; }

QVariant StoredCompanyValue(const CompanyBinding& b, const data::Company& c) {
    const QVariant v = b.get(c);
    switch (b.kind) {
    // An unset date is vb::NoDate in memory but vb::EmptyDate in the row. The exchange is made on
    // writing only; ReadCompanyField hands a stored date on without turning it back.
    case K::Date: return v.toDouble() == vb::NoDate ? QVariant(vb::EmptyDate) : v;
    // Any non-zero member is stored as -1, the True of VB and Access: 1 and -1 both give -1, and 0
    // stays 0.
    case K::Boolean: return v.toInt() != 0 ? -1 : 0;
    default: return v;
    }
}

// The member changes only when Ok is returned; on Missing or Null it keeps what it held, so the
// caller decides what an absent value means. Missing covers both a value that was not supplied and
// one that cannot be converted.
ReadStatus ReadCompanyField(const CompanyBinding& b, data::Company& c, const std::optional<QVariant>& stored) {
    if (!stored) return ReadStatus::Missing;
    // Tested before any conversion, so that a NULL is reported as such and not mistaken for a zero
    // or an empty text.
    if (stored->isNull()) return ReadStatus::Null;
    if (b.kind == K::Boolean) {
        bool ok = false;
        // Read as a double so that a fraction is not rounded away before the test: 0.4 counts as
        // true and sets -1. Text that is not a number fails the conversion and leaves the member
        // alone.
        const double d = stored->toDouble(&ok);
        if (!ok) return ReadStatus::Missing;
        b.set(c, d != 0 ? -1 : 0);
        return ReadStatus::Ok;
    }
    const std::optional<QVariant> v = ConvertStored(*stored, memberType(b.kind));
    if (!v) return ReadStatus::Missing;
    b.set(c, *v);
    return ReadStatus::Ok;
}

} // namespace store
