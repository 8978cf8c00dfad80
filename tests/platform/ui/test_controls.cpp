// Controls: values set by code raise the same events as the user's changes, the old
// limits and states, captions and control arrays.
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Form.h"
#include "ui_keys.h"

#include <gtest/gtest.h>

using namespace ui;
using namespace ui_test;

TEST(TextBox, ChangeOncePerCodeSetAndPerKeystroke) {
    Form f;
    auto* t = new TextBox(&f);
    int changes = 0;
    QObject::connect(t, &TextBox::Change, [&] { ++changes; });
    t->setText("Smith");
    EXPECT_EQ(changes, 1);
    t->setText("Smith"); // same text: nothing changed
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(Focus(t));
    t->setSelStart(5);
    Type("e");
    EXPECT_EQ(t->Text(), "Smithe");
    EXPECT_EQ(changes, 2);
}

TEST(TextBox, MaxLengthStopsTypingButKeepsLongerTextSetByCode) {
    Form f;
    auto* t = new TextBox(&f);
    t->setMaxLength(5);
    ASSERT_TRUE(Focus(t));
    Type("1234567");
    EXPECT_EQ(t->Text(), "12345");
    // A pasted text is cut to what fits.
    t->setText("12");
    t->setSelStart(2);
    t->insert("abcdef");
    EXPECT_EQ(t->Text(), "12abc");
    // A stored value longer than the box is shown whole and not cut (it would be lost on
    // the next save), may be shortened but not lengthened.
    t->setText("Van der Merwe-Smith");
    EXPECT_EQ(t->Text(), "Van der Merwe-Smith");
    t->setSelStart(19);
    Type("x");
    EXPECT_EQ(t->Text(), "Van der Merwe-Smith");
    Backspace();
    EXPECT_EQ(t->Text(), "Van der Merwe-Smit");
    t->setMaxLength(0); // no limit
    Type("hh");
    EXPECT_EQ(t->Text(), "Van der Merwe-Smithh");

    // Pasting over part of a longer stored text brings in no more than the limit leaves
    // room for beside the kept text: here none; over all of it, the first five characters.
    t->setMaxLength(5);
    t->setText("Van der Merwe-Smith");
    t->setSelection(0, 8);
    t->insert("Janse van Rensburg");
    EXPECT_EQ(t->Text(), "Merwe-Smith");
    t->selectAll();
    t->insert("Janse van Rensburg");
    EXPECT_EQ(t->Text(), "Janse");
}

TEST(TextBox, SelectionProperties) {
    Form f;
    auto* t = new TextBox(&f);
    t->setText("1234567890");
    t->setSelStart(2);
    t->setSelLength(3);
    EXPECT_EQ(t->SelStart(), 2);
    EXPECT_EQ(t->SelLength(), 3);
    EXPECT_EQ(t->SelText(), "345");
}

TEST(CheckBox, ClickOnEveryChangeOfValueByCodeOrUser) {
    Form f;
    auto* c = new CheckBox(&f, "&Furnished");
    std::vector<int> clicks;
    QObject::connect(c, &CheckBox::Click, [&] { clicks.push_back(c->Value()); });
    c->setValue(1);
    c->setValue(1); // unchanged: no Click
    c->setValue(2);
    c->setValue(0);
    EXPECT_EQ(clicks, (std::vector<int>{1, 2, 0}));
    clicks.clear();
    c->click(); // the user: 0 -> 1 -> 0; a grayed box becomes ticked
    c->click();
    c->setValue(2);
    c->click();
    EXPECT_EQ(clicks, (std::vector<int>{1, 0, 2, 1}));
}

// The calculators' pairs of boxes that act as one choice: each Click sets the other box,
// whose own Click follows; the pair must settle with exactly one box ticked.
TEST(CheckBox, PairSetFromCodeSettlesConsistently) {
    Form f;
    auto* unfurnished = new CheckBox(&f, "&Unfurnished");
    auto* furnished = new CheckBox(&f, "&Furnished");
    int racc2 = 0, clicks = 0;
    QObject::connect(unfurnished, &CheckBox::Click, [&] {
        ++clicks;
        furnished->setValue(unfurnished->Value() == 1 ? 0 : 1);
        racc2 = unfurnished->Value() == 1 ? 1 : 2;
    });
    QObject::connect(furnished, &CheckBox::Click, [&] {
        ++clicks;
        unfurnished->setValue(furnished->Value() == 1 ? 0 : 1);
        racc2 = furnished->Value() == 1 ? 2 : 1;
    });
    furnished->setValue(1);
    EXPECT_EQ(unfurnished->Value(), 0);
    EXPECT_EQ(racc2, 2);
    unfurnished->click();
    EXPECT_EQ(furnished->Value(), 0);
    EXPECT_EQ(racc2, 1);
    unfurnished->click(); // clearing the only ticked box ticks the other
    EXPECT_EQ(furnished->Value(), 1);
    EXPECT_EQ(racc2, 2);
    EXPECT_LT(clicks, 10);
}

