/*
 * Closes client windows by object name and keeps, for each kind of client, whether its working
 * lists could be emptied. The unload routines walk fixed name tables through one lookup. The
 * emptying routines run a clear and record its outcome in the kind's ClientSession, from which the
 * refusal text for a save is later drawn. Open calculators are finished through their OK,
 * depending on flags in the shared client data.
 */
#include "app/main/UnloadForms.h"

#include "app/files/ClientSession.h"

#include "data/ClientData.h"
#include "data/worktables/WorkTableRoutines.h"
#include "individual/frmCGTCalcIncome.h"
#include "individual/frmItemise.h"
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "trust/frmCGTCalcTrust.h"
#include "trust/frmPRICalcTrust.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace app {

namespace {

constexpr const char* kPersonForms[] = {
    "frmPersDetails",
    "frmIncome",
    "frmDeduct",
    "frmCompHouse",
    "frmFullAss",
    "frmInvestComp",
    "frmKwikTax",
    "frmLowLoan",
    "frmLumpSum",
    "frmProvTaxPaid",
    "frmProvTax",
    "frmRetrieve",
    "frmSaveFileAs",
    "frmSSumm",
    "frmUnUseDed",
    "frmAnnual",
    "frmMonthly",
    "frmWeekly",
    "frmDaily",
    "frmDelete",
    "frmLOCap",
    "frmLoans",
    "frmInflation",
    "frmAssLiab",
    "frmCarComparison",
    "frmRRRNEW",
    "frmKAMPersonalCapture",
    "frmKAMPersonalSearch",
    "frmKAMTrustsCapture",
    "frmKAMTrustsSearch",
    "frmMTC",
    "frmCompCar",
    "frmRATaxAdv",
    "frmAnnualTrend",
    "frmEstateDutyEst",
    "frmDDLivAnn",
};

constexpr const char* kCompanyForms[] = {
    "frmCompanyDetails",         "frmCompanyIncExp", "frmCompanyProvTaxPaid",
    "frmCompanyProvTaxEstimate", "frmCompanyReport", "frmKAMCompCapture",
};

// frmAssLiab and frmKAMTrustsCapture also stand in the person list, so unloading either kind
// closes them. When all the lists run one after the other, the second lookup of such a name
// normally finds nothing and does nothing.
constexpr const char* kTrustForms[] = {
    "frmTrustDetails", "frmTrusteeBenef", "frmTrustIncExp", "frmTrustReport", "frmAssLiab", "frmKAMTrustsCapture",
};

// The windows the individual's reset closes, in its order.
constexpr const char* kResetClosedForms[] = {
    "frmItemise", // first: its OK writes the itemised totals before their screens close
    "frmProvTax", "frmPersDetails", "frmDeduct", "frmIncome", "frmLumpSum", "frmLowLoan", "frmKwikTax", "frmCompHouse",
};

// Unloads the loaded window of that name, if any. The list of loaded windows is read
// afresh for every name, since a closing handler may unload or create other windows.
void unloadByName(const char* name) {
    const QString wanted = QString::fromLatin1(name);
    for (ui::Form* f : ui::LoadedForms()) {
        if (f->objectName() == wanted) {
            f->Unload(ui::vbFormCode);
            // Leaving at once keeps the loop from stepping on through a list that the unload may
            // have made out of date. One call therefore closes at most one window of the name.
            return;
        }
    }
}

void unloadAll(std::span<const char* const> names) {
    for (const char* n : names) unloadByName(n);
}

QString workPath(data::Kind kind) {
    const auto& a = data::CD().app;
    switch (kind) {
    case data::Kind::Person: return a.DbPathPersonWork;
    case data::Kind::Trust: return a.DbPathTrustWork;
    case data::Kind::Company: return a.DbPathCompanyWork;
    }
    return {};
}

// Runs one clear and turns its outcome into the kind's stored flag and a bool. Only db::Error
// counts as a failed clear; another exception passes to the caller and leaves the flag as it was.
bool clearOrTell(data::Kind kind, void (*clear)()) {
    // A working database that is not there holds no list of anybody.
    if (!QFileInfo::exists(workPath(kind))) return NoteWorkListsCleared(kind, true, {});
    try {
        clear();
    } catch (const db::Error& e) {
        return NoteWorkListsCleared(kind, false, e.description());
    }
    return NoteWorkListsCleared(kind, true, {});
}

} // namespace

