// Ctrl+S saves the client of the window the user last brought up or worked in: the trust in
// a trust's window, the company in a company's window, the individual's at first, and in a
// window of no client the kind whose window came before it, each through its kind's Save as
// the menu item runs it (the field being typed in first, a refusal stopping it), and
// nothing while that Save is shut. The key goes through the application's shortcuts as a
// keyboard gives it, so a second shortcut answering Ctrl+S (the menu items' own) shows as
// no Save run at all.

#include "AppFixture.h"

#include "app/files/FileWindows.h"
#include "individual/frmItemise.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using apptest::AppTest;

namespace {

const char* const kSaves[] = {"Save", "mnuTrustFile(4)", "mnuCompFile(3)"};

class SaveKey : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        app::MDIForm1& w = Window();
        // Each Save records that it ran, in place of the kind's save.
        for (const char* item : kSaves) w.SetCommand(item, [this, item] { ran << item; });
        w.resize(1400, 900);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    void TearDown() override {
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
        AppTest::TearDown();
    }

    // The window the menu item shows, the keyboard given to its first field that takes an
    // amount.
    QWidget* showAndFocus(const char* item) {
        Window().RunItem(item);
        QApplication::processEvents();
        ui::Form* shown = nullptr;
        for (ui::Form* f : ui::LoadedForms())
            if (f->isVisible()) shown = f;
        EXPECT_TRUE(shown) << item;
        if (!shown) return nullptr;
        QWidget* field = nullptr;
        for (auto* e : shown->findChildren<ui::ValueEdit*>())
            if (!field && e->isVisibleTo(shown) && e->isEnabled() && !e->ReadOnly()) field = e;
        // A window that takes no amount (an assessment shown): its first control that takes
        // the keyboard.
        for (auto* w : shown->findChildren<QWidget*>())
            if (!field && w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(shown) && w->isEnabled()) field = w;
        EXPECT_TRUE(field) << item;
        if (!field) return nullptr;
        // The page of a tab control that holds it chosen, as a click on its tab does.
        for (QWidget* w = field; w && w != shown; w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
        QApplication::setActiveWindow(field->window());
        field->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        // A tab control hands the keyboard to its tabs.
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == field || field->isAncestorOf(focus)) << item;
        return focus;
    }
    static void ctrlS() {
        QWidget* to = QApplication::focusWidget();
        ASSERT_NE(to, nullptr);
        QTest::keyClick(to, Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
    }

    QStringList ran;
};

} // namespace

// The windows of each kind, and some of no client, each with the Save Ctrl+S runs there; the
// Save it runs is the one item that shows the key in its caption.
TEST_F(SaveKey, RunsTheSaveOfTheWindowsClient) {
    const struct {
        const char* window; // the menu item that shows it
        const char* save;
    } cases[] = {
        {"Page1", "Save"},                             // Personal Details
        {"Page2", "Save"},                             // Income Details
        {"PerEst1", "Save"},                           // the individual's provisional tax
        {"mnuTrustTrustDetails", "mnuTrustFile(4)"},   // the trust's details
        {"mnuTrustTrusBen", "mnuTrustFile(4)"},        // its trustees and beneficiaries
        {"mnuTrustIncExp", "mnuTrustFile(4)"},         // its income and expenditure
        {"mnuTrustProvTaxPaid", "mnuTrustFile(4)"},    // its provisional tax paid
        {"mnuTrustReport_Asses", "mnuTrustFile(4)"},   // its assessment: figures shown, none typed
        {"mnuKAMTrustsCaptureData", "mnuTrustFile(4)"}, // the admin manager's card of the trust
        {"mnuCompDetails", "mnuCompFile(3)"},          // the company's details
        {"mnuCompIncExp", "mnuCompFile(3)"},           // its financial review
        {"mnuCompProvTaxPaid", "mnuCompFile(3)"},      // its provisional tax paid
        {"mnuCompProvEstReport", "mnuCompFile(3)"},    // its provisional estimate
        {"mnuCompAssReport", "mnuCompFile(3)"},        // its assessment
        {"mnuLoans1", "mnuCompFile(3)"},               // a calculator of no client: the company's came last
        {"Page1", "Save"},                             // the individual's again
        {"Monthly", "Save"},                           // the PAYE check: the individual's came last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ran.clear();
        if (!showAndFocus(c.window)) continue;
        ctrlS();
        EXPECT_EQ(ran, QStringList{c.save});
        EXPECT_EQ(Window().SaveItemOfWindow(QApplication::focusWidget()), c.save);
        for (const char* item : kSaves)
            EXPECT_EQ(Window().Item(item)->text().endsWith("\tCtrl+S"), QString(item) == c.save) << item;
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
    }
}

