#include "admin/kam_capture.h"

#include "company/company_tax.h"
#include "data/ClientData.h"

namespace admin {

namespace {

const CaptureEntryNames kEntryNames[kCaptureEntries] = {
    {"chkIRP6Received(0)", "1st P", "dtIRP6Received(0)"},
    {"chkIRP6Received(1)", "2nd P", "dtIRP6Received(1)"},
    {"chkIRP6Submitted(0)", "1st P", "dtIRP6Submitted(0)"},
    {"chkIRP6Submitted(1)", "2nd P", "dtIRP6Submitted(1)"},
    {"chkIRP6Submitted(2)", "3rd P", "dtIRP6Submitted(2)"},
    {"chk%1Received", "%2 Received", "dt%1Received"},
    {"chk%1Submitted", "%2 Submitted", "dt%1Submitted"},
    {"chk%1RecAck", "Receipt acknowledged", "dt%1RecAck"},
    {"chk%1ExtensionApplied", "Supporting documents submitted :", "dtAssExtApplied"},
    {"chk%1ExtensionGranted", "Extension granted until :", "dtAssExtGranted"},
    {"chkAssBackFromSARS", "Assessment received back from SARS", "dtAssBackFromSARS"},
    {"chkRefundPayRec", "Refund payment received", "dtRefundPayRec"},
    {"chkObjectLodged", "Objection lodged", "dtObjectLodged"},
    {"chkRecObjectLodged", "Receipt of objection lodged", "dtRecObjectLodged"},
    {"chkObjectResolved", "Objection resolved", "dtObjectResolved"},
    {"chkFinsSigned", "Financials signed", "dtFinsSigned"},
};

// The texts are as long as their columns: Text 180, the service request number Text 20,
// the note a Memo.
const CaptureTextNames kTextNames[kCaptureTexts] = {
    {"txt%1Waiting", "(if not submitted) waiting for :", 180},
    {"txtAssesExtReason", "Docs :", 180},
    {"txtObjectLodged", "Reason :", 180},
    {"txtServReqNo", "Service Request No.", 20},
    {"txtRecObjectLodged", "Contact/notes :", 180},
    {"txtObjectResolved", "Comments :", 180},
    {"txtFinsSigned", "(if not, why?)", 180},
    {"txtKAMNote", "General Notes :", 0},
};

// "T Dlamini (file 12)": the card says whose register it is; a client not yet saved (0,
// or 999999 when restored from an off-line save made before it had one) has no file
// number to show.
QString owner(const QString& name, double number) {
    const QString n = name.trimmed();
    const bool numbered = number > 0 && number != 999999;
    return numbered ? QStringLiteral("%1 (file %2)").arg(n, QString::number(number, 'f', 0)) : n;
}

CaptureRegister personRegister() {
    data::Person& p = data::CD().person;
    CaptureRegister r;
    r.flags = {&p.IRP6ReceivedCHK1,         &p.IRP6ReceivedCHK2,         &p.IRP6SubmittedCHK1,   &p.IRP6SubmittedCHK2,
               &p.IRP6SubmittedCHK3,        &p.IT12ReceivedCHK1,         &p.IT12SubmittedCHK1,   &p.IT12RecAckCHK1,
               &p.IT12ExtensionAppliedCHK1, &p.IT12ExtensionGrantedCHK1, &p.AssBackFromSARSCHK1, &p.RefundPayRecCHK1,
               &p.ObjectLodgedCHK1,         &p.RecObjectLodgedCHK1,      &p.ObjectResolvedCHK1,  nullptr};
    r.dates = {&p.IRP6Received1Date,  &p.IRP6Received2Date,   &p.IRP6Submitted1Date,  &p.IRP6Submitted2Date,
               &p.IRP6Submitted3Date, &p.IT12ReceivedDate,    &p.IT12SubmittedDate,   &p.IT12RecAckDate,
               &p.AssExtAppliedDate,  &p.AssExtGrantedDate,   &p.AssBackFromSARSDate, &p.RefundPayRecDate,
               &p.ObjectLodgedDate,   &p.RecObjectLodgedDate, &p.ObjectResolvedDate,  nullptr};
    r.texts = {&p.IT12Waiting,     &p.AssesExtReason, &p.ObjectLodged, &p.ServReqNo,
               &p.RecObjectLodged, &p.ObjectResolved, nullptr,         &p.KAMNote};
    r.refund = &p.RefundPayRec;
    r.name = p.Surname;
    r.owner = owner(p.pers2.trimmed() + QLatin1Char(' ') + p.Surname.trimmed(), data::FileOf(data::Kind::Person).number);
    return r;
}

CaptureRegister trustRegister() {
    data::Trust& t = data::CD().trust;
    CaptureRegister r;
    r.flags = {&t.IRP6ReceivedTrustsCHK1,         &t.IRP6ReceivedTrustsCHK2,
               &t.IRP6TrustsSubmittedCHK1,        &t.IRP6TrustsSubmittedCHK2,
               &t.IRP6TrustsSubmittedCHK3,        &t.IT12TrustsReceivedCHK1,
               &t.IT12TrustsSubmittedCHK1,        &t.IT12TrustsRecAckCHK1,
               &t.IT12trustsExtensionAppliedCHK1, &t.IT12TrustsExtensionGrantedCHK1,
               &t.AssBackTrustsFromSARSCHK1,      &t.RefundTrustsPayRecCHK1,
               &t.ObjectTrustsLodgedCHK1,         &t.RecObjectTrustsLodgedCHK1,
               &t.ObjectTrustsResolvedCHK1,       &t.TrustsFinsSignedCHK1};
    r.dates = {&t.IRP6ReceivedTrusts1Date,  &t.IRP6ReceivedTrusts2Date,   &t.IRP6TrustsSubmitted1Date,
               &t.IRP6TrustsSubmitted2Date, &t.IRP6TrustsSubmitted3Date,  &t.IT12TrustsReceivedDate,
               &t.IT12TrustsSubmittedDate,  &t.IT12TrustsRecAckDate,      &t.AssExtTrustsAppliedDate,
               &t.AssExtTrustsGrantedDate,  &t.AssBackTrustsFromSARSDate, &t.RefundTrustsPayRecDate,
               &t.ObjectTrustsLodgedDate,   &t.RecObjectTrustsLodgedDate, &t.ObjectTrustsResolvedDate,
               &t.TrustsFinsSignedDate};
    r.texts = {&t.IT12TrustsWaiting,     &t.AssesExtTrustsReason, &t.ObjectTrustsLodged, &t.ServTrustsReqNo,
               &t.RecObjectTrustsLodged, &t.ObjectTrustsResolved, &t.TrustsFinsSigned,   &t.KAMTrustsNote};
    r.refund = &t.RefundTrustsPayRec;
    r.name = t.TrustName;
    r.owner = owner(t.TrustName, data::FileOf(data::Kind::Trust).number);
    return r;
}

CaptureRegister companyRegister() {
    data::Company& c = data::CD().company;
    CaptureRegister r;
    r.flags = {&c.IRP6ReceivedCompanyCHK1,         &c.IRP6ReceivedCompanyCHK2,
               &c.IRP6CompanySubmittedCHK1,        &c.IRP6CompanySubmittedCHK2,
               &c.IRP6CompanySubmittedCHK3,        &c.IT14CompanyReceivedCHK1,
               &c.IT14CompanySubmittedCHK1,        &c.IT14CompanyRecAckCHK1,
               &c.IT14CompanyExtensionAppliedCHK1, &c.IT14CompanyExtensionGrantedCHK1,
               &c.AssBackCompanyFromSARSCHK1,      &c.RefundCompanyPayRecCHK1,
               &c.ObjectCompanyLodgedCHK1,         &c.RecObjectCompanyLodgedCHK1,
               &c.ObjectCompanyResolvedCHK1,       &c.CompanyFinsSignedCHK1};
    r.dates = {&c.IRP6ReceivedCompany1Date,  &c.IRP6ReceivedCompany2Date,   &c.IRP6CompanySubmitted1Date,
               &c.IRP6CompanySubmitted2Date, &c.IRP6CompanySubmitted3Date,  &c.IT14CompanyReceivedDate,
               &c.IT14CompanySubmittedDate,  &c.IT14CompanyRecAckDate,      &c.AssExtCompanyAppliedDate,
               &c.AssExtCompanyGrantedDate,  &c.AssBackCompanyFromSARSDate, &c.RefundCompanyPayRecDate,
               &c.ObjectCompanyLodgedDate,   &c.RecObjectCompanyLodgedDate, &c.ObjectCompanyResolvedDate,
               &c.CompanyFinsSignedDate};
    r.texts = {&c.IT14CompanyWaiting,     &c.AssesExtCompanyReason, &c.ObjectCompanyLodged, &c.ServCompanyReqNo,
               &c.RecObjectCompanyLodged, &c.ObjectCompanyResolved, &c.CompanyFinsSigned,   &c.KAMCompanyNote};
    r.refund = &c.RefundCompanyPayRec;
    r.name = c.CompanyRegName;
    r.owner = owner(c.CompanyRegName, data::FileOf(data::Kind::Company).number);
    r.noThirdPayment = company::MicroBusiness(c);
    return r;
}

} // namespace

const CaptureCardKind& PersonalCaptureCard() {
    static const CaptureCardKind k{"frmKAMPersonalCapture",
                                   "Kelvor Admin Manager (Personal/Provisional):- Capture",
                                   "IRP(6)/IT12 Received/Submitted",
                                   "IT12",
                                   "IT12",
                                   false,
                                   false,
                                   6225,
                                   5565,
                                   5760,
                                   personRegister,
                                   true};
    return k;
}

const CaptureCardKind& TrustsCaptureCard() {
    static const CaptureCardKind k{"frmKAMTrustsCapture",
                                   "Kelvor Admin Manager (Trusts):- Capture",
                                   " IRP(6)/IT12TR Received/Submitted",
                                   "IT12TR",
                                   "IT12",
                                   true,
                                   true,
                                   6495,
                                   5865,
                                   6050,
                                   trustRegister,
                                   true};
    return k;
}

const CaptureCardKind& CompanyCaptureCard() {
    static const CaptureCardKind k{"frmKAMCompCapture",
                                   "Kelvor Admin Manager (Company):- Capture",
                                   "IRP(6)/IT14 Received/Submitted",
                                   "IT14",
                                   "IT14",
                                   true,
                                   false,
                                   6495,
                                   5865,
                                   6050,
                                   companyRegister};
    return k;
}

const char* const kExtensionAppliedLabel = "Assessment extension applied for :";

const CaptureEntryNames& EntryNames(CaptureEntry e) { return kEntryNames[e]; }
const CaptureTextNames& TextNames(CaptureText t) { return kTextNames[t]; }

int EntryCount(const CaptureCardKind& kind) { return kind.financialsSigned ? kCaptureEntries : FinancialsSigned; }

StoredTick ShownTick(const CaptureCardKind& kind, CaptureEntry e, int16_t flag) {
    if (e == FinancialsSigned && kind.financialsOnlyZeroOrMinusOne) {
        if (flag == 0) return StoredTick::Unticked;
        if (flag == -1) return StoredTick::Ticked;
        return StoredTick::LeftAsShown;
    }
    return flag != 0 ? StoredTick::Ticked : StoredTick::Unticked;
}

} // namespace admin
