// On a real display, a window that shows one record of many in one set of fields keeps a
// refused entry with the record it was typed for: Back, Forward, Add and Delete clicked while
// it stands tell the field's message again (a real box, answered by a click), the focus back
// in the field, and the record shown stays; corrected and saved, the master holds each
// record's own figures. Corrected before the click, the page runs. After Add the keyboard is
// in the new record's first field, enabled; after Delete the record before the deleted one
// is shown (the next when the first went).

#include "DisplayAppTest.h"
#include "RealDisplay.h"

#include "app/AppFixture.h"
#include "app/network/NetworkCommands.h"
#include "calculators/frmCompCar.h"
#include "calculators/fringe/company_car.h"
#include "data/schema/schema.h"
#include "individual/business_statements.h"
#include "individual/cgt.h"
#include "individual/frmCGTCalcIncome.h"
#include "individual/frmDeduct.h"
#include "individual/frmIncome.h"
#include "individual/travel_claim.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Form.h"
#include "store/records/person_open.h"
#include "store/records/trust_open.h"
#include "store/sysadmin.h"
#include "trust/frmCGTCalcTrust.h"
#include "trust/frmPRICalcTrust.h"
#include "trust/frmTrusteeBenef.h"
#include "trust/trust_records.h"

#include <QApplication>
#include <QPointer>
#include <QDate>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cctype>
#include <functional>
#include <limits>
#include <gtest/gtest.h>

namespace {

using display::BoxAnswerer;

const char* const kSaved = "The File has been saved!!!";

// A date as the master keeps it: its day count from 30 December 1899.
double dayNumber(int y, int m, int d) { return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(y, m, d))); }

QString textOf(const QWidget* f) {
    if (!f) return QStringLiteral("[closed]");
    if (auto* box = qobject_cast<const QLineEdit*>(f)) return box->text();
    if (auto* box = f->findChild<QLineEdit*>()) return box->text();
    return QStringLiteral("[no text field]");
}

enum class Road { Back, Forward, Add, Delete };
const char* nameOf(Road r) {
    switch (r) {
    case Road::Back: return "Back";
    case Road::Forward: return "Forward";
    case Road::Add: return "Add";
    case Road::Delete: return "Delete";
    }
    return "";
}

// A paging window of a client: two records put into the client, each with a name and the
// figure of the field tried; the field refuses `refused` and takes `accepted`. The master
// keeps the records in `table`, one row each, found by the client's key and the name.
struct PagingWindow {
    const char* name;
    int kind;                                 // 0 the individual, 1 the trust
    std::function<void()> fill;               // the two records put into the client
    std::function<ui::Form*()> show;          // the window shown on record 1
    std::function<QWidget*(ui::Form*)> field; // the refusing field of the record shown
    std::function<QWidget*(ui::Form*)> first; // the new record's first field (Add)
    std::function<QWidget*(ui::Form*, Road)> button;
    std::function<int()> shown; // the number of the record shown
    std::function<int()> count;
    std::function<QString()> shownName; // the name of the record shown
    const char* refused;
    const char* accepted;
    double acceptedStored; // as the master keeps the accepted entry
    const char* names[2];
    double figures[2]; // as the master keeps each record's figure
    const char* table;
    const char* key;
    const char* nameColumn;
    const char* figureColumn;
};

template <class W> ui::Form* shownForm() {
    W& w = ui::Get<W>();
    w.Show();
    return &w;
}

template <class W> QWidget* buttonOf(ui::Form* f, Road r) {
    W& w = *static_cast<W*>(f);
    switch (r) {
    case Road::Back: return w.cmdBack;
    case Road::Forward: return w.cmdForward;
    case Road::Add: return w.cmdAdd;
    case Road::Delete: return w.cmdDelete;
    }
    return nullptr;
}

data::Trust& T() { return data::CD().trust; }
data::Person& P() { return data::CD().person; }

