// Numeric, whole-number and date edits: changes by code and by typing, refused entries,
// the blank date, and the calculators' Enter and Esc keys.
#include "platform/ui/Edits.h"
#include "platform/ui/Form.h"
#include "platform/vb/vb.h"
#include "ui_keys.h"

#include <gtest/gtest.h>

using namespace ui;
using namespace ui_test;

namespace {

struct Counts {
    int change = 0, range = 0, invalid = 0, outOfRange = 0;
};

void Watch(ValueEdit* e, Counts& c) {
    QObject::connect(e, &ValueEdit::Change, [&c] { ++c.change; });
    if (auto* n = qobject_cast<NumericEdit*>(e)) QObject::connect(n, &NumericEdit::RangeError, [&c] { ++c.range; });
    if (auto* d = qobject_cast<DateEdit*>(e)) {
        QObject::connect(d, &DateEdit::InvalidDate, [&c] { ++c.invalid; });
        QObject::connect(d, &DateEdit::OutOfRange, [&c] { ++c.outOfRange; });
    }
}

// A window with two fields, so that the focus can leave the one under test.
struct TwoFields {
    Form form;
    IntegerEdit* other = new IntegerEdit(&form);
};

} // namespace

TEST(NumberEdit, CodeSetValueRaisesChangeOnce) {
    Form f;
    auto* n = new NumberEdit(&f);
    Counts c;
    Watch(n, c);
    n->setValue(64807.5);
    EXPECT_EQ(c.change, 1);
    n->setValue(64807.5);
    EXPECT_EQ(c.change, 1);
    EXPECT_EQ(n->Value(), 64807.5);
}

TEST(NumberEdit, MaskWithoutFocusPlainNumberWithIt) {
    TwoFields w;
    auto* n = new NumberEdit(&w.form);
    n->setFormat("# ##0.00");
    n->setValue(1234.5);
    EXPECT_EQ(n->Text(), "1 234.50");
    ASSERT_TRUE(Focus(n));
    EXPECT_EQ(n->Text(), "1234.5");
    ASSERT_TRUE(Focus(w.other));
    EXPECT_EQ(n->Text(), "1 234.50");
}

TEST(NumberEdit, TypingChangesTheValueAsItGoes) {
    TwoFields w;
    auto* n = new NumberEdit(&w.form);
    Counts c;
    Watch(n, c);
    ASSERT_TRUE(Focus(n));
    SelectAllText();
    Type("1 250.5");
    EXPECT_EQ(n->Value(), 1250.5);
    EXPECT_GE(c.change, 4);
    Type("x"); // not a number character: refused by the field
    EXPECT_EQ(n->Text(), "1 250.5");
}

// The period field of the house calculator: 1 to 12 months.
TEST(IntegerEdit, EntryOutsideTheRangeIsRefusedOnLeaving) {
    TwoFields w;
    auto* period = new IntegerEdit(&w.form);
    period->setRange(1, 12);
    period->setValue(6);
    Counts c;
    Watch(period, c);
    double valueAtError = -1;
    QObject::connect(period, &NumericEdit::RangeError, [&] { valueAtError = period->Value(); });
    ASSERT_TRUE(Focus(period));
    SelectAllText();
    Type("15"); // "1" is a month, "15" is not: the value stops at 1 while typing
    EXPECT_EQ(period->Value(), 1);
    EXPECT_EQ(c.range, 0);
    ASSERT_TRUE(Focus(w.other));
    EXPECT_EQ(c.range, 1);
    EXPECT_EQ(valueAtError, 6); // back to the value before the entry, then the event
    EXPECT_EQ(period->Value(), 6);
    EXPECT_EQ(period->Text(), "6");

    ASSERT_TRUE(Focus(period));
    SelectAllText();
    Type("9");
    ASSERT_TRUE(Focus(w.other));
    EXPECT_EQ(c.range, 1);
    EXPECT_EQ(period->Value(), 9);

    // Filling from stored data is not an entry: a 0 of a fresh client is taken as it is.
    period->setValue(0);
    EXPECT_EQ(period->Value(), 0);
    EXPECT_EQ(c.range, 1);
}

TEST(IntegerEdit, FractionFromCodeRoundsHalfToEven) {
    Form f;
    auto* n = new IntegerEdit(&f);
    n->setValue(2.5);
    EXPECT_EQ(n->Value(), 2);
    n->setValue(3.5);
    EXPECT_EQ(n->Value(), 4);
    n->setValue(-7.2);
    EXPECT_EQ(n->Text(), "-7");
}

TEST(DateEdit, BlankRoundTripAndDisplay) {
    Form f;
    auto* d = new DateEdit(&f);
    Counts c;
    Watch(d, c);
    EXPECT_TRUE(d->IsBlank());
    EXPECT_EQ(d->Value(), vb::NoDate);
    d->setValue(45717);
    EXPECT_EQ(d->Text(), "01/03/2025");
    d->setValue(vb::NoDate);
    EXPECT_EQ(d->Text(), "");
    EXPECT_EQ(d->Value(), -693959);
    d->setValue(vb::NoDate);
    EXPECT_EQ(c.change, 2);
    d->setValue(46081.4); // a whole day
    EXPECT_EQ(d->Value(), 46081);
}

struct DateCase {
    const char* typed;
    double lower, upper;
    double value; // after leaving the field
    int change, invalid, outOfRange;
};