TEST(OptionButton, ClickWhenSelectedByCodeOrUserOnly) {
    Form f;
    auto* frame = new Frame(&f, "Marital status");
    ControlArray<OptionButton> opt;
    const char* captions[] = {"Not married", "Married in c.o.p.", "Married out of c.o.p."};
    for (int i = 0; i < 3; ++i) opt.Set(i, new OptionButton(frame, captions[i]));
    std::vector<int> clicks;
    opt.Connect(&OptionButton::Click, &f, [&](int i) { clicks.push_back(i); });
    opt[1]->setValue(true);
    EXPECT_EQ(clicks, (std::vector<int>{1}));
    opt[1]->setValue(true); // already selected
    opt[2]->click();        // the user chooses another
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    EXPECT_FALSE(opt[1]->Value());
    opt[2]->click();         // the selected one again: nothing changes
    opt[2]->setValue(false); // cleared by code: none selected, no Click
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(opt[i]->Value());
    // A second frame is a group of its own.
    auto* other = new Frame(&f);
    auto* english = new OptionButton(other, "&English print");
    english->setValue(true);
    opt[0]->setValue(true);
    EXPECT_TRUE(english->Value());
}

TEST(ControlArray, SparseIndexesAndMissingElements) {
    Form f;
    ControlArray<Frame> frames;
    frames.Set(6, new Frame(&f));
    frames.Set(2, new Frame(&f));
    EXPECT_EQ(frames.Count(), 2);
    EXPECT_EQ(frames.LBound(), 2);
    EXPECT_EQ(frames.UBound(), 6);
    EXPECT_EQ(frames.Indices(), (std::vector<int>{2, 6}));
    EXPECT_EQ(frames.At(3), nullptr);
    EXPECT_THROW(frames[3], std::out_of_range);
    EXPECT_THROW(frames[99], std::out_of_range);
}

TEST(Captions, DoubledAmpersandShowsOneAndSingleMarksTheKey) {
    Form f;
    auto* l = new Label(&f, "Local Buss.,Trade, Pro. && Rental Income : Number 1 of 3");
    EXPECT_EQ(l->text(), "Local Buss.,Trade, Pro. & Rental Income : Number 1 of 3");
    EXPECT_EQ(l->Caption(), "Local Buss.,Trade, Pro. && Rental Income : Number 1 of 3");
    l->setCaption("Y&es");
    EXPECT_EQ(l->text(), "Yes");
    // Buttons, boxes, frames and tabs keep the caption; Qt draws "&&" as one '&' there.
    auto* b = new CommandButton(&f, "&OK");
    EXPECT_EQ(b->Caption(), "&OK");
}

TEST(States, ReadOnlyIsNotDisabledAndOwnStatesSurviveTheContainer) {
    Form f;
    auto* frame = new Frame(&f);
    auto* n = new NumberEdit(frame);
    n->setValue(100);
    n->setReadOnly(true);
    EXPECT_TRUE(n->Enabled());
    ASSERT_TRUE(Focus(n)); // a read-only field still takes the focus
    SelectAllText();
    Type("5");
    EXPECT_EQ(n->Value(), 100);
    EXPECT_EQ(n->Text(), "100");

    n->setReadOnly(false);
    frame->setEnabled(false);
    EXPECT_TRUE(n->Enabled()); // its own setting
    EXPECT_FALSE(n->isEnabled());
    frame->setEnabled(true);
    n->setEnabled(false);
    EXPECT_FALSE(n->Enabled());

    f.hide();
    EXPECT_TRUE(n->Visible()); // its own Visible, though the window is hidden
    n->setVisible(false);
    EXPECT_FALSE(n->Visible());
}

TEST(States, BackColourFromTheOldColourValue) {
    Form f;
    auto* n = new NumberEdit(&f);
    n->setBackColor(0x0000FFFFu); // yellow: blue 0, green FF, red FF
    EXPECT_EQ(n->BackColor(), QColor(255, 255, 0));
    auto* fr = new Frame(&f);
    fr->setBackColor(QColor(192, 255, 192));
    EXPECT_EQ(fr->BackColor(), QColor(192, 255, 192));
}

