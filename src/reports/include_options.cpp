#include "reports/include_options.h"

#include "data/ClientData.h"
#include "platform/ui/Controls.h"

namespace reports {

namespace {

using data::P;

ui::CheckBox* check(QWidget* parent, const QString& name, const QString& caption, int left, int top, bool enabled) {
    auto* c = new ui::CheckBox(parent, caption);
    c->setObjectName(name);
    c->Move(left, top, 3855 - left, 255);
    c->setEnabled(enabled);
    return c;
}

// A grey box counts as not ticked and changes nothing.
constexpr int kGrey = 2;

} // namespace

void IncludeOptions::Build(QWidget* panel, QObject* context) {
    Option1 = new ui::OptionButton(panel, QStringLiteral("&English print"));
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->Move(240, 240, 3615, 255);
    Option1->setChecked(true);
    Option2 = new ui::OptionButton(panel, QStringLiteral("&Afrikaans print"));
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->Move(240, 540, 3615, 255);
    Check3 = check(panel, QStringLiteral("Check3"), QStringLiteral("Include itemised particulars"), 240, 960, true);
    Check7 =
        check(panel, QStringLiteral("Check7"), QStringLiteral("Include C.G. Calculator Details"), 480, 1260, false);
    Check8 =
        check(panel, QStringLiteral("Check8"), QStringLiteral("Include Itemised C.G. Calc. Details"), 720, 1560, false);
    Check10 = check(panel, QStringLiteral("Check10"), QStringLiteral("Include C.G. from Trust/Other Details"), 480,
                    1860, false);
    chkIncTAxCertInfo = check(panel, QStringLiteral("chkIncTAxCertInfo"),
                              QStringLiteral("Include Tax Certificate Information "), 240, 2160, true);
    Check5 = check(panel, QStringLiteral("Check5"), QStringLiteral("Include LBT && Prof. Details"), 240, 2460, false);
    chkIncALLoc = check(panel, QStringLiteral("chkIncALLoc"), QStringLiteral("Include Assets && Liabilities Local"),
                        240, 2760, true);
    chkIncALFor = check(panel, QStringLiteral("chkIncALFor"), QStringLiteral("Include Assets && Liabilities Foreign"),
                        240, 3060, true);
    QObject::connect(Check3, &ui::CheckBox::Click, context, [this] {
        const int v = Check3->Value();
        if (v == kGrey) return;
        const bool on = v == 1 && P().ICGT == 1;
        Check7->setEnabled(on);
        Check10->setEnabled(on);
        Check8->setEnabled(on && Check7->Value() == 1);
    });
    QObject::connect(Check7, &ui::CheckBox::Click, context, [this] {
        const int v = Check7->Value();
        if (v == kGrey) return;
        P().InclCGTDetails = v == 1 ? 1 : 0;
        Check8->setEnabled(v == 1);
    });
    QObject::connect(Check8, &ui::CheckBox::Click, context, [this] {
        const int v = Check8->Value();
        if (v != kGrey) P().InclCGTItemised = v == 1 ? 1 : 0;
    });
    QObject::connect(Check5, &ui::CheckBox::Click, context, [this] {
        const int v = Check5->Value();
        if (v != kGrey) P().IncludeLBTDetails = v == 1 ? 1 : 0;
    });
}

void IncludeOptions::Gate() {
    data::Person& p = P();
    if (p.AnyItemised == 1 || p.ITPropRent == 1 || p.ICGT == 1) {
        Check3->setEnabled(true);
    } else {
        Check3->setEnabled(false);
        Check7->setEnabled(false);
        Check8->setEnabled(false);
        Check10->setEnabled(false);
        p.InclCGTDetails = 0;
    }
}

AttachmentChoice IncludeOptions::Chosen() const {
    AttachmentChoice choice;
    choice.includeItemised = Check3->Value() == 1;
    choice.cgtOther = Check10->Value() == 1;
    choice.assetsLocal = chkIncALLoc->Value() == 1;
    choice.assetsForeign = chkIncALFor->Value() == 1;
    choice.taxCertificates = chkIncTAxCertInfo->Value() == 1;
    return choice;
}

} // namespace reports
