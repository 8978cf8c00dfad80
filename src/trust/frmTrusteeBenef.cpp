#include "trust/frmTrusteeBenef.h"

#include "data/ClientData.h"
#include "individual/number_fields.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DeleteQuestion.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Look.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"
#include "trust/trust_print.h"
#include "trust/trust_records.h"
#include "trust/trust_tax.h"

#include <QStringList>
#include <algorithm>

namespace trust {

namespace {

using data::T;
data::TrustBeneficiary& slot() { return BeneficiarySlot(T(), T().TBIdx); }

} // namespace

frmTrusteeBenef::frmTrusteeBenef() {
    setObjectName(QStringLiteral("frmTrusteeBenef"));
    setCaption(QStringLiteral("Trusts :- Trustees and Beneficiaries Number  0 of 0"));
    setClientSize(8595, 6015);

    cmdOk = MakeButton(this, QStringLiteral("cmdOk"), QStringLiteral("&OK"), 240, 5460, 1215);

    Frame2 = new ui::Frame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->Move(120, 60, 8355, 3375);
    Label1.Set(0, MakeCaption(Frame2, QStringLiteral("Name"), 120, 270, 1200));
    txtTrustBenName = MakeText(Frame2, QStringLiteral("txtTrustBenName"), 1380, 240, 3375, 25);
    // The three roles after the name, each as wide as its caption, the last ending inside
    // the frame; the name gives way if they need the room.
    const char* roles[3] = {"Trustee", "Beneficiary", "Representative"};
    for (int k = 0; k < 3; ++k) {
        auto* c = new ui::CheckBox(Frame2, QString::fromLatin1(roles[k]));
        c->setObjectName(QStringLiteral("Check2(%1)").arg(k));
        Check2.Set(k, c);
    }
    int right = 8355 - 120;
    for (int k = 2; k >= 0; --k) {
        const int width = std::max(ui::PixelsToTwipsX(Check2[k]->sizeHint().width()) + 45, 900);
        Check2[k]->Move(right - width, 240, width, 285);
        right -= width + 60;
    }
    if (txtTrustBenName->Left() + txtTrustBenName->Width() > right)
        txtTrustBenName->setWidth(right - txtTrustBenName->Left());
    Label1.Set(1, MakeCaption(Frame2, QStringLiteral("Address"), 120, 690, 1200));
    for (int i = 1; i <= 4; ++i) {
        ui::TextBox* t = MakeText(Frame2, QStringLiteral("txtTBAddress%1").arg(i), 1380, 660 + (i - 1) * 330,
                                  i == 4 ? 1035 : 3375, i == 4 ? 10 : 30);
        txtTBAddress.Set(i, t);
    }
    const struct {
        const char* name;
        const char* label;
        int length;
        int left, top;
        ui::TextBox** box;
    } texts[] = {
        {"txtTelWork", "Tel work", 25, 0, 0, &txtTelWork},
        {"txtTelHome", "Tel home :", 25, 0, 1, &txtTelHome},
        {"txtCellNo", "Cell No.", 25, 0, 2, &txtCellNo},
        {"txtTaxRefNo", "Tax Ref No.", 20, 1, 0, &txtTaxRefNo},
        {"txtIDNumSelf", "I.D. number self", 25, 1, 1, &txtIDNumSelf},
    };
    int label = 2;
    for (const auto& t : texts) {
        const int left = t.left == 0 ? 120 : 4380;
        const int top = 2100 + t.top * 360;
        Label1.Set(label++, MakeCaption(Frame2, QString::fromLatin1(t.label), left, top + 30, 1260));
        *t.box = MakeText(Frame2, QString::fromLatin1(t.name), left + 1260, top, 2295, t.length);
    }
    Label1.Set(label++, MakeCaption(Frame2, QStringLiteral("Date of Birth"), 4380, 2850, 1260));
    dtDOB = MakeDate(Frame2, QStringLiteral("dtDOB"), 5640, 2820);

    Frame3 = new ui::Frame(this, QStringLiteral("Income distributed to, or vested in, this beneficiary . . ."));
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->Move(120, 3495, 8355, 1815);
    const struct {
        const char* name;
        const char* label;
        ui::NumberEdit** field;
    } amounts[] = {
        {"numIntForDiv", "4201 Interest && foreign dividends", &numIntForDiv},
        {"numOtherTInc", "Other taxable income", &numOtherTInc},
        {"numExInc", "Exempt income", &numExInc},
        {"numCGTIncome", "CGT income", &numCGTIncome},
    };
    int y = 300;
    for (const auto& a : amounts) {
        Label1.Set(label++, MakeCaption(Frame3, QString::fromLatin1(a.label), 120, y + 30, 3600));
        Label1.Set(label++, MakeCaption(Frame3, QStringLiteral("R"), 3840, y + 30, 240));
        *a.field = MakeAmount(Frame3, QString::fromLatin1(a.name), 4140, y);
        y += 360;
    }
    chkTBResident = new ui::CheckBox(Frame3, QStringLiteral("Resident"));
    chkTBResident->setObjectName(QStringLiteral("chkTBResident"));
    chkTBResident->Move(5880, y - 360, 1500, 285);
    chkTBResident->setToolTip(
        QStringLiteral("Income and a capital gain vested in a beneficiary who is not resident are "
                       "taxed in the trust (s25B(1), (2); Eighth Schedule par 80(2))"));

    cmdBack = MakeButton(this, QStringLiteral("cmdBack"), QStringLiteral("&Back"), 1620, 5460, 1215);
    cmdAdd = MakeButton(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add"), 3000, 5460, 1215);
    cmdDelete = MakeButton(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"), 4380, 5460, 1215);
    cmdForward = MakeButton(this, QStringLiteral("cmdForward"), QStringLiteral("&Forward"), 5760, 5460, 1215);
    cmdCalculate = MakeButton(this, QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"), 7140, 5460, 1215);
    for (ui::CommandButton* b : {cmdBack, cmdForward, cmdDelete, cmdCalculate}) b->setEnabled(false);
    // The print frame; the trust report prints the persons (trust_print.h).
    print = MakePrintFrame(this, 2970, 1200, QStringLiteral("&Include Itemised Details"),
                           [this](int) { TrusteeBenPrint(); });

    // Tab order: OK first, then the name and the rest in screen order.
    setTabOrder(cmdOk, txtTrustBenName);

    // Every field stores into slot TBIdx at once.
    auto store = [this](ui::TextBox* box, QString data::TrustBeneficiary::*m) {
        connect(box, &ui::TextBox::Change, this, [box, m] { slot().*m = box->Text(); });
    };
    using B = data::TrustBeneficiary;
    store(txtTBAddress[1], &B::TBAddress1);
    store(txtTBAddress[2], &B::TBAddress2);
    store(txtTBAddress[3], &B::TBAddress3);
    store(txtTBAddress[4], &B::TBAddress4);
    store(txtTelWork, &B::TBTelWork);
    store(txtTelHome, &B::TBTelHome);
    store(txtCellNo, &B::CellNo);
    store(txtIDNumSelf, &B::TBIDNumSelf);
    // The tax reference and the identity number are checked as every field of their kind:
    // a tax reference is kept once it is ten digits (or blank), an identity number as
    // typed and told when it is none or gives another date of birth than the one typed.
    individual::CheckTaxReferenceField(
        txtTaxRefNo, QStringLiteral("in the field"), [](const QString& text) { slot().TaxRefNo = text; },
        [] { return slot().TaxRefNo; });
    individual::CheckIdentityNumberField(txtIDNumSelf,
                                         [this] { return dtDOB->IsBlank() ? vb::NoDate : dtDOB->Value(); });
    connect(txtTrustBenName, &ui::TextBox::Change, this, [this] {
        slot().TrustBenName = txtTrustBenName->Text();
        keepFirstPerson();
        enablingRule();
    });
    int16_t B::*flags[3] = {&B::TrustBenRep1, &B::TrustBenRep2, &B::TrustBenRep3};
    for (int k = 0; k < 3; ++k)
        connect(Check2[k], &ui::CheckBox::Click, this,
                [this, k, f = flags[k]] { slot().*f = static_cast<int16_t>(Check2[k]->Value() == 0 ? 0 : 1); });
    connect(dtDOB, &ui::DateEdit::Change, this,
            [this] { slot().TBDOB = dtDOB->IsBlank() ? vb::NoDate : dtDOB->Value(); });
    connect(dtDOB, &ui::DateEdit::InvalidDate, this, [this] {
        InvalidDateMessage();
        if (Visible()) dtDOB->SetFocus();
    });
    double B::*money[4] = {&B::IntForDiv, &B::OtherTInc, &B::ExInc, &B::CGTIncome};
    ui::NumberEdit* fields[4] = {numIntForDiv, numOtherTInc, numExInc, numCGTIncome};
    for (int k = 0; k < 4; ++k)
        connect(fields[k], &ui::NumberEdit::Change, this, [f = fields[k], m = money[k]] { slot().*m = f->Value(); });

    connect(chkTBResident, &ui::CheckBox::Click, this,
            [this] { slot().TBResident = static_cast<int16_t>(chkTBResident->Value() == 0 ? 0 : 1); });

    connect(cmdCalculate, &ui::CommandButton::Click, this, [this] { TrusteeBenCal(); });
    connect(cmdOk, &ui::CommandButton::Click, this, [this] {
        TrusteeBenCal();
        Unload();
    });
    connect(cmdBack, &ui::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdForward, &ui::CommandButton::Click, this, [this] { cmdForward_Click(); });
    connect(cmdAdd, &ui::CommandButton::Click, this, [this] { cmdAdd_Click(); });
    connect(cmdDelete, &ui::CommandButton::Click, this, [this] { cmdDelete_Click(); });
}

void frmTrusteeBenef::TrusteeBenCal() { trust::TrusteeBenCal(T()); }

void frmTrusteeBenef::TrusteeBenPrint() { trust::TrusteeBenPrint(); }

// ---------------------------------------------------------------- showing and enabling

void frmTrusteeBenef::showSlot(int i) {
    const data::TrustBeneficiary v = BeneficiarySlot(T(), i); // every field writes back
    txtTrustBenName->setText(v.TrustBenName);
    Check2[0]->setValue(v.TrustBenRep1 != 0 ? 1 : 0);
    Check2[1]->setValue(v.TrustBenRep2 != 0 ? 1 : 0);
    Check2[2]->setValue(v.TrustBenRep3 != 0 ? 1 : 0);
    txtTBAddress[1]->setText(v.TBAddress1);
    txtTBAddress[2]->setText(v.TBAddress2);
    txtTBAddress[3]->setText(v.TBAddress3);
    txtTBAddress[4]->setText(v.TBAddress4);
    txtTelWork->setText(v.TBTelWork);
    txtTelHome->setText(v.TBTelHome);
    txtCellNo->setText(v.CellNo);
    txtTaxRefNo->setText(v.TaxRefNo);
    txtIDNumSelf->setText(v.TBIDNumSelf);
    // No date (a blank edit, or the trust's 1 January 1800) shows a blank field.
    dtDOB->setValue(v.TBDOB > vb::EmptyDate ? v.TBDOB : vb::NoDate);
    numIntForDiv->setValue(v.IntForDiv);
    numOtherTInc->setValue(v.OtherTInc);
    numExInc->setValue(v.ExInc);
    numCGTIncome->setValue(v.CGTIncome);
    chkTBResident->setValue(v.TBResident != 0 ? 1 : 0);
}

// A trust without trustees or beneficiaries shows its working slot: a name typed there
// makes it the trust's first person at once, so Add (or OK) keeps what was typed.
void frmTrusteeBenef::keepFirstPerson() {
    data::Trust& t = T();
    if (t.TBIdx != 0 || t.TBMaxNum() > 0 || slot().TrustBenName.isEmpty()) return;
    const data::TrustBeneficiary typed = slot();
    const int k = AddBeneficiary(t);
    BeneficiarySlot(t, k) = typed;
    ClearWorkingSlots();
    t.TBIdx = t.TBShown = static_cast<int16_t>(k);
    updateCaption();
}

void frmTrusteeBenef::setAllEnabled(bool on) {
    for (QWidget* w : findChildren<QWidget*>())
        if (dynamic_cast<ui::Control*>(w)) w->setEnabled(on);
}

void frmTrusteeBenef::enablingRule() {
    const int n = T().TBMaxNum();
    if (!slot().TrustBenName.isEmpty()) {
        setAllEnabled(true);
        cmdBack->setEnabled(n > 1);
        cmdForward->setEnabled(n > 1);
    } else {
        setAllEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{cmdOk, cmdAdd, Frame2, Label1[0], txtTrustBenName})
            w->setEnabled(true);
        for (ui::CommandButton* b : {cmdBack, cmdForward, cmdDelete}) b->setEnabled(n > 1);
    }
    // Delete needs a record: the working slot of a trust without one is none.
    if (T().TBIdx == 0) cmdDelete->setEnabled(false);
}

void frmTrusteeBenef::updateCaption() {
    setCaption(
        QStringLiteral("Trusts :- Trustees and Beneficiaries Number  %1 of %2").arg(T().TBShown).arg(T().TBMaxNum()));
}

// ---------------------------------------------------------------- life

void frmTrusteeBenef::Form_Load() {
    data::Trust& t = T();
    TBDeletedIdx = 0;
    if (t.TBMaxNum() < 1) {
        t.TBShown = t.TBIdx = 0;
        ClearWorkingSlots();
        showSlot(0);
    } else {
        t.TBIdx = 1;
        showSlot(1);
        if (!slot().TrustBenName.isEmpty()) setAllEnabled(true);
        cmdBack->setEnabled(t.TBMaxNum() > 1);
        cmdForward->setEnabled(t.TBMaxNum() > 1);
        if (t.TBMaxNum() > 1) cmdDelete->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Frame2, Label1[0], txtTrustBenName}) w->setEnabled(true);
        TrusteeBenCal();
        t.TBShown = 1;
    }
    print.Frame4->setVisible(false);
    updateCaption();
    t.TrusteeBenefOpen = 1;
}

void frmTrusteeBenef::Form_Unload(int& cancel) {
    (void)cancel;
    T().TrusteeBenefOpen = 0;
}

// ---------------------------------------------------------------- navigation

void frmTrusteeBenef::cmdBack_Click() {
    if (!pager_.Leaves([this] { cmdBack_Click(); })) return;
    data::Trust& t = T();
    TrusteeBenCal();
    t.TBIdx = t.TBShown;
    if (t.TBIdx > 0) {
        --t.TBIdx;
        if (t.TBIdx == 0) t.TBIdx = t.TBMaxNum();
        showSlot(t.TBIdx);
        t.TBShown = t.TBIdx;
    }
    enablingRule();
    updateCaption();
    TrusteeBenCal();
}

void frmTrusteeBenef::cmdForward_Click() {
    if (!pager_.Leaves([this] { cmdForward_Click(); })) return;
    data::Trust& t = T();
    TrusteeBenCal();
    t.TBIdx = t.TBShown;
    if (t.TBIdx <= t.TBMaxNum()) {
        ++t.TBIdx;
        if (t.TBIdx > t.TBMaxNum()) t.TBIdx = 1;
        showSlot(t.TBIdx);
        t.TBShown = t.TBIdx;
    }
    enablingRule();
    updateCaption();
    TrusteeBenCal();
}

void frmTrusteeBenef::cmdAdd_Click() {
    if (!pager_.Leaves([this] { cmdAdd_Click(); })) return;
    data::Trust& t = T();
    if (!(t.TBIdx == 0 || !slot().TrustBenName.isEmpty())) return;
    if (t.TBMaxNum() >= kMaxTrustRecords) {
        ui::MsgBox(TooManyRecordsMessage(), ui::vbExclamation | ui::vbOKOnly,
                   QStringLiteral("Trustees and Beneficiaries"));
        return;
    }
    TrusteeBenCal();
    setAllEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Frame2, txtTrustBenName, Label1[0], cmdAdd, cmdOk, cmdDelete})
        w->setEnabled(true);
    t.TBIdx = static_cast<int16_t>(AddBeneficiary(t));
    cmdBack->setEnabled(t.TBIdx > 1);
    cmdForward->setEnabled(t.TBIdx > 1);
    showSlot(t.TBIdx);
    t.TBShown = t.TBIdx;
    updateCaption();
    TrusteeBenCal();
    ui::RecordPager::FocusFirstField(txtTrustBenName);
}

