// Every delete of what the user typed asks first. A walk over the windows (those the menus
// show, and those the windows open) finds every Delete and Remove button and every grid
// whose Delete key removes a line; each is a row of the table below, driven as the user
// drives it: the question names what goes, Yes deletes it, No and Esc (on the real box)
// keep everything. The deletes of whole client files and of a network user, whose lists
// stand on the practice's masters, are the rows of their own tests (named below).
#include "AppFixture.h"

#include "app/files/frmDelete.h"
#include "app/files/frmDeleteCompany.h"
#include "app/files/frmDeleteTrust.h"
#include "app/network/frmNetworkUsers.h"
#include "calculators/frmCompCar.h"
#include "data/ClientData.h"
#include "individual/frmCGTCalcIncome.h"
#include "individual/frmDeduct.h"
#include "individual/frmIncome.h"
#include "individual/frmItemise.h"
#include "individual/frmMTC.h"
#include "individual/frmMTC_open.h"
#include "individual/cgt_rows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ui_keys.h"
#include "support/KeyOnBox.h"
#include "trust/frmCGTCalcTrust.h"
#include "trust/frmPRICalcTrust.h"
#include "trust/frmTrusteeBenef.h"
#include "trust/trust_records.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

using apptest::AppTest;

namespace {

data::Person& P() { return data::CD().person; }
data::Trust& T() { return data::CD().trust; }

// The main window, for the rows that open their window from its menu as the user does.
app::MDIForm1* g_main = nullptr;

// One delete: where it is ("window.control"), how the user reaches it with the client's
// records filled in (it gives the press), what it asks, and the records' names.
struct DeleteRow {
    const char* where;
    std::function<std::function<void()>()> open;
    const char* asked;
    std::function<QStringList()> names;
    int removed = 1;      // the index in names() of what Yes deletes; -1: all of them, leaving
    QStringList emptied{}; // what names() gives then
};

std::function<void()> press(ui::CommandButton* b) {
    return [b] { b->DoClick(); };
}

const DeleteRow kRows[] = {
    {"frmIncome.cmdIRPDelete",
     [] {
         P().Certificates.assign(3, data::TaxCertificate());
         const char* names[] = {"Acme Mills", "Berg Mining", "Cape Wines"};
         for (int i = 0; i < 3; ++i) {
             P().Certificates[static_cast<size_t>(i)].CertEmpSource = QString::fromLatin1(names[i]);
             P().Certificates[static_cast<size_t>(i)].CertIncomeRecCode[0] = 3601;
             P().Certificates[static_cast<size_t>(i)].CertIncomeRec[0] = 100000.0 * (i + 1);
         }
         g_main->RunItem(QStringLiteral("Page2"));
         QApplication::processEvents(); // the window's activation
         auto& w = ui::Get<individual::frmIncome>();
         w.cmdIRPForward->DoClick();
         return press(w.cmdIRPDelete);
     },
     "Delete the tax certificate Berg Mining (certificate 2 of 3)?",
     [] {
         QStringList n;
         for (const auto& c : P().Certificates) n << c.CertEmpSource;
         return n;
     }},
    {"frmIncome.cmdDelete",
     [] {
         for (const char* name : {"Corner shop", "Flat", "Taxi"}) {
             data::BusinessStatement s;
             s.Address = QString::fromLatin1(name);
             s.RentIncome = 60000;
             P().LBT.push_back(s);
         }
         P().LBTCurrent = 1;
         g_main->RunItem(QStringLiteral("Page2"));
         QApplication::processEvents(); // the window's activation
         auto& w = ui::Get<individual::frmIncome>();
         w.cmdForward->DoClick();
         return press(w.cmdDelete);
     },
     "Delete the statement Flat (statement 2 of 3)?",
     [] {
         QStringList n;
         for (int k = 1; k <= P().LBTMaxNum(); ++k) n << P().LBT[static_cast<size_t>(k)].Address;
         return n;
     }},
    {"frmCGTCalcIncome.cmdDelete",
     [] {
         for (const char* d : {"Shares", "Holiday flat", "Boat"}) {
             individual::AddCGTAsset(P());
             P().CGTAssets[static_cast<size_t>(P().CGTMaxNum)].AssetDesc = QString::fromLatin1(d);
         }
         auto& w = ui::Get<individual::frmCGTCalcIncome>();
         w.Show();
         QApplication::processEvents(); // the window's activation
         w.cmdForward_Click();
         return press(w.cmdDelete);
     },
     "Delete the asset Holiday flat (asset 2 of 3)?",
     [] {
         QStringList n;
         for (int k = 1; k <= P().CGTMaxNum; ++k) n << P().CGTAssets[static_cast<size_t>(k)].AssetDesc;
         return n;
     }},
    {"frmDeduct.cmdDelete",
     [] {
         auto& w = ui::Get<individual::frmDeduct>();
         w.Show();
         QApplication::processEvents(); // the window's activation
         w.SSIndexTab1->setTab(1);
         for (const char* reg : {"CA 111", "CA 222", "CA 333"}) {
             w.cmdAdd->DoClick();
             w.txtRegNumber->setText(QString::fromLatin1(reg));
         }
         w.cmdBack->DoClick(); // from 3 to 2
         return press(w.cmdDelete);
     },
     "Delete the vehicle CA 222 (vehicle 2 of 3)?",
     [] {
         QStringList n;
         for (const auto& v : P().Vehicles) n << v.RegNumberCar1;
         return n;
     }},
    {"frmCompCar.cmdDelete",
     [] {
         for (const char* reg : {"CA 1", "CA 2", "CA 3"}) {
             data::CompanyCar c;
             c.CCRegNumber = QString::fromLatin1(reg);
             c.CCPrice = 300000;
             P().CompanyCars.push_back(c);
         }
         auto& w = ui::Get<calculators::frmCompCar>();
         w.Show();
         QApplication::processEvents(); // the window's activation
         w.cmdForward->DoClick();
         return press(w.cmdDelete);
     },
     "Delete the company car CA 2 (vehicle 2 of 3)?",
     [] {
         QStringList n;
         for (int k = 1; k <= P().CMVMaxNum(); ++k) n << P().CompanyCars[static_cast<size_t>(k)].CCRegNumber;
         return n;
     }},
    {"frmMTC.cmdDelAddPeople",
     [] {
         P().Relationship = QStringLiteral("Mother");
         P().NoRelation.fill(1);
         individual::OpenMedicalCredits(0, 0);
         return press(ui::Get<individual::frmMTC>().cmdDelAddPeople);
     },
     "Confirm delete all relationship details?",
     [] {
         return QStringList{P().Relationship, QString::number(P().NoRelation[0]), QString::number(P().NoRelation[11])};
     },
     -1,
     {QString(), QStringLiteral("0"), QStringLiteral("0")}},
    {"frmTrusteeBenef.cmdDelete",
     [] {
         for (const char* n : {"Ann Botha", "Ben Botha", "Cal Botha"}) {
             const int k = trust::AddBeneficiary(T());
             trust::BeneficiarySlot(T(), k).TrustBenName = QString::fromLatin1(n);
             trust::BeneficiarySlot(T(), k).TBIDNumSelf = QStringLiteral("8001015009087");
             trust::BeneficiarySlot(T(), k).IntForDiv = 1000.0 * k;
         }
         trust::BeneficiarySlot(T(), 2).TrustBenRep1 = 1; // a trustee and a beneficiary
         trust::BeneficiarySlot(T(), 2).TrustBenRep2 = 1;
         auto& w = ui::Get<trust::frmTrusteeBenef>();
         w.Show();
         QApplication::processEvents(); // the window's activation
         w.cmdForward_Click();
         return press(w.cmdDelete);
     },
     "Delete the trustee and beneficiary Ben Botha (number 2 of 3)?",
     [] {
         QStringList n;
         for (const auto& b : T().Beneficiaries) n << b.TrustBenName + QStringLiteral(" ") + QString::number(b.IntForDiv);
         return n;
     }},
    {"frmPRICalcTrust.cmdDelete",
     [] {
         for (const char* a : {"12 Main Rd", "4 Kerk St", "9 Long St"}) {
             trust::AddRentalProperty(T());
             T().Properties.back().TAddress = QString::fromLatin1(a);
             T().Properties.back().TRentIncome = 60000;
         }
         auto& w = ui::Get<trust::frmPRICalcTrust>();
         w.Show();
         QApplication::processEvents(); // the window's activation
         w.cmdForward_Click();
         return press(w.cmdDelete);
     },
     "Delete the property 4 Kerk St (property 2 of 3)?",
     [] {
         QStringList n;
         for (int k = 1; k <= T().TMaxNum(); ++k) n << trust::PropertySlot(T(), k).TAddress;
         return n;
     }},
    {"frmCGTCalcTrust.cmdDelete",
     [] {
         for (const char* d : {"Shares", "Farm Rietvlei", "Boat"}) {
             const int k = trust::AddTrustCGTAsset(T());
             trust::CGTAssetSlot(T(), k).TAssetDesc = QString::fromLatin1(d);
             trust::CGTAssetSlot(T(), k).TSellPrice = 250000;
         }
         auto& w = ui::Get<trust::frmCGTCalcTrust>();
         w.Show();
         QApplication::processEvents(); // the window's activation
         w.cmdForward_Click();
         return press(w.cmdDelete);
     },
     "Delete the asset Farm Rietvlei (asset 2 of 3)?",
     [] {
         QStringList n;
         for (int k = 1; k <= T().TCGTMaxNum(); ++k) n << trust::CGTAssetSlot(T(), k).TAssetDesc;
         return n;
     }},
    {"frmItemise.dbgItemise",
     [] {
         auto& d = ui::Get<individual::frmDeduct>();
         d.Show();
         QApplication::processEvents();
         d.cmdItemise[0]->DoClick(); // the medical expenses
         auto& g = ui::Get<individual::frmItemise>();
         QApplication::processEvents();
         const char* lines[][2] = {{"Dentist", "300"}, {"Optometrist", "200"}, {"Pharmacy", "100"}};
         for (int r = 0; r < 3; ++r) {
             EXPECT_TRUE(g.dbgItemise->EnterText(r, 2, QString::fromLatin1(lines[r][0])));
             EXPECT_TRUE(g.dbgItemise->EnterText(r, 3, QString::fromLatin1(lines[r][1])));
         }
         EXPECT_TRUE(g.dbgItemise->CommitEdit());
         g.dbgItemise->SetCurrentCell(1, 2);
         return std::function<void()>([] {
             ASSERT_TRUE(ui_test::Focus(ui::Get<individual::frmItemise>().dbgItemise));
             ui_test::Key(Qt::Key_Delete);
         });
     },
     "Delete the line Optometrist, 200.00 (line 2 of 3)?",
     [] {
         QStringList n;
         auto& g = ui::Get<individual::frmItemise>();
         for (int r = 0; r < g.dbgItemise->RowCount(); ++r) n << g.dbgItemise->Value(r, 2).toString();
         return n;
     }},
};

// The deletes whose table is another test's: the client files' lists ask "ARE YOU SURE YOU
// WANT TO DELETE THIS FILE !" naming the file, No keeps it (test_delete_choice.cpp);
// Remove User asks "Remove the network user '...'?", No keeps him
// (test_network_users_window.cpp).
const std::set<QString> kTestedElsewhere = {
    QStringLiteral("frmDelete.cmdDelete"),       QStringLiteral("frmDeleteTrust.cmdDelete"),
    QStringLiteral("frmDeleteCompany.cmdDelete"), QStringLiteral("frmNetworkUsers.cmdRemove"),
    QStringLiteral("menu DelRecord"),            QStringLiteral("menu mnuTrustFile(7)"),
    QStringLiteral("menu mnuCompFile(6)"),
};

class EveryDelete : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ui::script::QueueModal(&apptest::AcceptDisclaimer);
        ASSERT_EQ(Start(), app::StartupResult::Completed);
        main_->show();
        main_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
        g_main = main_.get();
        ui::script::ClearRecord();
    }
    // The three clients new, every window closed.
    static std::vector<QPointer<ui::Form>> LoadedForms() {
        std::vector<QPointer<ui::Form>> forms;
        for (ui::Form* f : ui::LoadedForms()) forms.emplace_back(f);
        return forms;
    }
    void fresh() {
        // Every window closed, each on its own (one refusing its unload keeps no other open).
        for (const QPointer<ui::Form>& f : LoadedForms())
            if (f) f->Unload();
        data::CD().person = data::Person{};
        data::CD().trust = data::Trust{};
        trust::ClearWorkingSlots();
        FreshClients();
        ui::script::ClearRecord();
    }
};