const std::vector<PagingWindow>& pagingWindows() {
    static const std::vector<PagingWindow> windows = {
        {"the trust's capital gains assets",
         1,
         [] {
             data::Trust& t = T();
             for (int k : {1, 2}) {
                 const int n = trust::AddTrustCGTAsset(t);
                 data::TrustCGTAsset& a = trust::CGTAssetSlot(t, n);
                 a.TAssetDesc = k == 1 ? QStringLiteral("House") : QStringLiteral("Shares");
                 a.TCGTAsset = QStringLiteral("OT");
                 a.TDateAquired = dayNumber(2010, 5, 1);
                 a.TDateSale = dayNumber(2025, 6, 1);
                 a.TOrigPurPrice = 1000000;
                 a.TSellPrice = k == 1 ? 1500000 : 0;
             }
         },
         [] { return shownForm<trust::frmCGTCalcTrust>(); },
         [](ui::Form* f) -> QWidget* { return static_cast<trust::frmCGTCalcTrust*>(f)->numSellPrice; },
         [](ui::Form* f) -> QWidget* { return static_cast<trust::frmCGTCalcTrust*>(f)->txtDescription; },
         buttonOf<trust::frmCGTCalcTrust>,
         [] { return static_cast<int>(T().TCGTAssetShown); },
         [] { return static_cast<int>(T().TCGTMaxNum()); },
         [] { return trust::CGTAssetSlot(T(), T().TCGTAssetShown).TAssetDesc; },
         "5OOOOO",
         "500000",
         500000,
         {"House", "Shares"},
         {1500000, 0},
         "TrustCGTDetails",
         "TDCLNO",
         "TAssetDesc",
         "TSellPrice"},
        {"the trustees and beneficiaries",
         1,
         [] {
             data::Trust& t = T();
             for (int k : {1, 2}) {
                 const int n = trust::AddBeneficiary(t);
                 data::TrustBeneficiary& b = trust::BeneficiarySlot(t, n);
                 b.TrustBenName = k == 1 ? QStringLiteral("Ann Botha") : QStringLiteral("Ben Botha");
                 b.TrustBenRep2 = 1;
                 b.TBDOB = k == 1 ? dayNumber(1970, 6, 15) : 0;
             }
         },
         [] { return shownForm<trust::frmTrusteeBenef>(); },
         [](ui::Form* f) -> QWidget* { return static_cast<trust::frmTrusteeBenef*>(f)->dtDOB; },
         [](ui::Form* f) -> QWidget* { return static_cast<trust::frmTrusteeBenef*>(f)->txtTrustBenName; },
         buttonOf<trust::frmTrusteeBenef>,
         [] { return static_cast<int>(T().TBShown); },
         [] { return static_cast<int>(T().TBMaxNum()); },
         [] { return trust::BeneficiarySlot(T(), T().TBShown).TrustBenName; },
         "45/13/1970",
         "01/03/1972",
         dayNumber(1972, 3, 1),
         {"Ann Botha", "Ben Botha"},
         {dayNumber(1970, 6, 15), 0},
         "TandBenDetails",
         "TDCLNO",
         "TrustBenName",
         "DOB"},
        {"the trust's rental properties",
         1,
         [] {
             data::Trust& t = T();
             for (int k : {1, 2}) {
                 const int n = trust::AddRentalProperty(t);
                 data::TrustRentalProperty& p = trust::PropertySlot(t, n);
                 p.TAddress = k == 1 ? QStringLiteral("Flat 1") : QStringLiteral("Flat 2");
                 p.TRentIncome = k == 1 ? 60000 : 0;
             }
         },
         [] { return shownForm<trust::frmPRICalcTrust>(); },
         [](ui::Form* f) -> QWidget* { return static_cast<trust::frmPRICalcTrust*>(f)->numRentIncome; },
         [](ui::Form* f) -> QWidget* { return static_cast<trust::frmPRICalcTrust*>(f)->txtAddDesc; },
         buttonOf<trust::frmPRICalcTrust>,
         [] { return static_cast<int>(T().TPropShown); },
         [] { return static_cast<int>(T().TMaxNum()); },
         [] { return trust::PropertySlot(T(), T().TPropShown).TAddress; },
         "8OOOO",
         "80000",
         80000,
         {"Flat 1", "Flat 2"},
         {60000, 0},
         "TrustPropRentDetails",
         "TDCLNO",
         "TAddress",
         "TRentIncome"},
        {"the company cars",
         0,
         [] {
             data::Person& p = P();
             for (int k : {1, 2}) {
                 fringe::AddCompanyCar(p);
                 data::CompanyCar& c = p.CompanyCars.back();
                 c.CCRegNumber = k == 1 ? QStringLiteral("CA 1") : QStringLiteral("CA 2");
                 c.CCPrice = k == 1 ? 300000 : 0;
             }
             p.CMVCurrent = p.CMVCaptionNo = 1;
         },
         [] { return shownForm<calculators::frmCompCar>(); },
         [](ui::Form* f) -> QWidget* { return static_cast<calculators::frmCompCar*>(f)->numCCPrice; },
         [](ui::Form* f) -> QWidget* { return static_cast<calculators::frmCompCar*>(f)->txtCCRegNumber; },
         buttonOf<calculators::frmCompCar>,
         [] { return static_cast<int>(P().CMVCaptionNo); },
         [] { return static_cast<int>(P().CMVMaxNum()); },
         [] { return P().CompanyCars[static_cast<size_t>(P().CMVCaptionNo)].CCRegNumber; },
         "4OOOOO",
         "400000",
         400000,
         {"CA 1", "CA 2"},
         {300000, 0},
         "CMVDetails",
         "DCLNO",
         "CCRegNumber",
         "CCPrice"},
        {"the individual's capital gains assets",
         0,
         [] {
             data::Person& p = P();
             for (int k : {1, 2}) {
                 individual::AddCGTAsset(p);
                 data::CGTAssetRec& a = p.CGTAssets[static_cast<size_t>(p.CGTMaxNum)];
                 a.AssetDesc = k == 1 ? QStringLiteral("House") : QStringLiteral("Shares");
                 a.CGTAsset = QStringLiteral("OA");
                 a.DateAquired = dayNumber(2010, 5, 1);
                 a.DateSale = dayNumber(2025, 6, 1);
                 a.OrigPurPrice = 1000000;
                 a.SellPrice = k == 1 ? 1500000 : 0;
             }
             p.CGTAssetIdx = p.CGTAssetShown = 1;
         },
         [] { return shownForm<individual::frmCGTCalcIncome>(); },
         [](ui::Form* f) -> QWidget* { return static_cast<individual::frmCGTCalcIncome*>(f)->numSellPrice; },
         [](ui::Form* f) -> QWidget* { return static_cast<individual::frmCGTCalcIncome*>(f)->txtDescription; },
         buttonOf<individual::frmCGTCalcIncome>,
         [] { return static_cast<int>(P().CGTAssetShown); },
         [] { return static_cast<int>(P().CGTMaxNum); },
         [] { return P().CGTAssets[static_cast<size_t>(P().CGTAssetShown)].AssetDesc; },
         "5OOOOO",
         "500000",
         500000,
         {"House", "Shares"},
         {1500000, 0},
         "CGTDetails",
         "DCLNO",
         "AssetDesc",
         "SellPrice"},
        {"the business statements",
         0,
         [] {
             data::Person& p = P();
             for (int k : {1, 2}) {
                 const int n = individual::AddStatement(p);
                 p.LBT[static_cast<size_t>(n)].Address = k == 1 ? QStringLiteral("Shop") : QStringLiteral("Farm");
                 p.LBT[static_cast<size_t>(n)].RentIncome = k == 1 ? 90000 : 0;
             }
             p.LBTCurrent = p.LBTCaptionNo = 1;
         },
         [] {
             auto& w = ui::Get<individual::frmIncome>();
             w.Show();
             w.SSIndexTab1->setTab(3);
             return static_cast<ui::Form*>(&w);
         },
         [](ui::Form* f) -> QWidget* {
             return static_cast<individual::frmIncome*>(f)->num(QStringLiteral("numLBTIncomeC(0)"));
         },
         [](ui::Form* f) -> QWidget* {
             return static_cast<individual::frmIncome*>(f)->txt(QStringLiteral("txtDescription"));
         },
         buttonOf<individual::frmIncome>,
         [] { return static_cast<int>(P().LBTCaptionNo); },
         [] { return static_cast<int>(P().LBTMaxNum()); },
         [] { return P().LBT[static_cast<size_t>(P().LBTCaptionNo)].Address; },
         "7OOOO",
         "70000",
         70000,
         {"Shop", "Farm"},
         {90000, 0},
         "PropRentDetails",
         "DCLNO",
         "Address",
         "RentIncome"},
        {"the travel claim's vehicles",
         0,
         [] {
             data::Person& p = P();
             for (int k : {1, 2}) {
                 const int n = individual::AddVehicle(p);
                 data::Vehicle& v = individual::VehicleAt(p, n);
                 v.RegNumberCar1 = k == 1 ? QStringLiteral("CA 10") : QStringLiteral("CA 20");
                 v.ta102 = 0;
                 v.ta104 = k == 1 ? 36000 : 0;
             }
             p.CarIdx = p.CarCaptionNo = 1;
         },
         [] {
             auto& w = ui::Get<individual::frmDeduct>();
             w.Show();
             w.SSIndexTab1->setTab(1);
             return static_cast<ui::Form*>(&w);
         },
         [](ui::Form* f) -> QWidget* { return static_cast<individual::frmDeduct*>(f)->numAllowReceived; },
         [](ui::Form* f) -> QWidget* { return static_cast<individual::frmDeduct*>(f)->numAllowReceived; },
         buttonOf<individual::frmDeduct>,
         [] { return static_cast<int>(P().CarCaptionNo); },
         [] { return static_cast<int>(P().CarMaxNum()); },
         [] { return individual::VehicleAt(P(), P().CarCaptionNo).RegNumberCar1; },
         "4OOOO",
         "40000",
         40000,
         {"CA 10", "CA 20"},
         {36000, 0},
         "CARALL",
         "DCLNO",
         "RegNumberCar1",
         "TA104"},
        {"the tax certificates",
         0,
         [] {
             data::Person& p = P();
             // After the blank certificate a new client holds, or after those put in before.
             const bool blank = p.Certificates.size() == 1 && p.Certificates[0].CertEmpSource.isEmpty();
             const size_t base = blank ? 0 : p.Certificates.size();
             p.Certificates.resize(base + 2);
             for (size_t k : {base, base + 1}) {
                 p.Certificates[k].CertEmpSource = k == base ? QStringLiteral("Acme Mills") : QStringLiteral("Second");
                 p.Certificates[k].CertIncomeRecCode[0] = 3601;
                 p.Certificates[k].CertIncomeRec[0] = k == base ? 250000 : 0;
             }
             p.CertIdx = p.CertShown = 1;
         },
         [] {
             auto& w = ui::Get<individual::frmIncome>();
             w.Show();
             w.SSIndexTab1->setTab(0);
             return static_cast<ui::Form*>(&w);
         },
         [](ui::Form* f) -> QWidget* { return static_cast<individual::frmIncome*>(f)->numIncomeRec[1]; },
         [](ui::Form* f) -> QWidget* { return static_cast<individual::frmIncome*>(f)->txtEmpSource; },
         [](ui::Form* f, Road r) -> QWidget* {
             auto* w = static_cast<individual::frmIncome*>(f);
             switch (r) {
             case Road::Back: return w->cmdIRPBack;
             case Road::Forward: return w->cmdIRPForward;
             case Road::Add: return w->cmdIRPAdd;
             case Road::Delete: return w->cmdIRPDelete;
             }
             return nullptr;
         },
         [] { return static_cast<int>(P().CertShown); },
         [] { return static_cast<int>(P().CertMaxNum()); },
         [] { return P().Certificates[static_cast<size_t>(P().CertShown - 1)].CertEmpSource; },
         "-5000",
         "5000",
         5000,
         {"Acme Mills", "Second"},
         {250000, 0},
         "IRP5IncDed",
         "DCLNO",
         "EmpSource",
         "IncomeRec1"},
    };
    return windows;
}

