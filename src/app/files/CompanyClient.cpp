// The company as a kind of client: the Company Tax menu's steps of the company, the open
// leading to store::OpenCompany and the unload to NEWUNLOADCOMPANY.

#include "app/files/ClientKinds.h"

#include "admin/frmKAMEntitySearch.h"
#include "app/files/CompanyFileCommands.h"
#include "app/main/MDIForm1.h"
#include "app/main/UnloadForms.h"
#include "company/frmCompanyDetails.h"
#include "data/ClientData.h"
#include "company/frmCompanyIncExp.h"
#include "individual/frmItemise.h"
#include "platform/ui/Form.h"
#include "store/records/company_open.h"
#include "store/records/company_store.h"

namespace app {

namespace {
using data::A;
}

// The Company Tax menu and its toolbar buttons, whichever of its dialogs is loaded.
std::unique_ptr<FileCommandsShut> CompanyClient::shutFor(FileDialog dialog) const {
    if (dialog == FileDialog::List) return ClientKind::shutFor(dialog);
    return ShutCompanyCommands();
}

void CompanyClient::networkMessage() const { ShowCompanyNetworkMessage(); }

void CompanyClient::select(double key) const { data::CD().company.CompanySelKey = key; }

void CompanyClient::remove(double key) const {
    const auto& app = A();
    store::DeleteCompanyFromMaster(app.DbPathCompanyMain, key, {app.CurrentUserName, app.LogonToken});
}

QStringList CompanyClient::offlineFields() const {
    const auto& c = data::CD().company;
    return QStringList{c.CompanyRegName, c.CompanyRegNo};
}

void CompanyClient::closeSubWindows() const {
    if (A().ItemiseWindowOpen == 1) individual::OkOpenItemiseGrid();
}
QString CompanyClient::masterPath() const { return A().DbPathCompanyMain; }
bool CompanyClient::offlineHeld() const { return A().CompanyTempSave; }
QString CompanyClient::name() const { return data::CD().company.CompanyRegName; }
void CompanyClient::formFigures() const { company::FormCompanyFigures(); }

store::OpenResult CompanyClient::openStored(double key) const {
    return store::OpenCompany(key, [] { UnloadCompanyForms(); });
}

QString CompanyClient::alreadyOpened(const QString& holder) const {
    return store::CompanyAlreadyOpenedMessage(holder);
}

void CompanyClient::showDetails() const {
    if (MDIForm1* main = MDIForm1::Instance()) main->PlaceAndShow(&ui::Get<company::frmCompanyDetails>(), 0, 0);
}

void CompanyClient::closeSearch() const {
    if (ui::IsLoaded<admin::frmKAMCompSearch>()) ui::Get<admin::frmKAMCompSearch>().Unload();
}

// A failed save as new gives the company back its own name and number.
std::function<void()> CompanyClient::keepForSaveAs() const {
    return [before = data::CD().company] { data::CD().company = before; };
}

QString CompanyClient::takeSaveAsTyped(const QStringList& typed) const {
    auto& c = data::CD().company;
    c.CompanyRegName = typed.value(0);
    c.CompanyRegNo = typed.value(1);
    return {};
}

// The unload frees the company by its number and token.
bool CompanyClient::unload() const { return NEWUNLOADCOMPANY(); }

} // namespace app