QMenu* MenuHolding(QAction* a) {
    for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o)) return m;
    return nullptr;
}

// A caption that deletes or removes: "&Delete", "De&lete", "&Remove User".
bool Deletes(const QString& caption) {
    static const QRegularExpression word(QStringLiteral("\\b(delete|remove)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(QString(caption).remove(QLatin1Char('&'))).hasMatch();
}

// The deletes a window holds, shown or not: its Delete and Remove buttons and its grids.
void DeletesOf(ui::Form& window, std::set<QString>& found) {
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (Deletes(b->text())) found.insert(window.objectName() + QStringLiteral(".") + b->objectName());
    for (ui::DataGrid* g : window.findChildren<ui::DataGrid*>())
        found.insert(window.objectName() + QStringLiteral(".") + g->objectName());
}

} // namespace

// Every Delete and Remove button of every window, every grid and every menu item that
// deletes is a row of the table or of another test's table: a new delete cannot come
// without its question being tested.
TEST_F(EveryDelete, TheWalkFindsEachDeleteInATable) {
    std::set<QString> found;
    auto walkLoaded = [&] {
        for (QWidget* w : QApplication::topLevelWidgets() + main_->findChildren<QWidget*>())
            if (auto* f = qobject_cast<ui::Form*>(w)) DeletesOf(*f, found);
        ui::UnloadAllForms(ui::vbFormCode);
        ui::script::ClearRecord();
    };
    int windows = 0;
    for (const QString& name : main_->ItemNames()) {
        QAction* a = main_->Item(name);
        if (!a || a->isSeparator() || main_->Menu(name)) continue;
        if (Deletes(a->text())) found.insert(QStringLiteral("menu ") + name);
    }
    static const QStringList kMenus = {QStringLiteral("EditMnu"),           QStringLiteral("Reports"),
                                       QStringLiteral("mnuTrustEditInput"), QStringLiteral("mnuTrustReport"),
                                       QStringLiteral("mnuCompEditInput"),  QStringLiteral("mnuCompReports"),
                                       QStringLiteral("IrpCheck"),          QStringLiteral("mnuKAM")};
    for (const QString& name : main_->ItemNames()) {
        QAction* a = main_->Item(name);
        if (!a || a->isSeparator() || main_->Menu(name) || !a->isVisible() || !main_->HasCommand(name)) continue;
        bool shows = false;
        for (QMenu* m = MenuHolding(a); m && !shows; m = MenuHolding(m->menuAction()))
            shows = kMenus.contains(m->objectName());
        if (!shows) continue;
        main_->RunItem(name);
        QApplication::processEvents();
        ++windows;
        walkLoaded();
    }
    // The windows other windows open, and the lists of the File and Network menus.
    const std::function<void()> opened[] = {
        [] { ui::Get<individual::frmCGTCalcIncome>().Show(); },
        [] { individual::OpenMedicalCredits(0, 0); },
        [] { ui::Get<trust::frmCGTCalcTrust>().Show(); },
        [] { ui::Get<trust::frmPRICalcTrust>().Show(); },
        [] { ui::Get<calculators::frmCompCar>().Show(); },
        [] { (void)ui::Get<individual::frmItemise>(); },
        [] { (void)ui::Get<app::frmDelete>(); },
        [] { (void)ui::Get<app::frmDeleteTrust>(); },
        [] { (void)ui::Get<app::frmDeleteCompany>(); },
        [] { (void)ui::Get<app::frmNetworkUsers>(); },
    };
    for (const auto& open : opened) {
        open();
        QApplication::processEvents();
        walkLoaded();
    }
    EXPECT_GT(windows, 20);
    std::set<QString> tabled = kTestedElsewhere;
    for (const DeleteRow& r : kRows) tabled.insert(QString::fromLatin1(r.where));
    QStringList missing, stale;
    for (const QString& f : found)
        if (!tabled.count(f)) missing << f;
    for (const QString& t : tabled)
        if (!found.count(t)) stale << t;
    EXPECT_TRUE(missing.isEmpty()) << "deletes in no table: " << missing.join(QLatin1String(", ")).toStdString();
    EXPECT_TRUE(stale.isEmpty()) << "rows the walk did not find: " << stale.join(QLatin1String(", ")).toStdString();
}

// Each delete names what goes and asks under "DELETE !"; Yes deletes it, No keeps every
// record, and so does Esc on the real box.
TEST_F(EveryDelete, EachAsksAndOnlyYesDeletes) {
    for (const DeleteRow& r : kRows) {
        for (const char* answer : {"Yes", "No", "Esc"}) {
            SCOPED_TRACE(std::string(r.where) + ", " + answer);
            fresh();
            const std::function<void()> del = r.open();

            QApplication::processEvents();
            const QStringList before = r.names();
            ui::script::ClearRecord();
            QString asked;
            if (QLatin1String(answer) == QLatin1String("Esc")) {
                asked = testing_support::PressOnTheBox(Qt::Key_Escape, del);
            } else {
                ui::script::QueueAnswer(QLatin1String(answer) == QLatin1String("Yes") ? ui::vbYes : ui::vbNo);
                del();
                ASSERT_GE(ui::script::Record().size(), 1u);
                asked = ui::script::Record()[0].text;
                EXPECT_EQ(ui::script::Record()[0].title, "DELETE !");
            }
            EXPECT_EQ(asked, QString::fromLatin1(r.asked));
            QStringList expected = before;
            if (QLatin1String(answer) == QLatin1String("Yes")) {
                if (r.removed < 0)
                    expected = r.emptied;
                else
                    expected.removeAt(r.removed);
            }
            EXPECT_EQ(r.names(), expected);
        }
    }
    fresh();
}