// The itemisation grid is the client's whose list it holds.
TEST_F(SaveKey, TheItemisationGridIsItsCallersWindow) {
    const struct {
        const char* caller;
        const char* save;
    } cases[] = {
        {"TrustIncExp", "mnuTrustFile(4)"}, {"TrustPropRentInc", "mnuTrustFile(4)"},
        {"CompanyCapGains", "mnuCompFile(3)"}, {"IncomeScreen", "Save"},
    };
    auto& grid = ui::Get<individual::frmItemise>();
    for (const auto& c : cases) {
        data::CD().person.ItemiseCaller = QString::fromLatin1(c.caller);
        EXPECT_EQ(Window().SaveItemOfWindow(&grid), c.save) << c.caller;
    }
    data::CD().person.ItemiseCaller.clear();
}

// An entry the field refuses stops the Save with the field's message, in every kind's
// window; the entry stays in the field with the keyboard.
TEST_F(SaveKey, ARefusedEntryStopsTheSaveWithTheFieldsMessage) {
    for (const char* window : {"Page2", "mnuTrustIncExp", "mnuCompIncExp"}) {
        SCOPED_TRACE(window);
        ran.clear();
        ui::script::ClearRecord();
        QWidget* field = showAndFocus(window);
        if (!field) continue;
        QTest::keyClicks(field, "3OOOO"); // the letter O for a 0: no figure
        ctrlS();
        EXPECT_TRUE(ran.isEmpty()) << ran.join(", ").toStdString();
        EXPECT_EQ(Titles(), QStringList{ui::kNotANumberTitle});
        EXPECT_EQ(static_cast<ui::ValueEdit*>(field)->Text(), "3OOOO");
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
    }
}

// While a file window (or the log-on window) holds the file commands shut, Ctrl+S saves
// nothing, in any kind's window, as the shut menu item would not.
TEST_F(SaveKey, SavesNothingWhileTheFileCommandsAreShut) {
    for (const char* window : {"Page1", "mnuTrustTrustDetails", "mnuCompDetails"}) {
        SCOPED_TRACE(window);
        ran.clear();
        if (!showAndFocus(window)) continue;
        {
            app::FileCommandsShut shut;
            ctrlS();
            EXPECT_TRUE(ran.isEmpty()) << ran.join(", ").toStdString();
        }
        ctrlS(); // the shut given back: the kind's Save again
        EXPECT_EQ(ran.size(), 1);
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
    }
}

// Before any client's window came up the key saves the individual, and only the
// individual's Save shows it; no Save has a shortcut of its own to share the key with.
TEST_F(SaveKey, AtFirstOnlyTheIndividualsSaveShowsTheKey) {
    for (const char* item : kSaves) {
        EXPECT_EQ(Window().Item(item)->text().endsWith("\tCtrl+S"), QString(item) == "Save") << item;
        EXPECT_TRUE(Window().Item(item)->shortcut().isEmpty()) << item;
    }
}

namespace {

// A kind's Save chosen from the menu (or its toolbar button) while another kind's field
// holds typing not yet taken, one that its own field would refuse: that save runs and says
// nothing of it; the typing stays as typed, for its own kind's next command to take.
TEST_F(SaveKey, AnotherKindsTypingDoesNotStopThisKindsSave) {
    const struct {
        const char* window; // where the typing is
        const char* save;   // the other kind's Save chosen from the menu
    } cases[] = {
        {"mnuTrustIncExp", "Save"},
        {"mnuCompIncExp", "mnuTrustFile(4)"},
        {"Page2", "mnuCompFile(3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ran.clear();
        ui::script::ClearRecord();
        QWidget* field = showAndFocus(c.window);
        if (!field) continue;
        QTest::keyClicks(field, "3OOOO"); // the letter O for a 0: no figure
        Window().RunItem(c.save);
        EXPECT_EQ(ran, QStringList{c.save});
        EXPECT_EQ(Titles(), QStringList{});
        EXPECT_EQ(static_cast<ui::ValueEdit*>(field)->Text(), "3OOOO");
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
    }
}

} // namespace
