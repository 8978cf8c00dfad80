// On a real display, a window opens with the keyboard in its first field, or on the chosen
// option of a group, never on an option a Space would choose: the first word typed lands
// in the field, whichever road showed the window (the menu clicked, its letters, the
// toolbar's button). And a window with OK or Close takes Return and Esc as a desktop window
// does: Return presses OK, Esc presses Cancel or Close, or closes a window with OK alone as
// its close box does; what was typed into its field is kept, not dropped.

#include "DisplayAppTest.h"
#include "RealDisplay.h"

#include "app/AppFixture.h"
#include "app/help/frmAbout.h"
#include "company/company_tax.h"
#include "company/frmCompanyDetails.h"
#include "company/frmCompanyIncExp.h"
#include "data/schema/schema.h"
#include "individual/frmPersDetails.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Form.h"
#include "support/SettledClients.h"
#include "trust/frmTrustDetails.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

class WindowFocusAndKeys : public display::WorkingCopiesTest {
  public:
    using apptest::AppTest::Window;
    // The window of the object name `name`, once it is shown and active.
    static ui::Form* shown(const QString& name) {
        ui::Form* found = nullptr;
        display::WaitUntil(
            [&] {
                for (ui::Form* f : ui::LoadedForms())
                    if (f->objectName() == name && f->isVisible() && f->isActiveWindow()) found = f;
                return found != nullptr;
            },
            "the window to come up");
        return found;
    }
    static bool closed(const QString& name) {
        for (ui::Form* f : ui::LoadedForms())
            if (f->objectName() == name && f->Visible()) return false;
        return true;
    }
    display::BoxAnswerer boxes; // a box no row expects is answered, and fails the row below
};

using Road = std::function<void(WindowFocusAndKeys&)>;

// Each window of a client on each road that shows it, the field that must have the
// keyboard, and a word typed at once that must land there.
TEST_F(WindowFocusAndKeys, AClientsWindowOpensWithTheKeyboardInItsFirstField) {
    struct Case {
        const char* road;
        const char* window;
        Road open;
        std::function<QWidget*()> field;
    };
    auto pers = [] { return static_cast<QWidget*>(ui::Get<individual::frmPersDetails>().txtLastName); };
    auto trust = [] { return static_cast<QWidget*>(ui::Get<trust::frmTrustDetails>().txtTrustName); };
    auto comp = [] { return static_cast<QWidget*>(ui::Get<company::frmCompanyDetails>().txtCompanyRegName); };
    const Case cases[] = {
        {"the menu item", "frmPersDetails", [](WindowFocusAndKeys& t) { t.Window().RunItem("Page1"); }, pers},
        {"its letters", "frmPersDetails", [](WindowFocusAndKeys&) { display::Keys({"alt+e", "p"}); }, pers},
        {"the toolbar", "frmPersDetails", [](WindowFocusAndKeys& t) { display::ClickToolbarButton(t.Window(), "persdet"); }, pers},
        {"the menu item", "frmTrustDetails", [](WindowFocusAndKeys& t) { t.Window().RunItem("mnuTrustTrustDetails"); },
         trust},
        {"the menu item", "frmCompanyDetails", [](WindowFocusAndKeys& t) { t.Window().RunItem("mnuCompDetails"); },
         comp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " by " + c.road);
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
        ASSERT_TRUE(display::Activate(&Window()));
        c.open(*this);
        ui::Form* w = shown(c.window);
        ASSERT_TRUE(w);
        QWidget* field = c.field();
        ASSERT_TRUE(display::WaitUntil([field] { return field->hasFocus(); }, "the first field to have the keyboard"))
            << "the focus is on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
        display::Type("Radebe");
        auto* edit = qobject_cast<QLineEdit*>(field);
        ASSERT_TRUE(edit);
        EXPECT_TRUE(display::WaitUntil([edit] { return edit->text() == "Radebe"; }, "the first word typed"))
            << edit->text().toStdString();
        edit->clear();
    }
}

