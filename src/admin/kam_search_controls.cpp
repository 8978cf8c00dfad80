/*
 * Builds the condition controls of a search window and later switches them on one group at a time.
 * The first function fills the caller's ConditionControls with widgets placed relative to the
 * given row origins. The second works through those same pointers, so it may run only after the
 * first has filled the struct.
 */
#include "admin/kam_search_controls.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/vb/vb.h"

namespace admin {

namespace {
constexpr int kLineHeight = 300;
}

void MakeConditionControls(QWidget* form, ConditionControls& c, const ConditionPlaces& at) {
    auto named = [](QWidget* w, const char* n) { w->setObjectName(QString::fromLatin1(n)); };
    // The IRP6 line: the period, then the not-submitted filter.
    c.Frame1 = new ui::Frame(form);
    named(c.Frame1, "Frame1");
    // The frame starts 60 above the row and is 390 high. Its buttons sit at 90, 690 and 1290, so
    // the last ends at 1860, inside the 1920 width.
    c.Frame1->Move(at.irp6Left, at.irp6Top - 60, 1920, kLineHeight + 90);
    for (int i = 0; i < 3; ++i) {
        auto* p = new ui::OptionButton(c.Frame1, QStringLiteral("P%1").arg(i + 1));
        // Names and array indexes count from 0 while captions count from 1: Option13(0) shows
        // "P1".
        p->setObjectName(QStringLiteral("Option13(%1)").arg(i));
        p->Move(90 + i * 600, 45, 570, kLineHeight - 30);
        c.Option13.Set(i, p);
    }
    c.Check2 = new ui::CheckBox(form, QStringLiteral("Show only where IRP6 not yet submitted"));
    named(c.Check2, "Check2");
    c.Check2->Move(at.irp6Left + 2040, at.irp6Top, 3420, kLineHeight);

    c.Check6 = new ui::CheckBox(form, QStringLiteral("(Show only not submitted)"));
    named(c.Check6, "Check6");
    c.Check6->Move(at.returnLeft, at.returnTop, 2520, kLineHeight);

    c.Check5 = new ui::CheckBox(form, QStringLiteral("(Date documents submitted?)"));
    named(c.Check5, "Check5");
    c.Check5->Move(at.documentsLeft, at.documentsTop, 2640, kLineHeight);
    c.dtBeginExtDue = new ui::DateEdit(form);
    named(c.dtBeginExtDue, "dtBeginExtDue");
    // Raised by 15 and 15 taller, the edit still ends level with the check box, 300 below the
    // row's top.
    c.dtBeginExtDue->Move(at.documentsLeft + 2700, at.documentsTop - 15, 1320, kLineHeight + 15);
    c.dtBeginExtDue->setValue(vb::NoDate);

    c.Check4 = new ui::CheckBox(form, QStringLiteral("(Show Only Unresolved Objections?)"));
    named(c.Check4, "Check4");
    c.Check4->Move(at.objectionsLeft, at.objectionsTop, 3120, kLineHeight);

    c.txtServReqNo = new ui::TextBox(form);
    named(c.txtServReqNo, "txtServReqNo");
    c.txtServReqNo->setMaxLength(20);
    c.txtServReqNo->Move(at.serviceLeft, at.serviceTop - 15, 2160, kLineHeight + 15);

    auto* r = new ui::Label(form, QStringLiteral("R"));
    r->setObjectName(QStringLiteral("Label1(5)"));
    r->Move(at.rangeLeft, at.rangeTop + 30, 180, kLineHeight);
    // Only indexes 5 and 0 are filled, and EnableConditions asks for exactly these two.
    c.Label1.Set(5, r);
    c.sidbEdit1 = new ui::NumberEdit(form);
    named(c.sidbEdit1, "sidbEdit1");
    c.sidbEdit1->Move(at.rangeLeft + 210, at.rangeTop - 15, 1320, kLineHeight + 15);
    auto* andR = new ui::Label(form, QStringLiteral("and R"));
    andR->setObjectName(QStringLiteral("Label1(0)"));
    andR->Move(at.rangeLeft + 1590, at.rangeTop + 30, 480, kLineHeight);
    c.Label1.Set(0, andR);
    c.sidbEdit2 = new ui::NumberEdit(form);
    named(c.sidbEdit2, "sidbEdit2");
    c.sidbEdit2->Move(at.rangeLeft + 2100, at.rangeTop - 15, 1320, kLineHeight + 15);
}

// Each group is tested against the one value, so at most one is enabled, and None disables them
// all.
void EnableConditions(ConditionControls& c, Conditions which) {
    for (int i = 0; i < 3; ++i) c.Option13[i]->setEnabled(which == Conditions::IRP6);
    c.Check2->setEnabled(which == Conditions::IRP6);
    c.Check6->setEnabled(which == Conditions::Return);
    c.Check5->setEnabled(which == Conditions::Documents);
    c.dtBeginExtDue->setEnabled(which == Conditions::Documents);
    c.Check4->setEnabled(which == Conditions::Objections);
    c.txtServReqNo->setEnabled(which == Conditions::ServiceRequest);
    // The element type is spelled out because labels and number edits are different pointer types,
    // from which a bare braced list could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{c.Label1[5], c.sidbEdit1, c.Label1[0], c.sidbEdit2})
        w->setEnabled(which == Conditions::IncomeRange);
}

} // namespace admin
