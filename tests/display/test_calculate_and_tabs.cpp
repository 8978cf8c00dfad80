// On a real display, a window's Calculate shows on every page what the assessment used, and
// a tab opens with the keyboard in the first field a practitioner types in.
//
// Income Details with a salary on its certificate and a business loss answered
// "ring-fenced": whether s20A keeps the loss out turns on the whole taxable income, so a
// salary raised or lowered across the start of the maximum marginal rate (R1 817 000) and
// Alt+C change what the statement page must show, though it is another page of the window.
// And a tab chosen by a click, the focus in the page left, takes the keyboard in its first
// field that takes typing, never in a yellow figure of the certificates or a worked-out
// total.

#include "DisplayAppTest.h"
#include "RealDisplay.h"

#include "data/ClientData.h"
#include "individual/frmDeduct.h"
#include "individual/frmIncome.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Form.h"
#include "support/SettledClients.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

using individual::frmDeduct;
using individual::frmIncome;

class CalculateAndTabs : public display::WorkingCopiesTest {
  public:
    using apptest::AppTest::Window;

    // The window the menu item `item` opens, once it is shown and active.
    template <class W> W& open(const char* item) {
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
        EXPECT_TRUE(display::Activate(&Window()));
        Window().RunItem(QString::fromLatin1(item));
        auto& w = ui::Get<W>();
        EXPECT_TRUE(display::WaitUntil([&w] { return w.isVisible() && w.isActiveWindow(); }, "the window to come up"));
        return w;
    }
    // The tab clicked with the mouse, as a practitioner chooses a page.
    static void clickTab(ui::TabControl* tabs, int index) {
        QTabBar* bar = tabs->tabBar();
        // A tab the row has no room for shows its left part, where the user clicks it.
        const QRect tab = bar->tabRect(index);
        const QPoint at(tab.right() < bar->width() ? tab.center().x() : tab.left() + 8, tab.center().y());
        EXPECT_TRUE(display::ClickUntil(
            bar, [tabs, index] { return tabs->currentIndex() == index; }, "the tab chosen", at));
    }
    static std::string focusName() {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName().toStdString() : "nothing";
    }
    // A figure typed over what the field holds, as a practitioner corrects one.
    static void typeOver(QWidget* field, const QString& text) {
        ASSERT_TRUE(display::ClickInto(field));
        display::Keys({"ctrl+a"});
        display::Type(text);
    }
    display::BoxAnswerer boxes; // a box no row expects fails the row below
};

// A salary of `salary` (3601) on the certificate and one guest house run at a loss of
// 50 000 (20 000 rent, 70 000 costs), answered ring-fenced or not.
void salaryAndLoss(double salary, bool ringFenced) {
    data::Person& p = data::CD().person;
    p = data::Person{};
    p.PERS5 = 45;
    data::TaxCertificate c;
    c.CertIncomeRecCode[0] = 3601;
    c.CertIncomeRec[0] = salary;
    p.Certificates = {c};
    data::BusinessStatement s;
    s.Address = QStringLiteral("Guest house");
    s.RentIncome = 20000;
    s.AdminCosts = 70000;
    s.COPSplit = ringFenced ? QStringLiteral("Yes") : QStringLiteral("No");
    p.LBT.push_back(s);
    testing_support::SettleClients();
}

