// The one protocol every refusing field holds (ui::RefusedEntry), field kind by field kind
// of the platform (refused_entry_protocol.h has the steps; Esc gives back the refill's
// value, what the client holds by then). The windows' own kinds (a tax reference's boxes,
// a certificate's code) are taken through the same steps in tests/individual.
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/FieldCheck.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"
#include "refused_entry_protocol.h"
#include "ui_keys.h"

#include <functional>

#include <gtest/gtest.h>

using namespace ui;
using namespace ui_test;

namespace {

struct FieldKind {
    const char* name;
    std::function<LineBase*(QWidget*)> make;  // the field, holding what the client holds
    std::function<void(LineBase*)> refill;     // a value the window's refill writes by code
    const char* refused;
    const char* title;    // of the field's message
    const char* accepted; // a correction
    const char* refilled; // what the field shows of the refill once given back (with the focus)
};

const FieldKind kKinds[] = {
    {"amount not a figure",
     [](QWidget* p) -> LineBase* {
         auto* n = new NumberEdit(p);
         n->setValue(250);
         return n;
     },
     [](LineBase* f) { static_cast<NumberEdit*>(f)->setValue(300); }, "3OO", kNotANumberTitle, "400", "300"},
    {"amount beyond its limits",
     [](QWidget* p) -> LineBase* {
         auto* n = new NumberEdit(p);
         n->setRange(0, 1000);
         n->setValue(250);
         return n;
     },
     [](LineBase* f) { static_cast<NumberEdit*>(f)->setValue(300); }, "5000", "Out of Range", "400", "300"},
    // A rule of the window's own, as a trust's loss brought forward is 0 or less.
    {"amount its window's rule faults",
     [](QWidget* p) -> LineBase* {
         auto* n = new NumberEdit(p);
         n->setRule([](double v) { return v > 0 ? QStringLiteral("Only negative numbers") : QString(); },
                    QStringLiteral("Wrong Value"));
         n->setValue(-250);
         return n;
     },
     [](LineBase* f) { static_cast<NumberEdit*>(f)->setValue(-300); }, "50000", "Wrong Value", "-400", "-300"},
    {"date",
     [](QWidget* p) -> LineBase* {
         auto* d = new DateEdit(p);
         d->setValue(vb::DateSerial(2025, 3, 1));
         return d;
     },
     [](LineBase* f) { static_cast<DateEdit*>(f)->setValue(vb::DateSerial(2025, 4, 1)); }, "31/02/2025",
     kImpossibleDateTitle, "15/03/2025", "01/04/2025"},
    // A text judged when it is left, as an identity or tax reference number is.
    {"text judged when left",
     [](QWidget* p) -> LineBase* {
         auto* t = new TextBox(p);
         t->setText(QStringLiteral("1234"));
         CheckOnLeaving(
             t, [](const QString& s) { return s.size() == 4 ? QString() : QStringLiteral("four digits"); },
             QStringLiteral("Wrong Number"));
         return t;
     },
     [](LineBase* f) { static_cast<TextBox*>(f)->setText(QStringLiteral("5678")); }, "12", "Wrong Number", "4321",
     "5678"},
};

class RefusedEntryProtocol : public testing::TestWithParam<int> {};

TEST_P(RefusedEntryProtocol, StandsUntilCorrectedOrGivenBackAndStopsEverySave) {
    const FieldKind& k = kKinds[GetParam()];
    script::Scope scripted;
    Form form;
    LineBase* field = k.make(&form);
    auto* other = new NumberEdit(&form);
    field->Move(0, 0, 1500, 300);
    other->Move(0, 400, 1500, 300);
    form.setClientSize(2000, 1000);
    refused_entry_protocol::Run({field, other, [field] { return field; }, QString::fromLatin1(k.refused),
                                 QString::fromLatin1(k.title), QString::fromLatin1(k.accepted),
                                 [&k, field] { k.refill(field); }, QString::fromLatin1(k.refilled)});
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedEntryProtocol, testing::Range(0, static_cast<int>(std::size(kKinds))),
                         [](const testing::TestParamInfo<int>& i) {
                             std::string n = kKinds[i.param].name;
                             for (char& c : n)
                                 if (c == ' ' || c == '\'') c = '_';
                             return n;
                         });

// A refusal told in a field where another's stands takes its place: one standing a field,
// its own colours given back once it ends.
TEST(RefusedEntryProtocolOneField, ASecondRefusalTakesThePlaceOfTheFirst) {
    QWidget field;
    const QColor own = field.palette().color(QPalette::Base);
    RefusedEntry first, second;
    bool firstGivenBack = false;
    first.Stand(&field, QStringLiteral("a"), [&] { firstGivenBack = true; });
    EXPECT_NE(field.palette().color(QPalette::Base), own);
    second.Stand(&field, QStringLiteral("b"), {});
    EXPECT_FALSE(first.Stands());
    EXPECT_TRUE(second.StandsIn(&field));
    EXPECT_EQ(RefusedEntryText(&field), QStringLiteral("b"));
    second.End();
    EXPECT_FALSE(HoldsRefusedEntry(&field));
    EXPECT_EQ(field.palette().color(QPalette::Base), own);
    EXPECT_FALSE(firstGivenBack);
}

// A field gone takes its refused entry with it.
TEST(RefusedEntryProtocolOneField, GoesWithItsField) {
    RefusedEntry entry;
    {
        QWidget field;
        entry.Stand(&field, QStringLiteral("a"), {});
        EXPECT_TRUE(HoldsRefusedEntry(&field));
    }
    EXPECT_FALSE(entry.Stands());
    EXPECT_TRUE(RefusedEntryFields().empty());
}

} // namespace