namespace {
// The card is named by the roles ticked on it and the person's name: "Delete the trustee
// and beneficiary Ann Botha (number 2 of 3)?"; a card without a role ticked is "the
// trustee or beneficiary".
bool ConfirmBeneficiaryDelete(data::Trust& t, int k) {
    const data::TrustBeneficiary& b = BeneficiarySlot(t, k);
    QStringList roles;
    if (b.TrustBenRep1 != 0) roles << QStringLiteral("trustee");
    if (b.TrustBenRep2 != 0) roles << QStringLiteral("beneficiary");
    if (b.TrustBenRep3 != 0) roles << QStringLiteral("representative");
    QString named = roles.isEmpty() ? QStringLiteral("trustee or beneficiary") : roles.takeLast();
    if (!roles.isEmpty()) named = roles.join(QLatin1String(", ")) + QStringLiteral(" and ") + named;
    const QString what = QStringLiteral("the ") + named;
    return ui::ConfirmDelete(what, b.TrustBenName, QStringLiteral("number"), k, t.TBMaxNum());
}
} // namespace

void frmTrusteeBenef::cmdDelete_Click() {
    if (!pager_.Leaves([this] { cmdDelete_Click(); })) return;
    data::Trust& t = T();
    if (t.TBIdx < 1 || t.TBIdx > t.TBMaxNum()) return; // the working slot is no record
    // A card holds the person's name, identity and tax numbers and the amounts vested in
    // him: one click never throws them away. No and Esc keep every card.
    if (!ConfirmBeneficiaryDelete(t, t.TBIdx)) return;
    TBDeletedIdx = t.TBIdx;
    DeleteBeneficiary(t, TBDeletedIdx);
    // Its neighbour shown: the card before it, or the next when the first went.
    t.TBShown = t.TBIdx = static_cast<int16_t>(ui::RecordPager::NeighbourOf(TBDeletedIdx, t.TBMaxNum()));
    updateCaption();
    if (t.TBMaxNum() > 0) {
        showSlot(t.TBIdx);
    } else {
        cmdDelete->setEnabled(false);
        t.TBShown = t.TBIdx = 0;
        ClearWorkingSlots();
        showSlot(0);
        setAllEnabled(false);
        cmdAdd->setEnabled(true);
        cmdOk->setEnabled(true);
    }
    if (t.TBMaxNum() <= 1) {
        cmdForward->setEnabled(false);
        cmdBack->setEnabled(false);
    }
    TrusteeBenCal();
    updateCaption();
}

} // namespace trust