class RecordPaging : public display::UsersRegisterTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ui::script::End(); // real boxes from here on
        masters = MakeServerMasters();
        ASSERT_EQ(masters.size(), 3);
        Exec(masters[0], "INSERT INTO Kelv2026 (DCLNO, Surname, PERS3) VALUES (1, 'Smith', '0123456789')");
        Exec(masters[0], "INSERT INTO Kelv2026Cont (DCLNO) VALUES (1)");
        Exec(masters[1], "INSERT INTO TRUSTDetails (TDCLNO, TrustName, TrustTaxNo) VALUES (1, 'Oak Trust', "
                         "'0123456789')");
        ASSERT_TRUE(makeUsersRegister(Path("server")));
        ASSERT_TRUE(logOnAnna());
        ASSERT_TRUE(showMainWindow(1500, 950));
    }

  public:
    using apptest::AppTest::Value;
    using apptest::AppTest::Window;

    // The client of the window's kind opened from the master, its two records put in, the
    // window shown and brought to the front.
    ui::Form* opened(const PagingWindow& pw, int fills = 1) {
        const char* table = pw.kind == 0 ? "Kelv2026" : "TRUSTDetails";
        Exec(masters[pw.kind], QString("UPDATE %1 SET UserName = NULL, LockToken = NULL").arg(table));
        // The records of the row before gone: each row starts from the same two.
        Exec(masters[pw.kind], QString("DELETE FROM %1 WHERE %2 = 1").arg(pw.table, pw.key));
        const bool ok = pw.kind == 0 ? store::OpenPerson(1).ok() : store::OpenTrust(1).ok();
        EXPECT_TRUE(ok);
        SettleClients();
        for (int i = 0; i < fills; ++i) pw.fill();
        ui::Form* w = pw.show();
        EXPECT_TRUE(display::WaitUntil([w] { return w->isVisible(); }, "the window"));
        bringToFront(w);
        return w;
    }
    static void bringToFront(ui::Form* w) {
        if (QMdiSubWindow* sub = w->SubWindow()) {
            if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
            display::WaitUntil([sub] { return sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub; },
                               "the window in front");
        } else {
            display::Activate(w);
        }
        display::Settle();
    }
    // The button clicked; true once `done` holds (a box asked meanwhile answered).
    bool clickAndWait(QWidget* button, const std::function<bool()>& done, const char* what) {
        display::Click(button);
        return display::WaitUntil([&] { return done() && boxes.Idle(); }, what);
    }
    static void typeInto(QWidget* f, const QString& text) {
        ASSERT_TRUE(display::ClickInto(f));
        display::Key("ctrl+a");
        display::Type(text);
        ASSERT_TRUE(display::WaitUntil([f, text] { return textOf(f) == text; }, "the typing to arrive"));
    }
    // The refused entry typed into the field and told once (Tab): the box's title.
    QString told(const PagingWindow& pw, QWidget* f) {
        typeInto(f, pw.refused);
        boxes.Clear();
        display::Key("Tab");
        display::WaitUntil([&] { return !boxes.Record().empty() && boxes.Idle(); }, "the field's message");
        display::Settle();
        EXPECT_EQ(boxes.Record().size(), 1u) << boxes.Texts().join(" | ").toStdString();
        EXPECT_TRUE(ui::HoldsRefusedEntry(f));
        return boxes.Titles().value(0);
    }
    // The client saved by Ctrl+S from its window, as the practitioner saves.
    void save() {
        boxes.Clear();
        boxes.Answer(kSaved, QMessageBox::Yes);
        display::Key("ctrl+s");
        display::WaitUntil([&] { return boxes.Showed(kSaved) && boxes.Idle(); }, "the save");
        display::Settle();
        EXPECT_TRUE(boxes.Showed(kSaved)) << boxes.Texts().join(" | ").toStdString();
    }
    // Record `name`'s figure as the master holds it; NaN when it holds no such record.
    double stored(const PagingWindow& pw, const QString& name) const {
        const QVariant v = Value(masters[pw.kind], QString("SELECT COALESCE(%1, 0) FROM %2 WHERE %3 = 1 AND %4 = '%5'")
                                                       .arg(pw.figureColumn, pw.table, pw.key, pw.nameColumn, name));
        return v.isValid() ? v.toDouble() : std::numeric_limits<double>::quiet_NaN();
    }
    int storedCount(const PagingWindow& pw) const {
        return Value(masters[pw.kind], QString("SELECT COUNT(*) FROM %1 WHERE %2 = 1 AND COALESCE(%3, '') <> ''")
                                           .arg(pw.table, pw.key, pw.nameColumn))
            .toInt();
    }
    void closeAll() {
        ui::DropRefusedEntries();
        for (ui::Form* w : ui::LoadedForms()) w->Unload();
        display::WaitUntil([this] { return boxes.Idle(); }, "the boxes of the unload");
        display::Settle();
    }

    QStringList masters;
    BoxAnswerer boxes;
};

