// A window's client is marked changed by the user's edits in it, never by the window being
// shown or filled by code: each kind of edit marks once, each programmatic fill nothing,
// and the buttons that only look, print, close or move between pages mark nothing.
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Form.h"
#include "platform/ui/SpinButton.h"
#include "platform/ui/UserEdits.h"
#include "ui_keys.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <functional>

using namespace ui;
using namespace ui_test;

namespace {

struct EditWindow {
    Form form;
    TextBox* text = new TextBox(&form);
    NumberEdit* figure = new NumberEdit(&form);
    TextBox* locked = new TextBox(&form);
    QPlainTextEdit* notes = new QPlainTextEdit(&form);
    CheckBox* tick = new CheckBox(&form);
    OptionButton* option = new OptionButton(&form);
    ComboBox* choice = new ComboBox(&form);
    SpinButton* spin = new SpinButton(&form);
    int marks = 0;
    EditWindow() {
        locked->setReadOnly(true);
        choice->addItem("Yes");
        choice->addItem("No");
        form.show();
        MarkOnUserEdits(&form, [this] { ++marks; });
    }
};

TEST(UserEdits, TheUsersEditsMarkAndFillsByCodeLooksAndMovesDoNot) {
    const struct {
        const char* what;
        bool marks;
        std::function<void(EditWindow&)> act;
    } acts[] = {
        {"a letter typed", true,
         [](EditWindow& w) {
             Focus(w.text);
             Type("a");
         }},
        {"a figure typed", true,
         [](EditWindow& w) {
             Focus(w.figure);
             Type("5");
         }},
        {"Backspace", true,
         [](EditWindow& w) {
             w.text->setText("ab");
             Focus(w.text);
             Backspace();
         }},
        {"Delete", true,
         [](EditWindow& w) {
             Focus(w.text);
             Key(Qt::Key_Delete);
         }},
        {"Ctrl+V", true,
         [](EditWindow& w) {
             Focus(w.text);
             Key(Qt::Key_V, {}, Qt::ControlModifier);
         }},
        {"Ctrl+X", true,
         [](EditWindow& w) {
             Focus(w.text);
             Key(Qt::Key_X, {}, Qt::ControlModifier);
         }},
        {"Shift+Insert", true,
         [](EditWindow& w) {
             Focus(w.text);
             Key(Qt::Key_Insert, {}, Qt::ShiftModifier);
         }},
        {"a note typed", true,
         [](EditWindow& w) {
             Focus(w.notes);
             Type("n");
         }},
        {"Enter in a note", true,
         [](EditWindow& w) {
             Focus(w.notes);
             Enter();
         }},
        {"the middle button pastes", true,
         [](EditWindow& w) {
             QMouseEvent up(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::MiddleButton, Qt::NoButton,
                            Qt::NoModifier);
             QApplication::sendEvent(w.text, &up);
         }},
        {"a box ticked", true, [](EditWindow& w) { w.tick->click(); }},
        {"an option taken", true, [](EditWindow& w) { w.option->click(); }},
        {"a list choice", true, [](EditWindow& w) { emit w.choice->activated(1); }},
        {"a spin up", true, [](EditWindow& w) { w.spin->ClickUp(); }},
        {"a spin down", true, [](EditWindow& w) { w.spin->ClickDown(); }},
        {"a field added later, typed into", true,
         [](EditWindow& w) {
             auto* later = new TextBox(&w.form);
             later->show();
             Focus(later);
             Type("z");
         }},
        {"a button that acts", true,
         [](EditWindow& w) {
             auto* b = new CommandButton(&w.form, "Calculate");
             b->setObjectName("cmdCalculate");
             b->show();
             b->DoClick();
         }},

        {"texts set by code", false,
         [](EditWindow& w) {
             w.text->setText("Smith");
             w.figure->setValue(1200);
             w.notes->setPlainText("x");
         }},
        {"a box, an option and a list set by code", false,
         [](EditWindow& w) {
             w.tick->setChecked(true);
             w.option->setChecked(true);
             w.choice->setCurrentIndex(1);
         }},
        {"the focus moved with Tab and arrows", false,
         [](EditWindow& w) {
             Focus(w.text);
             Key(Qt::Key_Tab, "\t");
             Key(Qt::Key_Left);
             Key(Qt::Key_Home);
         }},
        {"Ctrl+C copies", false,
         [](EditWindow& w) {
             Focus(w.text);
             Key(Qt::Key_C, {}, Qt::ControlModifier);
         }},
        {"Enter in a one-line field", false,
         [](EditWindow& w) {
             Focus(w.text);
             Enter();
         }},
        {"typing into a read-only field", false,
         [](EditWindow& w) {
             Focus(w.locked);
             Type("q");
         }},
        {"the window shown again", false,
         [](EditWindow& w) {
             w.form.hide();
             w.form.show();
         }},
    };
    for (const auto& a : acts) {
        SCOPED_TRACE(a.what);
        EditWindow w;
        a.act(w);
        if (a.marks) {
            EXPECT_GE(w.marks, 1);
        } else {
            EXPECT_EQ(w.marks, 0);
        }
    }
}

TEST(UserEdits, OnlyTheButtonsThatChangeNothingAreLeftUnmarked) {
    const struct {
        const char* name;
        bool changesNothing;
    } buttons[] = {
        {"cmdHelp", true},        {"cmdInfo(3)", true},
        {"cmdOKInfo", true},      {"cmdPrint", true},
        {"cmdPD", true},          {"cmdVR", true},
        {"cmdIRPVR", true},       {"cmdLBTPD", true},
        {"cmdCancel", true},      {"cmdLBTCancel", true},
        {"cmdCloseLookUp", true}, {"cmdForward", true},
        {"cmdBack", true},        {"cmdIRPForward", true},
        {"cmdCalculate", false},  {"cmdItemise(0)", false},
        {"cmdOk", false},         {"cmdAdd", false},
        {"cmdDelete", false},     {"cmdUseDefault", false},
        {"cmdSamePost", false},   {"", false},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(ButtonChangesNothing(b.name), b.changesNothing);
        EditWindow w;
        auto* button = new CommandButton(&w.form, "x");
        button->setObjectName(b.name);
        button->show(); // added after the watch began: joined as it is polished
        button->DoClick();
        EXPECT_EQ(w.marks, b.changesNothing ? 0 : 1);
    }
}

TEST(UserEdits, AGridCellTypedMarksAndASecondWatchIsNotAdded) {
    EditWindow w;
    auto* grid = new DataGrid(&w.form);
    emit grid->CellTyped();
    EXPECT_EQ(w.marks, 1);
    int second = 0;
    MarkOnUserEdits(&w.form, [&] { ++second; });
    Focus(w.text);
    Type("a");
    EXPECT_EQ(w.marks, 2);
    EXPECT_EQ(second, 0);
}

} // namespace
