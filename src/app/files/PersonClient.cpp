// The individual as a kind of client: the Personal File menu's steps of the individual, the
// open leading to store::OpenPerson and the unload to NEWUNLOAD.

#include "app/files/ClientKinds.h"

#include "admin/frmKAMPersonalSearch.h"
#include "app/files/ClientFileCommands.h"
#include "app/files/FileWindows.h"
#include "app/files/frmDelete.h"
#include "app/files/PersonFileCommands.h"
#include "app/main/MDIForm1.h"
#include "app/main/UnloadForms.h"
#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "individual/frmPersDetails.h"
#include "individual/identity_numbers.h"
#include "platform/db/db.h"
#include "platform/ui/Modal.h"
#include "store/records/person_open.h"
#include "store/records/person_store.h"

namespace app {

namespace {
using data::A;

// The person's file commands shut while one of its dialogs is loaded: the person items of
// the File menu and the first three toolbar buttons (with the Network menu and the
// off-line save for the off-line save). The delete list shuts Save As in place of Delete
// File itself, which stays as it was. Each is given back the state it had.
std::unique_ptr<FileCommandsShut> shutPersonItems(FileDialog dialog) {
    std::vector<QString> items{"New", "BROWSE", "Retrieve", "Save"};
    if (dialog == FileDialog::Delete)
        items.insert(items.end(), {"SavefileAs", "ResortData"});
    else
        items.insert(items.end(), {"ResortData", "DelRecord"});
    if (dialog == FileDialog::Offline) items.insert(items.end(), {"mnuNetWorkUtils", "TempOfflineSave"});
    return std::make_unique<FileCommandsShut>(items, std::vector<int>{1, 2, 3});
}
} // namespace

std::unique_ptr<FileCommandsShut> PersonClient::shutFor(FileDialog dialog) const {
    if (dialog == FileDialog::List) return ClientKind::shutFor(dialog);
    return shutPersonItems(dialog);
}

void PersonClient::select(double key) const { data::CD().person.SelectedDclno = key; }

void PersonClient::remove(double key) const {
    const auto& app = A();
    store::DeletePersonFromMaster(app.DbPathPersonMain, key, {app.CurrentUserName, app.LogonToken});
}

QStringList PersonClient::offlineFields() const {
    const auto& p = data::CD().person;
    return QStringList{p.Surname, p.pers2, p.pers3, p.desc};
}

// Text1, Text2, Text4, then the four parts of the tax reference.
QStringList PersonClient::saveAsFields() const {
    const auto& p = data::CD().person;
    const QStringList ref = TaxReferenceGroups(p.pers3, {p.TaxRefNo_1, p.TaxRefNo_2, p.TaxRefNo_3, p.TaxRefNo_4});
    return QStringList{p.Surname, p.pers2, p.desc} + ref;
}

bool PersonClient::beforeSaveAs(ui::Form& w) const {
    if (!A().NetworkLoggedOn) {
        ui::NormalPointer();
        if (ui::MsgBox("Please Log-on to Network before you Save File As. Do you want to Log-on now?",
                       ui::vbYesNo | ui::vbQuestion, "Save / Log-On ?") != ui::vbYes)
            return false;
        if (MDIForm1* main = MDIForm1::Instance()) main->ShowLogonWindow();
        w.Unload();
        return false;
    }
    return CheckMasterReachable();
}

// The status bar and the auto-summary name the file as it is now saved.
void PersonClient::afterSaveAs() const { engine::CalcAssessment(); }

void PersonClient::closeSubWindows() const { CloseSubWindows(); }
QString PersonClient::masterPath() const { return A().DbPathPersonMain; }
bool PersonClient::offlineHeld() const { return A().PersonTempSave; }
QString PersonClient::name() const { return data::CD().person.Surname; }
void PersonClient::formFigures() const { FormPersonFigures(); }

store::OpenResult PersonClient::openStored(double key) const { return OpenPersonFromList(key); }
QString PersonClient::alreadyOpened(const QString& holder) const { return store::AlreadyOpenedMessage(holder); }

void PersonClient::showDetails() const {
    if (MDIForm1* main = MDIForm1::Instance()) main->OpenPersDetails();
}

void PersonClient::closeSearch() const {
    if (ui::IsLoaded<admin::frmKAMPersonalSearch>()) ui::Get<admin::frmKAMPersonalSearch>().Unload();
}

void PersonClient::nameWanted() const {
    if (MDIForm1* main = MDIForm1::Instance()) main->PlaceAndShow(&ui::Get<individual::frmPersDetails>(), 0, 0);
}

void PersonClient::afterInitialise() const {
    // Personal Details, empty, keeps the keyboard: the summary only shows in front of it.
    if (MDIForm1* main = MDIForm1::Instance()) main->ShowAutoSummaryTopRight(true);
}

std::function<void()> PersonClient::keepForSaveAs() const {
    return [before = data::CD().person] { data::CD().person = before; };
}

QString PersonClient::takeSaveAsTyped(const QStringList& typed) const {
    auto& p = data::CD().person;
    p.Surname = typed.value(0);
    p.pers2 = typed.value(1);
    p.desc = typed.value(2);
    // The reference typed in the four boxes is the client's whole, number and groups,
    // or nothing is saved: never the groups of one reference beside the number of another.
    const QString reference = typed.mid(3, 4).join(u'/');
    const QString fault = individual::TaxReferenceFault(reference, QStringLiteral("in the boxes"));
    if (!fault.isEmpty()) return fault;
    individual::WriteTaxReference(p, individual::TaxReferenceDigits(reference));
    return {};
}

bool PersonClient::unload() const { return NEWUNLOAD(); }

} // namespace app