TEST(ComboBox, AddingChoosesNothingAndListIndexRaisesClick) {
    Form f;
    auto* c = new ComboBox(&f);
    int clicks = 0;
    QObject::connect(c, &ComboBox::Click, [&] { ++clicks; });
    for (int i = 0; i <= 5; ++i) {
        c->AddItem(QString::number(i));
        c->setItemData(c->NewIndex(), 100 + i);
    }
    EXPECT_EQ(c->ListIndex(), -1);
    EXPECT_EQ(c->ListCount(), 6);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(c->SelectText("3"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(c->Text(), "3");
    EXPECT_EQ(c->ItemData(c->ListIndex()), 103);
    EXPECT_FALSE(c->SelectText("7")); // no such item: the choice stays
    EXPECT_EQ(c->ListIndex(), 3);
    c->setListIndex(-1);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(c->Text(), "");
    c->setListIndex(1);
    c->Clear();
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(c->ListCount(), 0);
}

TEST(ListBox, ListIndexAndItems) {
    Form f;
    auto* l = new ListBox(&f);
    int clicks = 0;
    QObject::connect(l, &ListBox::Click, [&] { ++clicks; });
    l->AddItem("INCOME SOURCE CODE");
    l->AddItem("3501 Agriculture, forestry and fishing");
    EXPECT_EQ(l->ListIndex(), -1);
    l->setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(l->Text(), "3501 Agriculture, forestry and fishing");
    l->RemoveItem(0);
    EXPECT_EQ(l->List(0), "3501 Agriculture, forestry and fishing");
    EXPECT_EQ(l->ListIndex(), 0); // the chosen line is still chosen where it moved
    // Removing the chosen line leaves none chosen and raises no Click.
    l->AddItem("3502 Mining and quarrying");
    l->setListIndex(0);
    clicks = 0;
    l->RemoveItem(0);
    EXPECT_EQ(l->ListIndex(), -1);
    EXPECT_EQ(l->Text(), "");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(l->ListCount(), 1);
}

TEST(TabControl, TabChangedByCodeOrUserAlsoNested) {
    Form f;
    auto* outer = new TabControl(&f);
    outer->AddTab("Personal Details");
    QWidget* page1 = outer->AddTab("Personal Details Cont...");
    outer->AddTab("Expenditure && Tax Due etc.");
    auto* inner = new TabControl(page1);
    inner->AddTab("Medical Deductions");
    inner->AddTab("Retirement Fund Contributions");
    std::vector<std::pair<char, int>> events; // which control, previous tab
    QObject::connect(outer, &TabControl::TabChanged, [&](int prev) { events.push_back({'o', prev}); });
    QObject::connect(inner, &TabControl::TabChanged, [&](int prev) { events.push_back({'i', prev}); });
    EXPECT_EQ(outer->Tab(), 0);
    outer->setTab(1);
    inner->setTab(1);
    outer->setTab(1);                    // unchanged
    outer->tabBar()->setCurrentIndex(2); // as the user's click on the tab does
    EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'o', 0}, {'i', 0}, {'o', 1}}));
    EXPECT_EQ(outer->Tab(), 2);
    EXPECT_EQ(inner->Tab(), 1);
    EXPECT_EQ(outer->TabCaption(2), "Expenditure && Tax Due etc.");
}

TEST(MultiLineTextBox, ChangeAndMaxLength) {
    Form f;
    auto* t = new MultiLineTextBox(&f);
    int changes = 0;
    QObject::connect(t, &MultiLineTextBox::Change, [&] { ++changes; });
    t->setText("DO NOT change the \nassessment dates");
    EXPECT_EQ(changes, 1);
    t->setMaxLength(5);
    t->setText("");
    ASSERT_TRUE(Focus(t));
    Type("1234567");
    EXPECT_EQ(t->Text(), "12345");
    t->setText("longer than five"); // by code: kept whole
    EXPECT_EQ(t->Text(), "longer than five");
}

namespace {
// The calculators put the focus in their first field on activation and count on its
// GotFocus to remember which field the Esc key restores.
class FocusOnActivate : public Form {
  public:
    FocusOnActivate() {
        first = new IntegerEdit(this);
        second = new IntegerEdit(this);
        QObject::connect(first, &IntegerEdit::GotFocus, [this] { ++gotFocus; });
        QObject::connect(first, &IntegerEdit::LostFocus, [this] { ++lostFocus; });
    }
    IntegerEdit* first;
    IntegerEdit* second;
    int gotFocus = 0, lostFocus = 0;

  protected:
    void Form_Activate() override { first->SetFocus(); }
};
} // namespace

TEST(Focus, GotFocusOnShowingButNotOnReturningFromAnotherWindow) {
    FocusOnActivate f;
    f.Show();
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(QApplication::focusWidget(), f.first);
    EXPECT_EQ(f.gotFocus, 1);
    QWidget elsewhere; // another program's window takes over, then gives the focus back
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(f.gotFocus, 1);
    EXPECT_EQ(f.lostFocus, 0);
    f.second->SetFocus();
    EXPECT_EQ(f.lostFocus, 1);
}
