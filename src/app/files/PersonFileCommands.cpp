#include "app/files/PersonFileCommands.h"

#include "app/files/ClientFileCommands.h"
#include "app/files/ClientSession.h"
#include "app/main/UnloadForms.h"
#include "individual/frmCGTCalcIncome.h"
#include "individual/frmItemise.h"
#include "app/main/MDIForm1.h"
#include "app/files/frmDelete.h"
#include "app/files/frmSaveFileAs.h"
#include "app/files/frmBrowse.h"
#include "app/files/frmRetrieve.h"
#include "app/files/frmTempOfflineSaveNatPerson.h"
#include "individual/frmPersDetails.h"
#include "calculators/fringe/company_car.h"
#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "engine/CertificateTotals.h"
#include "platform/db/db.h"
#include "platform/ui/Modal.h"
#include "store/records/file_commands.h"
#include "store/folder/master_db.h"
#include "store/master.h"
#include "store/network_session.h"
#include "store/records/person_open.h"
#include "store/records/person_store.h"
#include "individual/business_statements.h"
#include "individual/certificates.h"
#include "individual/cgt.h"
#include "individual/travel_claim.h"

#include <QAction>
#include <QLabel>

namespace app {

namespace {
using data::A;
const QString crlf = QStringLiteral("\r\n");
} // namespace

void CloseSubWindows() {
    if (A().ItemiseWindowOpen == 1) individual::OkOpenItemiseGrid();
    if (A().CGTCalcOpen == 1) individual::OkOpenCGTCalculator();
}

bool NEWUNLOAD() {
    CloseSubWindows();
    const bool fromSearch = data::CD().person.PersonFromKamSearch == 1;
    // The store frees the file by its number and this log-on's token, empties the working
    // copy (never an off-line save) and resets the person, closing its windows.
    const store::UnloadResult r = store::NEWUNLOAD();
    auto& details = ui::Get<individual::frmPersDetails>();
    if (details.IsMinimized()) {
        ui::Beep();
    } else if (MDIForm1* main = MDIForm1::Instance()) {
        if (!fromSearch) main->PlaceAndShow(&details, 0, 0);
        for (int panel = 2; panel <= 4; ++panel)
            if (QLabel* l = main->StatusPanel(panel)) l->setVisible(false);
    }
    ui::NormalPointer();
    return NoteWorkListsCleared(data::Kind::Person, r.empty.ok(), r.empty.description);
}

void NEW_SUB() {
    CloseSubWindows();
    ClientSession::Of(data::Kind::Person).leaveForInitialise();
}

void New_Click() { ClientSession::Of(data::Kind::Person).initialise(); }

void Save_Click() {
    ClientSession::Of(data::Kind::Person).saveCommand(
        "Please Log-on to Network before you Save this File. Do you want to Log-on now?", "Save / Log-On ?");
}

void SavefileAs_Click() {
    ShowClientDialog(PersonKind(), WindowOf<frmSaveFileAs>(),
                     "Please Log-on to Network before you Save File As. Do you want to Log-on now?", "Save / Log-On ?",
                     ui::Taking::Save);
}

void DelRecord_Click() {
    ShowClientDialog(PersonKind(), WindowOf<frmDelete>(),
                     "Please Log-on to Network before you Delete File/s. Do you want to Log-on now?",
                     "Save / Log-On ?");
}

void TempOfflineSave_Click() {
    ShowClientDialog(PersonKind(), WindowOf<frmTempOfflineSaveNatPerson>(), {}, {}, ui::Taking::Save);
}

void Browse_Click() {
    ShowClientList(PersonKind(), WindowOf<frmBrowse>(), SubWindowsClosed::AfterReady,
                   "Please Log-on to Network before you can Browse Files. Do you want to Log-on now?",
                   "Browse / Log-On ?", PersonKind().face.openQuestion, PersonKind().face.openQuestionTitle, 0);
}

void Retrieve_Click() {
    ShowClientList(PersonKind(), WindowOf<frmRetrieve>(), SubWindowsClosed::First,
                   "Please Log-on to Network before you can Retrieve Files. Do you want to Log-on now?",
                   "Browse / Log-On ?", kRetrieveQuestion, "BROWSE ?", 600);
}

store::OpenResult OpenPersonFromList(double key) {
    return store::OpenPerson(key, [] { UnloadPersonForms(); });
}

void FormPersonFigures() {
    auto& p = data::CD().person;
    // The company-car calculation spreads the benefit over the cars by itself; the first
    // car's benefit as stored is the one the file keeps, so it is put back afterwards.
    const double storedFirstCar = p.CompanyCars.size() > 1 ? p.CompanyCars[1].FB3802ThisCar : 0;
    engine::SumIRP5Codes();
    individual::CarCalc();
    engine::CalcAssessment();
    individual::CalcAllStatements(p);
    individual::ADDITCGTCALC(p);
    fringe::CompCarCalc(p);
    if (p.CompanyCars.size() > 1) p.CompanyCars[1].FB3802ThisCar = storedFirstCar;
    individual::CGTTotalCalc(p);
    individual::AddTaxCertsTotals(p);
    // Once more over every figure formed, so the tax shown is the same however the file
    // was opened.
    engine::CalcAssessment();
}

void LoadPersDetailTables(const store::RecoverResult& r) {
    if (!r.failures.isEmpty()) {
        QString text = "The Temporary Off-Line Saved file could not be read completely. Not read:" + crlf +
                       r.failures.join(crlf) + crlf + crlf +
                       "The saved rows are kept unchanged in the local Kelvor database.";
        if (r.listsFailed) text += crlf + "This file cannot be saved until its itemised lists can be loaded.";
        ui::MsgBox(text, ui::vbOKOnly | ui::vbExclamation, "Temporary Off-Line Save");
    }
    if (!r.loaded) return;
    // The recovered person's own details, at the top left and in front.
    if (MDIForm1* main = MDIForm1::Instance()) main->PlaceAndShow(&ui::Get<individual::frmPersDetails>(), 0, 0);
}

void GET_TEMP_PERS_DATA() {
    ui::Hourglass();
    // Bringing it back is no change of the user's (the off-line save stays until it is
    // saved): the store settles it once its figures are formed.
    const store::RecoverResult r = store::RecoverOfflinePerson();
    ui::NormalPointer();
    LoadPersDetailTables(r);
}

void ConnectPersonFileCommands(MDIForm1& main) {
    main.SetCommand("New", [] { New_Click(); });
    main.SetCommand("BROWSE", [] { Browse_Click(); });
    main.SetCommand("Retrieve", [] { Retrieve_Click(); });
    main.SetCommand("Save", [] { Save_Click(); });
    main.SetCommand("SavefileAs", [] { SavefileAs_Click(); });
    main.SetCommand("DelRecord", [] { DelRecord_Click(); });
    main.SetCommand("TempOfflineSave", [] { TempOfflineSave_Click(); });
}

} // namespace app