std::span<const char* const> PersonFormNames() { return kPersonForms; }
std::span<const char* const> TrustFormNames() { return kTrustForms; }
std::span<const char* const> CompanyFormNames() { return kCompanyForms; }

void UnloadPersonForms() { unloadAll(kPersonForms); }
void UnloadTrustForms() { unloadAll(kTrustForms); }
void UnloadCompanyForms() { unloadAll(kCompanyForms); }

void UnloadClientFormsForLogOff() {
    static constexpr const char* kAlsoClosed[] = {"frmIT12Report", "frmProvTaxPaidTrusts", "frmProvTaxTrust"};
    unloadAll(kPersonForms);
    unloadAll(kTrustForms);
    unloadAll(kCompanyForms);
    unloadAll(kAlsoClosed);
}

void CloseWindowsOfTheReset() {
    // An open capital gains calculator closes through its OK, as before a file command.
    if (data::CD().app.CGTCalcOpen == 1) individual::OkOpenCGTCalculator();
    unloadAll(kResetClosedForms);
}

void FinishCalculationWindows() {
    // Each OK writes its results back to the screen that opened it and clears its flag.
    const auto& a = data::CD().app;
    // The state is held by reference, so each flag is read just before its own OK, and a flag
    // changed by an earlier OK is seen by the tests after it.
    if (a.ItemiseWindowOpen == 1) individual::OkOpenItemiseGrid();
    if (a.CGTCalcOpen == 1) individual::OkOpenCGTCalculator();
    if (a.PRICalcTrustOpen == 1) trust::OkOpenRentalCalculator();
    if (a.CGTCalcTrustOpen == 1) trust::OkOpenCGTCalculator();
}

bool EmptyTempListTables() { return clearOrTell(data::Kind::Person, &worktables::ClearTempListTables); }
bool EmptyTempTrustItemise() { return clearOrTell(data::Kind::Trust, &worktables::ClearTempTrustItemise); }
bool EmptyTempAdjustments() { return clearOrTell(data::Kind::Company, &worktables::ClearTempAdjustments); }

// The session stores the opposite of `ok`: false marks the lists as left over, and the mark stays
// until a call with true or NoteWorkListsEmpty removes it. It is set before the message box opens,
// so it already holds while the message is up. `reason` is read only on failure, which is why the
// successful calls pass an empty one.
bool NoteWorkListsCleared(data::Kind kind, bool ok, const QString& reason) {
    ClientSession::Of(kind).setListsLeftOver(!ok);
    if (ok) return true;
    ui::MsgBox("The working lists of the last client could not be emptied in " +
                   QDir::toNativeSeparators(workPath(kind)) + ":\r\n" + reason +
                   "\r\n\r\nUntil they are emptied no client can be saved, so that none files the last client's "
                   "itemised lines under its own number. Make room on the disk, then choose Initialise again.",
               ui::vbOKOnly | ui::vbExclamation, "Working Lists Not Emptied");
    return false;
}

void NoteWorkListsEmpty(data::Kind kind) { ClientSession::Of(kind).setListsLeftOver(false); }

// The flag is looked up by kind: after a failed clear of the trust lists, a call with Kind::Trust
// returns the text with the trust working path, while Person and Company answer from their own
// flags.
QString WorkListsRefusal(data::Kind kind) {
    if (!ClientSession::Of(kind).listsLeftOver()) return {};
    return "The working lists of the last client are still in " + QDir::toNativeSeparators(workPath(kind)) +
           ": saving now would file them under this client. Make room on the disk, then choose Initialise again.";
}

} // namespace app
