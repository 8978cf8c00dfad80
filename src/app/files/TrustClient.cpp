// The trust as a kind of client: the Trusts menu's steps of the trust, the open leading to
// store::OpenTrust and the unload to NEWUNLOADTRUST.

#include "app/files/ClientKinds.h"

#include "admin/frmKAMEntitySearch.h"
#include "app/files/FileWindows.h"
#include "app/files/TrustFileCommands.h"
#include "app/main/MDIForm1.h"
#include "app/main/UnloadForms.h"
#include "data/ClientData.h"
#include "platform/ui/Form.h"
#include "store/records/trust_open.h"
#include "store/records/trust_store.h"
#include "trust/frmTrustDetails.h"
#include "trust/frmTrustIncExp.h"

namespace app {

namespace {
using data::A;
}

// The Trusts menu and its toolbar buttons, whichever of its dialogs is loaded.
std::unique_ptr<FileCommandsShut> TrustClient::shutFor(FileDialog dialog) const {
    if (dialog == FileDialog::List) return ClientKind::shutFor(dialog);
    return ShutTrustCommands();
}

void TrustClient::select(double key) const { data::CD().trust.TrustSelKey = key; }

void TrustClient::remove(double key) const {
    const auto& app = A();
    store::DeleteTrustFromMaster(app.DbPathTrustMain, key, {app.CurrentUserName, app.LogonToken});
}

QStringList TrustClient::offlineFields() const {
    const auto& t = data::CD().trust;
    return QStringList{t.TrustName, t.TrustRegNo, t.TrustTaxNo};
}

void TrustClient::closeSubWindows() const { CloseTrustCalculators(); }
QString TrustClient::masterPath() const { return A().DbPathTrustMain; }
bool TrustClient::offlineHeld() const { return A().TrustTempSave; }
QString TrustClient::name() const { return data::CD().trust.TrustName; }
void TrustClient::formFigures() const { trust::FormTrustFigures(); }

store::OpenResult TrustClient::openStored(double key) const { return OpenTrustFromList(key); }
QString TrustClient::alreadyOpened(const QString& holder) const { return store::TrustAlreadyOpenedMessage(holder); }

void TrustClient::showDetails() const {
    auto& details = ui::Get<trust::frmTrustDetails>();
    if (MDIForm1* main = MDIForm1::Instance())
        main->PlaceAndShow(&details, 0, 0);
    else
        details.Show();
}

void TrustClient::closeSearch() const {
    if (ui::IsLoaded<admin::frmKAMTrustsSearch>()) ui::Get<admin::frmKAMTrustsSearch>().Unload();
}

std::function<void()> TrustClient::keepForSaveAs() const {
    return [before = data::CD().trust] { data::CD().trust = before; };
}

QString TrustClient::takeSaveAsTyped(const QStringList& typed) const {
    auto& t = data::CD().trust;
    t.TrustName = typed.value(0);
    t.TrustRegNo = typed.value(1);
    t.TrustTaxNo = typed.value(2);
    return {};
}

bool TrustClient::unload() const { return NEWUNLOADTRUST(); }

} // namespace app