TEST(DateEdit, TypedEntries) {
    const double start = 45717, end = 46081; // 01/03/2025, 28/02/2026
    const DateCase cases[] = {
        {"30/06/2025", start, end, 45838, 1, 0, 0},
        {"1/3/2025", start, end, 45717, 1, 0, 0},
        {"31/02/2025", start, end, 45800, 0, 1, 0},   // no such day: old value kept
        {"12/ab", vb::NoDate, vb::NoDate, 45800, 0, 1, 0}, // letters are not taken: "12/" is no date
        {"31/03/2026", start, end, 45800, 0, 0, 1},   // after the tax year
        {"28/02/2025", start, end, 45800, 0, 0, 1},   // before it
        {"", start, end, 45800, 0, 0, 1},             // a period field must hold a date
        {"", vb::NoDate, vb::NoDate, vb::NoDate, 1, 0, 0}, // a date of birth may be cleared
        {"15/06/1990", vb::NoDate, vb::NoDate, 33039, 1, 0, 0},
    };
    for (const auto& k : cases) {
        TwoFields w;
        auto* d = new DateEdit(&w.form);
        d->setValue(45800);
        d->setLowerLimit(k.lower);
        d->setUpperLimit(k.upper);
        Counts c;
        Watch(d, c);
        ASSERT_TRUE(Focus(d));
        SelectAllText();
        Backspace();
        Type(k.typed);
        ASSERT_TRUE(Focus(w.other));
        EXPECT_EQ(d->Value(), k.value) << k.typed;
        EXPECT_EQ(c.change, k.change) << k.typed;
        EXPECT_EQ(c.invalid, k.invalid) << k.typed;
        EXPECT_EQ(c.outOfRange, k.outOfRange) << k.typed;
        EXPECT_EQ(d->Text(), vb::FormatDate(d->Value(), "dd/mm/yyyy")) << k.typed;
    }
}

TEST(DateEdit, WholeDateIsTakenAsTypedPartOfOneIsNot) {
    TwoFields w;
    auto* d = new DateEdit(&w.form);
    Counts c;
    Watch(d, c);
    ASSERT_TRUE(Focus(d));
    Type("30/06/202"); // "202" would read as a year: not taken while typing
    EXPECT_EQ(c.change, 0);
    EXPECT_TRUE(d->IsBlank());
    Type("5");
    EXPECT_EQ(c.change, 1);
    EXPECT_EQ(d->Value(), 45838); // a toolbar click, which takes no focus, sees it
    ASSERT_TRUE(Focus(w.other));
    EXPECT_EQ(c.change, 1);
    EXPECT_EQ(d->Text(), "30/06/2025");
}

TEST(DateEdit, HandlerMayPutTheLimitAndTheFocusBack) {
    TwoFields w;
    auto* end = new DateEdit(&w.form);
    end->setLowerLimit(45717);
    end->setUpperLimit(46081);
    end->setValue(46081);
    int lostFocus = 0;
    QObject::connect(end, &DateEdit::LostFocus, [&] { ++lostFocus; });
    QObject::connect(end, &DateEdit::OutOfRange, [&] {
        end->setValue(46081);
        end->SetFocus();
    });
    ASSERT_TRUE(Focus(end));
    SelectAllText();
    Type("31/03/2026");
    w.other->SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), end);
    EXPECT_EQ(end->Value(), 46081);
    EXPECT_EQ(lostFocus, 0); // it never really lost the focus
}

namespace {
// A calculator window: Enter recalculates from the variables, Esc restores the field.
class Calculator : public Form {
  public:
    Calculator() {
        salary = new IntegerEdit(this);
        rooms = new IntegerEdit(this);
        rooms->setRange(0, 99);
        QObject::connect(salary, &IntegerEdit::Change, [this] { racc1 = salary->Value(); });
        QObject::connect(rooms, &IntegerEdit::RangeError, [this] { rangeErrors++; });
        setEscRestoresField(true);
    }
    IntegerEdit* salary;
    IntegerEdit* rooms;
    double racc1 = 0;
    int rangeErrors = 0;
    std::vector<std::pair<double, int>> enters; // racc1 and range errors seen by Enter
    bool swallowEsc = false;

  protected:
    void Form_KeyPress(int& keyAscii) override {
        if (keyAscii == 13) enters.push_back({racc1, rangeErrors});
    }
    void Form_KeyDown(int& keyCode, int) override {
        if (keyCode == vbKeyEscape && swallowEsc) keyCode = 0;
    }
};
} // namespace

TEST(CalculatorKeys, EscPutsBackTheValueTheFieldHadOnEntering) {
    Calculator calc;
    calc.salary->setValue(300000);
    ASSERT_TRUE(Focus(calc.salary));
    SelectAllText();
    Type("500000");
    EXPECT_EQ(calc.racc1, 500000);
    Esc();
    EXPECT_EQ(calc.salary->Value(), 300000);
    EXPECT_EQ(calc.racc1, 300000); // through its Change, as the variable must follow
    EXPECT_TRUE(calc.isVisible()); // Esc does not close the window

    calc.swallowEsc = true; // the window's own Esc handling comes first
    SelectAllText();
    Type("7");
    Esc();
    EXPECT_EQ(calc.salary->Value(), 7);
}

TEST(CalculatorKeys, EnterSeesTheCompletedEntry) {
    Calculator calc;
    ASSERT_TRUE(Focus(calc.salary));
    SelectAllText();
    Type("250000");
    Enter();
    ASSERT_EQ(calc.enters.size(), 1u);
    EXPECT_EQ(calc.enters[0].first, 250000);
    ASSERT_TRUE(Focus(calc.rooms));
    SelectAllText();
    Type("100");
    Enter(); // the refusal comes before the window's Enter
    ASSERT_EQ(calc.enters.size(), 2u);
    EXPECT_EQ(calc.enters[1].second, 1);
    EXPECT_EQ(calc.rooms->Value(), 0); // typing had reached 10; the refused entry goes back to 0
}