// The company's type is a group of options: the window opens in its first figure or on the
// type stored, never on another type, so a Space chooses no type, whichever is stored.
TEST_F(WindowFocusAndKeys, TheFinancialReviewNeverOpensOnATypeNotChosen) {
    for (int type : {company::SmallBusiness, company::Basic, company::Labour, company::Turnover}) {
        SCOPED_TRACE(company::kTypeTexts[type]);
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
        data::CD().company.TypeOfCompany = QString::fromLatin1(company::kTypeTexts[type]);
        testing_support::SettleClients();
        ASSERT_TRUE(display::Activate(&Window()));
        Window().RunItem("mnuCompIncExp");
        ASSERT_TRUE(shown("frmCompanyIncExp"));
        auto& w = ui::Get<company::frmCompanyIncExp>();
        QWidget* figure = w.fields.numCompNetIncome;
        QWidget* chosen = w.optTypeOfCompany[type];
        ASSERT_TRUE(display::WaitUntil([figure, chosen] { return figure->hasFocus() || chosen->hasFocus(); },
                                       "the first figure or the type stored to have the keyboard"))
            << "the focus is on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
        for (int i = 0; i < 4; ++i)
            if (i != type) {
                EXPECT_FALSE(w.optTypeOfCompany[i]->hasFocus()) << i;
            }
        if (chosen->hasFocus()) {
            EXPECT_TRUE(display::KeyTaken("space", Qt::Key_Space));
        }
        EXPECT_TRUE(w.optTypeOfCompany[type]->Value());
        EXPECT_EQ(data::CD().company.TypeOfCompany, QString::fromLatin1(company::kTypeTexts[type]));
    }
}

// Return and Esc on each window with an OK or Close, shown as the menu shows it.
TEST_F(WindowFocusAndKeys, ReturnAndEscCloseAWindowWithOKOrClose) {
    struct Case {
        const char* item;
        const char* window;
        const char* key;
    };
    const Case cases[] = {
        {"About", "frmAbout", "Return"},
        {"About", "frmAbout", "Escape"},
        {"mnuAboutContacts", "frmAboutContacts", "Escape"},
        {"Page1", "frmPersDetails", "Escape"},
        {"mnuTrustTrustDetails", "frmTrustDetails", "Escape"},
        {"mnuCompDetails", "frmCompanyDetails", "Escape"},
        {"mnuCompIncExp", "frmCompanyIncExp", "Escape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.key);
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
        ASSERT_TRUE(display::Activate(&Window()));
        Window().RunItem(c.item);
        ASSERT_TRUE(shown(c.window));
        display::Key(c.key);
        EXPECT_TRUE(display::WaitUntil([&c] { return closed(c.window); }, "the window to close"));
        EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
    }
}

// Esc closes Personal Details as its close box does: the surname typed and not yet left is
// the client's, not dropped; Return recalculates and goes to OK, and a second Return
// presses it.
TEST_F(WindowFocusAndKeys, TypingIsKeptWhenEscOrReturnClosesTheWindow) {
    for (const QStringList& keys : {QStringList{"Escape"}, QStringList{"Return", "Return"}}) {
        SCOPED_TRACE(keys.join(' ').toStdString());
        for (ui::Form* f : ui::LoadedForms()) f->Unload();
        data::CD().person.Surname.clear();
        ASSERT_TRUE(display::Activate(&Window()));
        Window().RunItem("Page1");
        ASSERT_TRUE(shown("frmPersDetails"));
        auto& w = ui::Get<individual::frmPersDetails>();
        QLineEdit* surname = w.txtLastName;
        ASSERT_TRUE(display::WaitUntil([surname] { return surname->hasFocus(); }, "Surname to have the keyboard"));
        display::Type("Radebe");
        ASSERT_TRUE(display::WaitUntil([surname] { return surname->text() == "Radebe"; }, "the typing"));
        display::Key(keys[0]);
        if (keys.size() > 1) {
            QWidget* ok = w.cmdOk;
            ASSERT_TRUE(display::WaitUntil([ok] { return ok->hasFocus(); }, "OK to have the keyboard"));
            EXPECT_TRUE(w.Visible()) << "the first Return only recalculates";
            display::Key(keys[1]);
        }
        EXPECT_TRUE(display::WaitUntil([] { return closed("frmPersDetails"); }, "the window to close"));
        EXPECT_EQ(data::CD().person.Surname, "Radebe");
    }
}

} // namespace