class PagingOverARefusedEntry : public RecordPaging, public testing::WithParamInterface<int> {};

// Each road from record 2 with its refused entry standing: the field's message alone, the
// record shown kept with the entry as typed and the keyboard in it; corrected and saved, the
// master holds record 1's figure and record 2's correction. The control row corrects the
// entry before the click: the page runs, and the save stores record 2's correction.
TEST_P(PagingOverARefusedEntry, IsRefusedAndEachRecordKeepsItsOwnFigures) {
    const PagingWindow& pw = pagingWindows()[static_cast<size_t>(GetParam())];
    for (const Road road : {Road::Back, Road::Forward, Road::Add, Road::Delete}) {
        for (const bool corrected : {false, true}) {
            SCOPED_TRACE(std::string(pw.name) + ", " + nameOf(road) + (corrected ? " (corrected first)" : ""));
            ui::Form* w = opened(pw);
            ASSERT_TRUE(clickAndWait(
                pw.button(w, Road::Forward), [&] { return pw.shown() == 2; }, "record 2"));
            QWidget* f = pw.field(w);
            ASSERT_TRUE(f->isEnabled());
            const QString title = told(pw, f);
            if (corrected) {
                typeInto(f, pw.accepted);
                display::Key("Tab");
                display::Settle();
                EXPECT_FALSE(ui::HoldsRefusedEntry(f));
            }
            boxes.Clear();
            boxes.Answer("Delete", QMessageBox::Yes);
            if (!corrected) {
                display::Click(pw.button(w, road));
                ASSERT_TRUE(
                    display::WaitUntil([&] { return !boxes.Record().empty() && boxes.Idle(); }, "the field's message"));
                display::Settle();
                EXPECT_EQ(boxes.Titles(), QStringList{title}) << boxes.Texts().join(" | ").toStdString();
                EXPECT_EQ(pw.shown(), 2);
                EXPECT_EQ(pw.count(), 2);
                EXPECT_EQ(pw.shownName(), QString::fromLatin1(pw.names[1]));
                EXPECT_EQ(textOf(f), QString::fromLatin1(pw.refused));
                EXPECT_TRUE(ui::HoldsRefusedEntry(f));
                EXPECT_TRUE(
                    display::WaitUntil([f] { return QApplication::focusWidget() == f; }, "the focus in the field"));
                // Corrected where it stands, then saved.
                typeInto(f, pw.accepted);
                display::Key("Tab");
                display::Settle();
                EXPECT_FALSE(ui::HoldsRefusedEntry(f));
            } else {
                const int expected = road == Road::Add ? 3 : 1;
                EXPECT_TRUE(clickAndWait(
                    pw.button(w, road), [&] { return pw.shown() == expected; }, "the page"))
                    << "shows " << pw.shown();
                EXPECT_EQ(pw.count(), road == Road::Add ? 3 : road == Road::Delete ? 1 : 2);
            }
            save();
            EXPECT_DOUBLE_EQ(stored(pw, pw.names[0]), pw.figures[0]);
            if (corrected && road == Road::Delete) {
                EXPECT_EQ(storedCount(pw), 1);
            } else {
                EXPECT_DOUBLE_EQ(stored(pw, pw.names[1]), pw.acceptedStored);
                EXPECT_EQ(storedCount(pw), 2);
            }
            closeAll();
        }
    }
}

