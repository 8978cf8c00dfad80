// A window's access keys, as Qt's own mnemonics behave: a letter one reachable control holds
// acts on it, a letter two hold only moves the focus between them, a covered control is not
// reached, and a panel that is up has its letters first.
#include "platform/ui/AccessKeys.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "ui_keys.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// A window of buttons, a labelled field and two panels that open over the buttons' rows:
//   row 1 (y 10):  &Calculate  &Delete  &Add  E&xtra
//   row 2 (y 60):  &Back  &Both  &Forward
//   field:         "&Name" label with its line edit (y 110)
//   the print panel (x 0..185, y 0..100, over the first two of each row; "&Add" beside it):
//                  &Afrikaans print  &Cancel  /  &Delete details  &Both
//   the detail panel (x 0..95, y 0..100, over the print panel's left column): &OK / &Cancel
class Sheet : public ui::Form {
  public:
    Sheet() {
        resize(600, 300);
        for (auto [name, caption, x, y] : {Spot{"calculate", "&Calculate", 10, 10}, Spot{"delete", "&Delete", 100, 10},
                                           Spot{"add", "&Add", 190, 10}, Spot{"extra", "E&xtra", 400, 10},
                                           Spot{"back", "&Back", 10, 60}, Spot{"both", "&Both", 100, 60},
                                           Spot{"forward", "&Forward", 400, 60}})
            button(this, name, caption, x, y);
        auto* label = new QLabel(QStringLiteral("&Name"), this);
        label->setGeometry(10, 110, 60, 24);
        name = new QLineEdit(this);
        name->setObjectName(QStringLiteral("name"));
        name->setGeometry(80, 110, 200, 24);
        label->setBuddy(name);

        print = panel("print", 0, 0, 185, 100);
        button(print, "afrikaans", "&Afrikaans print", 10, 10);
        button(print, "cancel", "&Cancel", 100, 10);
        button(print, "details", "&Delete details", 10, 50);
        button(print, "panelBoth", "&Both", 100, 50);
        detail = panel("detail", 0, 0, 95, 100);
        button(detail, "ok", "&OK", 5, 10);
        button(detail, "detailCancel", "&Cancel", 5, 50);
    }
    QPushButton* Button(const char* name) const { return findChild<QPushButton*>(QString::fromLatin1(name)); }
    QGroupBox* print;
    QGroupBox* detail;
    QLineEdit* name;
    std::map<QString, int> clicks;

  private:
    struct Spot {
        const char* name;
        const char* caption;
        int x, y;
    };
    void button(QWidget* on, const char* name, const char* caption, int x, int y) {
        auto* b = new QPushButton(QString::fromLatin1(caption), on);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, 80, 30);
        connect(b, &QPushButton::clicked, this, [this, b] { ++clicks[b->objectName()]; });
    }
    QGroupBox* panel(const char* name, int x, int y, int w, int h) {
        auto* p = new QGroupBox(this);
        p->setObjectName(QString::fromLatin1(name));
        p->setAutoFillBackground(true);
        p->setGeometry(x, y, w, h);
        p->setVisible(false);
        return p;
    }
};

class AccessKeyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sheet = std::make_unique<Sheet>();
        sheet->show();
        ASSERT_TRUE(ui_test::Focus(sheet->Button("forward")));
    }
    void Open(QGroupBox* panel) {
        panel->setVisible(true);
        panel->raise();
    }
    // Alt and the letter, pressed where the focus is, as the window system delivers it.
    void Alt(char letter) {
        QWidget* to = QApplication::focusWidget();
        ASSERT_NE(to, nullptr);
        ui_test::Key(Qt::Key_A + (letter - 'A'), QString(QChar::fromLatin1(letter).toLower()), Qt::AltModifier);
        QApplication::processEvents();
    }
    QString Focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    int Clicks() const {
        int n = 0;
        for (const auto& [name, count] : sheet->clicks) n += count;
        return n;
    }
    std::unique_ptr<Sheet> sheet;
};

} // namespace

// With no panel up, each letter and what it does.
TEST_F(AccessKeyTest, OneHolderIsPressedTwoHoldersOnlyTakeTheFocusInTurn) {
    Alt('C');
    EXPECT_EQ(sheet->clicks["calculate"], 1);
    EXPECT_EQ(Focused(), "calculate");
    Alt('N');
    EXPECT_EQ(Focused(), "name") << "a label's letter gives its field the focus";
    EXPECT_EQ(Clicks(), 1);
    // A letter nobody holds types nothing into the field.
    Alt('Q');
    EXPECT_EQ(sheet->name->text(), QString());

    // Two buttons hold B: the first Alt+B goes to the first, the next to the other, then back.
    Alt('B');
    EXPECT_EQ(Focused(), "back");
    Alt('B');
    EXPECT_EQ(Focused(), "both");
    Alt('B');
    EXPECT_EQ(Focused(), "back");
    EXPECT_EQ(Clicks(), 1) << "a shared letter presses nothing";

    // A hidden or disabled holder does not count: the other is pressed.
    sheet->Button("back")->setEnabled(false);
    Alt('B');
    EXPECT_EQ(sheet->clicks["both"], 1);
    sheet->Button("both")->setVisible(false);
    Alt('B');
    EXPECT_EQ(Clicks(), 2) << "no holder left: the key does nothing in the window";
}