// The salary typed over on the certificates page and the window's Calculate pressed; then
// the statement page's last page, chosen by a click, shows the loss as the assessment took
// it. s20A(2): the test income is the taxable income with the losses set off added back,
// the salary here. 300 000 is below R1 817 000: s20 sets the loss off, total for taxation
// -50 000, taxable income 250 000, and the note says why. 2 000 000 is above it: the loss is
// kept out, total 0, taxable income 2 000 000, no note. 1 000 000 stays below: set off, the
// note giving the new R 1 000 000. Answered No, the loss is set off whatever the salary and
// no note shows (the control row).
TEST_F(CalculateAndTabs, IncomeDetailsCalculateShowsTheStatementAsTheAssessmentTookIt) {
    struct Case {
        const char* road;
        double before;
        bool ringFenced;
        const char* typed;
        bool byKey; // Alt+C, else a click on Calculate
        double total, taxable;
        const char* note; // the amount the note gives; nullptr: no note
    };
    const Case cases[] = {
        {"raised across the line, Alt+C", 300000, true, "2000000", true, 0, 2000000, nullptr},
        {"lowered across the line, Alt+C", 2000000, true, "300000", true, -50000, 250000, "R\u00A0300\u00A0000"},
        {"raised across the line, Calculate clicked", 300000, true, "2000000", false, 0, 2000000, nullptr},
        {"raised below the line, Alt+C", 300000, true, "1000000", true, -50000, 950000, "R\u00A01\u00A0000\u00A0000"},
        {"answered No, raised across the line", 300000, false, "2000000", true, -50000, 1950000, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        salaryAndLoss(c.before, c.ringFenced);
        auto& w = open<frmIncome>("Page2");
        ASSERT_EQ(w.SSIndexTab1->currentIndex(), 0);
        ASSERT_TRUE(w.numIncomeRec[1]->isVisible());
        typeOver(w.numIncomeRec[1], QString::fromLatin1(c.typed));
        ASSERT_TRUE(display::WaitUntil([&] { return w.numIncomeRec[1]->Text().remove(' ').startsWith(c.typed); },
                                       "the salary typed"));
        if (c.byKey)
            display::Keys({"alt+c"});
        else
            display::Click(w.cmdCalculate);
        const data::Person& p = data::CD().person;
        ASSERT_TRUE(display::WaitUntil([&] { return std::abs(p.TaxableIncome - c.taxable) < 0.005; },
                                       "the assessment on the new salary"))
            << p.TaxableIncome;
        clickTab(w.SSIndexTab1, 3);
        clickTab(w.LBTIndexTab, 2);
        ui::NumberEdit* total = w.num(QStringLiteral("numTotalForTaxation"));
        ASSERT_TRUE(display::WaitUntil([total] { return total->isVisible(); }, "the statement's last page"));
        EXPECT_EQ(total->Value(), c.total);
        EXPECT_EQ(p.LBT[1].TotalForTaxation, c.total);
        EXPECT_EQ(w.numLBTIncome->Value(), c.total); // "From LBT calculator" on the receipts page
        EXPECT_EQ(w.lblRingFenceNote->isVisible(), c.note != nullptr) << w.lblRingFenceNote->text().toStdString();
        if (c.note) {
            EXPECT_TRUE(w.lblRingFenceNote->text().contains(QString::fromUtf8(c.note)))
                << w.lblRingFenceNote->text().toStdString();
        }
        EXPECT_TRUE(boxes.Record().empty()) << boxes.Texts().join(" | ").toStdString();
        w.Unload();
    }
}

// Each tab of the two windows clicked with the keyboard in a field of the page left: the
// field that must have the keyboard, and a figure typed at once that must land there. The
// page the window opened on, chosen again, is the control row: its first field has the
// keyboard as when the window came up.
TEST_F(CalculateAndTabs, ATabOpensInTheFirstFieldAPractitionerTypesIn) {
    struct Case {
        const char* road;
        std::function<void(CalculateAndTabs&)> choose; // the tab clicked
        std::function<QLineEdit*()> field;
    };
    auto deduct = [] { return &ui::Get<frmDeduct>(); };
    auto income = [] { return &ui::Get<frmIncome>(); };
    const Case deductions[] = {
        {"Retirement Fund Contributions", [&](CalculateAndTabs&) { clickTab(deduct()->SSIndexTab2, 1); },
         [&] { return static_cast<QLineEdit*>(deduct()->num4001CPFC); }},
        {"back to Medical Deductions", [&](CalculateAndTabs&) { clickTab(deduct()->SSIndexTab2, 0); },
         [&] { return static_cast<QLineEdit*>(deduct()->num4020OMedExp); }},
        {"Travel Claims", [&](CalculateAndTabs&) { clickTab(deduct()->SSIndexTab1, 1); },
         [&] { return static_cast<QLineEdit*>(deduct()->numAllowReceived); }},
        {"Other Qualifying Ded.", [&](CalculateAndTabs&) { clickTab(deduct()->SSIndexTab1, 2); },
         [&] { return static_cast<QLineEdit*>(deduct()->num4017SubAllowance); }},
        {"Ass && Liab (Loc)", [&](CalculateAndTabs&) { clickTab(deduct()->SSIndexTab1, 3); },
         [&] { return deduct()->findChild<QLineEdit*>(QStringLiteral("numAssets(0)")); }},
        {"Ass && Liab (For)", [&](CalculateAndTabs&) { clickTab(deduct()->SSIndexTab1, 4); },
         [&] { return deduct()->findChild<QLineEdit*>(QStringLiteral("numAssetsFor(0)")); }},
        // The two questions above it answered neither way: a Space on one would answer it.
        {"Misc. Info", [&](CalculateAndTabs&) { clickTab(deduct()->SSIndexTab1, 5); },
         [&] { return static_cast<QLineEdit*>(deduct()->num4498LearnReg); }},
    };
    const Case incomes[] = {
        {"Foreign Inc.", [&](CalculateAndTabs&) { clickTab(income()->SSIndexTab1, 1); },
         [&] { return qobject_cast<QLineEdit*>(income()->num(QStringLiteral("num4218ForInterest"))); }},
        {"Cap. Gain/Loss, Other ...", [&](CalculateAndTabs&) { clickTab(income()->SSIndexTab1, 2); },
         [&] { return qobject_cast<QLineEdit*>(income()->num(QStringLiteral("num4250CapGain"))); }},
        {"Local Business Trade && Prof. Income.", [&](CalculateAndTabs&) { clickTab(income()->SSIndexTab1, 3); },
         [&] { return static_cast<QLineEdit*>(income()->txt(QStringLiteral("txtDescription"))); }},
        {"the statement's Adjustments", [&](CalculateAndTabs&) { clickTab(income()->LBTIndexTab, 1); },
         [&] { return qobject_cast<QLineEdit*>(income()->num(QStringLiteral("numLBTExpenditure(16)"))); }},
        {"the statement continued", [&](CalculateAndTabs&) { clickTab(income()->LBTIndexTab, 2); },
         [&] { return qobject_cast<QLineEdit*>(income()->num(QStringLiteral("numAssLossBF"))); }},
        {"back to Income, remuneration.", [&](CalculateAndTabs&) { clickTab(income()->SSIndexTab1, 0); },
         [&] { return static_cast<QLineEdit*>(income()->txtEmpSource); }},
    };
    const struct {
        const char* window;
        std::function<ui::Form&(CalculateAndTabs&)> open;
        std::function<QLineEdit*()> start; // the field the keyboard is in before the first tab
        const Case* cases;
        size_t count;
    } windows[] = {
        {"Deductions & Claims", [](CalculateAndTabs& t) -> ui::Form& { return t.open<frmDeduct>("Page3"); },
         [&] { return static_cast<QLineEdit*>(deduct()->num4020OMedExp); }, deductions, std::size(deductions)},
        {"Income Details", [](CalculateAndTabs& t) -> ui::Form& { return t.open<frmIncome>("Page2"); },
         [&] { return static_cast<QLineEdit*>(income()->txtEmpSource); }, incomes, std::size(incomes)},
    };
    for (const auto& win : windows) {
        data::CD().person = data::Person{};
        data::CD().person.PERS5 = 45;
        data::TaxCertificate c; // contributions on the certificate: the yellow figures hold them
        c.CertIncomeRecCode[0] = 3601;
        c.CertIncomeRec[0] = 400000;
        data::CD().person.Certificates = {c};
        data::CD().person.IRP5TOT4001 = 30000;
        data::BusinessStatement statement; // a statement shown: its pages take typing
        statement.Address = QStringLiteral("Guest house");
        data::CD().person.LBT.push_back(statement);
        data::Vehicle car; // a vehicle with its records kept: the travel page takes typing
        car.ta102 = 1;
        data::CD().person.Vehicles = {car};
        testing_support::SettleClients();
        ui::Form& w = win.open(*this);
        ASSERT_TRUE(display::ClickInto(win.start()));
        for (size_t i = 0; i < win.count; ++i) {
            const Case& c = win.cases[i];
            SCOPED_TRACE(std::string(win.window) + ": " + c.road);
            c.choose(*this);
            QLineEdit* field = c.field();
            ASSERT_TRUE(field);
            ASSERT_TRUE(display::WaitUntil([field] { return field->hasFocus(); }, "the first field to have the keyboard"))
                << "the focus is on " << focusName();
            field->selectAll();
            display::Type("1234");
            EXPECT_TRUE(display::WaitUntil([field] { return field->text().remove(' ').startsWith("1234"); },
                                           "the figure typed"))
                << field->text().toStdString();
        }
        EXPECT_TRUE(boxes.Record().empty()) << boxes.Texts().join(" | ").toStdString();
        w.Unload();
    }
}

} // namespace