// Add, then the next record's first entry typed at once: the keyboard is in the new record's
// first field, enabled, and what is typed (a space in it too) lands there, no second record
// added. Delete of record 3 of 4 shows record 2, the one before; of record 1 the next, now
// number 1; the control row answers the question No, and record 3 stays shown.
class AddAndDelete : public RecordPaging, public testing::WithParamInterface<int> {};

TEST_P(AddAndDelete, AddFocusesTheNewRecordAndDeleteShowsTheNeighbour) {
    const PagingWindow& pw = pagingWindows()[static_cast<size_t>(GetParam())];
    {
        SCOPED_TRACE(std::string(pw.name) + ": Add");
        ui::Form* w = opened(pw);
        ASSERT_TRUE(clickAndWait(
            pw.button(w, Road::Add), [&] { return pw.count() == 3; }, "the new record"));
        QWidget* first = pw.first(w);
        EXPECT_EQ(pw.shown(), 3);
        EXPECT_TRUE(display::WaitUntil([first] { return QApplication::focusWidget() == first; }, "the focus in it"));
        EXPECT_TRUE(first->isEnabled());
        // A name, or a figure where the record's first field is an amount.
        const QString typed = first == pw.field(w) ? QStringLiteral("1200") : QStringLiteral("New One");
        display::Type(typed);
        EXPECT_TRUE(display::WaitUntil([&] { return textOf(first) == typed; }, "the typing in the new record"));
        display::Settle();
        EXPECT_EQ(pw.count(), 3);
        EXPECT_EQ(pw.shown(), 3);
        closeAll();
    }
    const struct {
        const char* name;
        int from;   // the record shown when Delete is clicked
        bool yes;   // the question's answer
        int shows;  // the record shown after it
        int nameOf; // pw.names[nameOf] is that record's name
        int left;
    } deletes[] = {
        {"record 3 of 4 deleted: the one before", 3, true, 2, 1, 3},
        {"record 1 of 4 deleted: the next", 1, true, 1, 1, 3},
        {"record 3 of 4, answered No: it stays", 3, false, 3, 0, 4},
    };
    for (const auto& d : deletes) {
        SCOPED_TRACE(std::string(pw.name) + ": " + d.name);
        ui::Form* w = opened(pw, 2); // four records: the two names, twice
        ASSERT_EQ(pw.count(), 4);
        while (pw.shown() != d.from) {
            const int at = pw.shown();
            ASSERT_TRUE(clickAndWait(
                pw.button(w, Road::Forward), [&] { return pw.shown() != at; }, "the next record"));
        }
        boxes.Clear();
        boxes.Answer("Delete", d.yes ? QMessageBox::Yes : QMessageBox::No);
        display::Click(pw.button(w, Road::Delete));
        ASSERT_TRUE(display::WaitUntil([&] { return !boxes.Record().empty() && boxes.Idle(); }, "the question"));
        display::Settle();
        EXPECT_EQ(pw.count(), d.left);
        EXPECT_EQ(pw.shown(), d.shows);
        EXPECT_EQ(pw.shownName(), QString::fromLatin1(pw.names[d.nameOf]));
        closeAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, AddAndDelete, testing::Range(0, static_cast<int>(pagingWindows().size())),
                         [](const testing::TestParamInfo<int>& i) {
                             std::string n = pagingWindows()[static_cast<size_t>(i.param)].name;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// A calculator that Initialise closes for its client (its OK by code, before the question)
// stays open over a refused entry standing in it: the question asks about the entry; Cancel
// keeps it as typed, Yes stops on the field's message with nothing stored. The control row
// corrects the entry first: Initialise's Yes saves and lets the client go.
TEST_F(RecordPaging, InitialiseKeepsACalculatorOverItsRefusedEntry) {
    const struct {
        int window; // pagingWindows()
        const char* initialise;
    } calculators[] = {{0, "mnuTrustFile(1)"}, {2, "mnuTrustFile(1)"}, {4, "New"}};
    for (const auto& c : calculators) {
        const PagingWindow& pw = pagingWindows()[static_cast<size_t>(c.window)];
        for (const char* answer : {"Cancel", "Yes", "corrected, Yes"}) {
            SCOPED_TRACE(std::string(pw.name) + ": Initialise answered " + answer);
            const bool corrected = std::string(answer) == "corrected, Yes";
            ui::Form* w = opened(pw);
            QPointer<QWidget> f = pw.field(w);
            const QString title = told(pw, f);
            if (corrected) {
                typeInto(f, pw.accepted);
                display::Key("Tab");
                display::Settle();
            }
            boxes.Clear();
            boxes.Answer("have not been saved",
                         std::string(answer) == "Cancel" ? QMessageBox::Cancel : QMessageBox::Yes);
            boxes.Answer(kSaved, QMessageBox::Yes);
            Window().RunItem(c.initialise);
            display::WaitUntil([&] { return boxes.Idle(); }, "the boxes answered");
            display::Settle();
            EXPECT_TRUE(boxes.Showed("have not been saved")) << boxes.Texts().join(" | ").toStdString();
            if (corrected) {
                // Record 1 was shown: it holds the correction, record 2 its own figure.
                EXPECT_DOUBLE_EQ(stored(pw, pw.names[0]), pw.acceptedStored);
                EXPECT_DOUBLE_EQ(stored(pw, pw.names[1]), pw.figures[1]);
                closeAll();
                continue;
            }
            ASSERT_TRUE(f) << "the calculator was closed with the entry";
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(textOf(f), QString::fromLatin1(pw.refused));
            EXPECT_TRUE(ui::HoldsRefusedEntry(f));
            EXPECT_FALSE(boxes.Showed(kSaved));
            EXPECT_EQ(storedCount(pw), 0); // nothing of the client stored
            if (std::string(answer) == "Yes") {
                EXPECT_TRUE(boxes.Titles().contains(title)) << boxes.Texts().join(" | ").toStdString();
            }
            closeAll();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PagingOverARefusedEntry, testing::Range(0, static_cast<int>(pagingWindows().size())),
                         [](const testing::TestParamInfo<int>& i) {
                             std::string n = pagingWindows()[static_cast<size_t>(i.param)].name;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

} // namespace