// The print panel is up over the first buttons of both rows. What it covers is out of
// reach; its own letters come before those of the window's buttons still in sight.
TEST_F(AccessKeyTest, APanelUpCoversWhatIsBeneathAndItsLettersComeFirst) {
    Open(sheet->print);
    const struct {
        char letter;
        const char* pressed; // null: nothing is pressed
        const char* focused;
    } cases[] = {
        {'A', "afrikaans", "afrikaans"},  // "&Add" is beside the panel, in sight: the panel's first
        {'D', "details", "details"},      // "&Delete" is covered
        {'B', "panelBoth", "panelBoth"},  // "&Back" and "&Both" are covered
        {'X', "extra", "extra"},          // only the window holds it: pressed
        {'C', "cancel", "cancel"},        // the covered "&Calculate" is not reached
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        sheet->clicks.clear();
        ASSERT_TRUE(ui_test::Focus(sheet->Button("forward")));
        Alt(c.letter);
        EXPECT_EQ(Clicks(), c.pressed ? 1 : 0);
        if (c.pressed) {
            EXPECT_EQ(sheet->clicks[c.pressed], 1);
        }
        EXPECT_EQ(Focused(), c.focused);
    }
}

// A panel over the print panel: the print panel's controls beneath it are covered, and of the
// two "&Cancel"s in sight the topmost panel's is the one pressed.
TEST_F(AccessKeyTest, ThePanelOnTopComesFirst) {
    Open(sheet->print);
    Open(sheet->detail);
    ASSERT_TRUE(ui_test::Focus(sheet->Button("forward")));
    Alt('A');
    EXPECT_EQ(sheet->clicks["afrikaans"], 0) << "covered by the detail panel";
    EXPECT_EQ(sheet->clicks["add"], 1) << "the only holder in reach";
    Alt('C');
    EXPECT_EQ(sheet->clicks["detailCancel"], 1);
    EXPECT_EQ(sheet->clicks["cancel"], 0);
    // Wider than the detail panel, the print panel's "&Both" stays in sight beside it, over
    // the window's own two.
    Alt('B');
    EXPECT_EQ(sheet->clicks["panelBoth"], 1);
}

// Another window kept over this one covers what lies beneath it.
TEST_F(AccessKeyTest, AWindowOverTheControlCoversIt) {
    QWidget over(sheet.get(), Qt::Tool);
    const QPoint at = sheet->Button("extra")->mapToGlobal(QPoint(0, 0));
    over.setGeometry(at.x() - 5, at.y() - 5, 120, 50);
    over.show();
    EXPECT_FALSE(ui::Reachable(*sheet->Button("extra")));
    EXPECT_TRUE(ui::Reachable(*sheet->Button("forward")));
    EXPECT_FALSE(ui::AccessKeyTarget(*sheet, QChar(u'X')));
    over.hide();
    EXPECT_EQ(ui::AccessKeyTarget(*sheet, QChar(u'X')).target, sheet->Button("extra"));
}

// A control half under a raised panel or another window is out of reach, though its middle
// is in sight: Alt+M pressed Provisional Estimates' 2nd "&MTC Calculator" under the print
// panel, which covered the button's left part only.
TEST_F(AccessKeyTest, AControlPartlyUnderAPanelOrAWindowIsOutOfReach) {
    QPushButton* extra = sheet->Button("extra"); // x 400..480, y 10..40: its middle at x 440
    Open(sheet->print);
    sheet->print->setGeometry(0, 0, 420, 100); // over the button's first 20 pixels
    ASSERT_FALSE(sheet->print->geometry().contains(sheet->print->parentWidget()->mapFromGlobal(
        extra->mapToGlobal(extra->rect().center()))));
    EXPECT_FALSE(ui::Reachable(*extra));
    ASSERT_TRUE(ui_test::Focus(sheet->Button("forward")));
    Alt('X');
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(Focused(), "forward");
    // The panel back beside it: in reach again.
    sheet->print->setGeometry(0, 0, 185, 100);
    EXPECT_TRUE(ui::Reachable(*extra));

    // A window over its right end.
    QWidget over(sheet.get(), Qt::Tool);
    const QPoint at = extra->mapToGlobal(QPoint(extra->width() - 10, 0));
    over.setGeometry(at.x(), at.y(), 120, 50);
    over.show();
    EXPECT_FALSE(ui::Reachable(*extra));
    EXPECT_FALSE(ui::AccessKeyTarget(*sheet, QChar(u'X')));
    over.hide();
    EXPECT_TRUE(ui::Reachable(*extra));
}
