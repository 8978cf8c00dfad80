// The tax certificates tab of "Income Details": the IRP5/IT3 certificates one at a time,
// their lines under SARS source codes, the lump-sum history, the certificate's fund
// contributions and the certificates printout. The figures are worked out headless
// (certificates.h); this file only shows them and stores what is typed.

#include "individual/frmIncome.h"
#include "individual/frmIncome_Controls.h"

#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "individual/business_statements_print.h"
#include "engine/LumpSums.h"
#include "individual/certificates.h"
#include "individual/certificates_print.h"
#include "individual/income_codes.h"
#include "individual/income_delete.h"
#include "individual/income_field_map.h"
#include "individual/income_totals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Look.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Modal.h"

namespace individual {

namespace {

using data::P;
// Looked up afresh on each call, so a handler connected once writes to whichever certificate is
// current when it runs. Keep the reference short-lived: the certificate list can be resized, and
// the index moves with Add, Back, Next and Delete.
data::TaxCertificate& Cur() { return CurrentCertificate(P()); }

// Positions and sizes are in twips, as on the rest of the form (see the TwipsToPixelsY call for
// the look-up panel), so a plain pixel figure passed here would come out far too small.
ui::Label* caption(QWidget* parent, const QString& text, int left, int top, int width, int height = 255) {
    auto* l = new ui::Label(parent, text);
    l->Move(left, top, width, height);
    return l;
}

// The range starts out symmetrical. Boxes that must not go below zero are narrowed afterwards,
// either with setMinValue(0) or through refuseNegativeEntries, so a new amount box accepts
// negative figures until one of the two is applied.
ui::NumberEdit* amountField(QWidget* parent, const QString& name, int left, int top, int width = 1500) {
    auto* e = new ui::NumberEdit(parent);
    e->setObjectName(name);
    e->setFormat(QStringLiteral("# ##0.00"));
    e->setRange(-999999999999.0, 999999999999.0);
    e->Move(left, top, width, 285);
    return e;
}

// A source code box takes any whole number as typed; the line's check on leaving refuses
// what is no SARS code in the words of a code, never as a figure out of range.
ui::IntegerEdit* codeField(QWidget* parent, const QString& name, int left, int top) {
    auto* e = new ui::IntegerEdit(parent);
    e->setObjectName(name);
    e->Move(left, top, 700, 285);
    return e;
}

// The refusal of a code names the box it stands in.
QString inTheBox(const QString& message, const char* lines, int line) {
    return message + QStringLiteral(".\n\nThe code box of %1 line %2 keeps what was typed: correct it there.")
                         .arg(QString::fromLatin1(lines))
                         .arg(line);
}

ui::CommandButton* btn(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                       int height = 345) {
    return income_ui::Button(parent, name, text, left, top, width, height);
}

ui::Frame* panel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height) {
    return income_ui::Popup(parent, name, text, left, top, width, height);
}

// Maps the index of a contribution box to its storage, by reference so that callers can read or
// assign. The total has a field of its own, so the boxes after it move down one place in the
// array: box 5 is element 5, box 7 (4002) is element 6 and box 9 (4026) is element 8. The index
// must lie within 0 to 9, as nothing here checks it.
double& contribution(data::TaxCertificate& c, int element) {
    // numRFundContri(0..9): 4001, 4003, 4006, 4472, 4473, 4475, the total, 4002, 4007, 4026.
    if (element == 6) return c.CertRFundContriTotal;
    return c.CertRFundContri[static_cast<size_t>(element < 6 ? element : element - 1)];
}

// The order of these headings is the meaning of "kind" throughout the lump-sum code: 0, 1 and 2
// pick the column, the field in lumpOf and the name in currentYearField. Change one and the other
// two must follow.
const char* const kKinds[] = {"Resignation", "Retrenchment", "Retirement or Death"};

// Returns a reference into the person's row for that tax year, so assigning to the result stores
// the figure. Kinds 0 and 1 are tested and anything else falls through to the retirement or death
// amount.
double& lumpOf(data::Person& p, int year, int kind) {
    data::LumpSumYear& y = p.lumps(year);
    return kind == 0 ? y.RRExGrtCTY0204 : kind == 1 ? y.RetrenchmentLumps : y.RetireDeathAfter;
}

// The string serves both as the object name of the box and as its key in currentYearLumps, so
// building and filling must both go through here. Year 2026 with kind 1 gives
// "numRetrenchmentLumps2026". The kind indexes the array unchecked and must be 0, 1 or 2.
QString currentYearField(int year, int kind) {
    static const char* const names[] = {"numRRExGrtCTY0204", "numRetrenchmentLumps", "numRetDeath"};
    return QString::fromLatin1(names[kind]) + QString::number(year);
}

} // namespace

// Creates the controls first and connects the handlers last, so the starting values set on the way
// cannot reach a handler that would write to the certificate. Runs of similar boxes are held in
// indexed sets, which lets one handler serve a whole run and receive the index of the box
// concerned.
void frmIncome::buildCertificateTab() {
    QWidget* tab = SSIndexTab1->Page(0);

    auto* heading = caption(
        tab, QStringLiteral("     Employee Tax Certificate Information (IRP5/IT3)     Tax Certificate : Number 0 of 0"),
        60, 60, 11820, 285);
    heading->setObjectName(QStringLiteral("Label4(2)"));
    heading->setAutoFillBackground(true);
    heading->setBackColor(QColor(0, 0, 128));
    heading->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    // The heading is registered under index 2 because showCertificateCaption writes the "Number x
    // of y" text through Label4[2]. The zeros in the starting text stand only until the first
    // fill.
    Label4.Set(2, heading);

    caption(tab, QStringLiteral("Employer/Source :"), 120, 420, 1400);
    txtEmpSource = new ui::TextBox(tab);
    txtEmpSource->setObjectName(QStringLiteral("txtEmpSource"));
    txtEmpSource->setMaxLength(70);
    txtEmpSource->Move(1560, 390, 4800, 285);
    caption(tab, QStringLiteral("Certificate  No. : "), 6480, 420, 1440);
    txtCertNo = new ui::TextBox(tab);
    txtCertNo->setObjectName(QStringLiteral("txtCertNo"));
    txtCertNo->setMaxLength(50);
    txtCertNo->Move(7920, 390, 3900, 285);

    caption(tab, QStringLiteral("Type of Tax Certificate :"), 120, 780, 1900);
    auto* typeFrame = new ui::Frame(tab);
    typeFrame->Move(2040, 720, 4300, 360);
    infoButton(tab, 0, 6380, 742);
    optTypeTaxCert.Set(0, new ui::OptionButton(typeFrame, QStringLiteral("Remuneration/Inc.")));
    optTypeTaxCert.Set(1, new ui::OptionButton(typeFrame, QStringLiteral("Retire/Retrench L/Sums")));
    optTypeTaxCert[0]->setObjectName(QStringLiteral("optTypeTaxCert(0)"));
    optTypeTaxCert[1]->setObjectName(QStringLiteral("optTypeTaxCert(1)"));
    optTypeTaxCert[0]->Move(60, 60, 1900, 255);
    optTypeTaxCert[1]->Move(2040, 60, 2200, 255);
    // Only a starting state: the Click handler is not connected yet, so no type is stored.
    // ShowCurrentCertificate later selects the option that matches the stored type.
    optTypeTaxCert[0]->setValue(true);
    cmdRRLSCodeLookUp = btn(tab, QStringLiteral("cmdRRLSCodeLookUp"), QStringLiteral("L/Sum Codes"), 6780, 735, 1110);
    // Hidden until ShowCurrentCertificate finds a certificate of type 1, the only type for which
    // these codes are offered.
    cmdRRLSCodeLookUp->setVisible(false);

    cmdIRPBack = btn(tab, QStringLiteral("cmdIRPBack"), QStringLiteral("<< &Back"), 7920, 735, 960);
    cmdIRPAdd = btn(tab, QStringLiteral("cmdIRPAdd"), QStringLiteral("A&dd"), 8940, 735, 960);
    cmdIRPDelete = btn(tab, QStringLiteral("cmdIRPDelete"), QStringLiteral("De&lete"), 9960, 735, 960);
    cmdIRPForward = btn(tab, QStringLiteral("cmdIRPForward"), QStringLiteral("&Next >>"), 10980, 735, 900);

    // Thirteen income lines and seven deduction/contribution lines, code then amount.
    auto* income = new ui::Frame(tab, QStringLiteral("Income"));
    income->setObjectName(QStringLiteral("fraCertIncome"));
    income->Move(60, 1140, 5340, 5700);
    caption(income, QStringLiteral("Code"), 240, 240, 700);
    caption(income, QStringLiteral("Amount"), 1200, 240, 1500);
    // The boxes count from 1, as the lines do on screen, while the record's arrays count from 0.
    // That is why the handlers and the fill code use n - 1 for the array: box 13 is element 12.
    for (int n = 1; n <= 13; ++n) {
        const int top = 480 + (n - 1) * 330;
        numIncomeRecCode.Set(n, codeField(income, QStringLiteral("numIncomeRecCode(%1)").arg(n), 240, top));
        numIncomeRec.Set(n, amountField(income, QStringLiteral("numIncomeRec(%1)").arg(n), 1020, top, 1800));
        // SARS's certificates carry no negative income: a negative line is refused.
        numIncomeRec[n]->setMinValue(0);
    }
    caption(income, QStringLiteral("3696 Gross non-taxable inc."), 2940, 480, 2300);
    numGrossNonTaxInc3696 = amountField(income, QStringLiteral("numGrossNonTaxInc3696"), 2940, 750, 2200);
    caption(income, QStringLiteral("3697 Gross RF income"), 2940, 1140, 2360);
    numGrossRFIncome3697 = amountField(income, QStringLiteral("numGrossRFIncome3697"), 2940, 1410, 2200);
    caption(income, QStringLiteral("3698 Gross non-RF income"), 2940, 1800, 2360);
    numGrossNonRFInc3698 = amountField(income, QStringLiteral("numGrossNonRFInc3698"), 2940, 2070, 2200);
    caption(income, QStringLiteral("3699 Gross income"), 2940, 2460, 2300);
    numGrossInc3699 = amountField(income, QStringLiteral("numGrossInc3699"), 2940, 2730, 2200);
    infoButton(income, 1, 2445, 480 + 13 * 330);

    auto* deductions = new ui::Frame(tab, QStringLiteral("Deductions / Contributions"));
    deductions->setObjectName(QStringLiteral("fraCertDeductions"));
    deductions->Move(5460, 1140, 3120, 3180);
    caption(deductions, QStringLiteral("Code"), 120, 240, 700);
    caption(deductions, QStringLiteral("Amount"), 900, 240, 1500);
    for (int n = 1; n <= 7; ++n) {
        const int top = 480 + (n - 1) * 330;
        numDedContrCode.Set(n, codeField(deductions, QStringLiteral("numDedContrCode(%1)").arg(n), 120, top));
        numDedContr.Set(n, amountField(deductions, QStringLiteral("numDedContr(%1)").arg(n), 900, top, 2040));
    }
    caption(deductions, QStringLiteral("Total"), 120, 2820, 700);
    numDedContrTotal = amountField(deductions, QStringLiteral("numDedContrTotal"), 900, 2790, 1620);
    infoButton(deductions, 2, 2565, 2775);
    // The total is worked out by AddDedTotals after a change to a line, so it cannot be typed
    // over.
    numDedContrTotal->setReadOnly(true);

    auto* tax = new ui::Frame(tab, QStringLiteral("Tax withheld"));
    tax->setObjectName(QStringLiteral("fraCertTax"));
    tax->Move(8640, 1140, 3240, 1680);
    caption(tax, QStringLiteral("PAYE "), 120, 300, 1200);
    numPAYE4102 = amountField(tax, QStringLiteral("numPAYE4102"), 1380, 270, 1740);
    caption(tax, QStringLiteral("PAYE on L/S"), 120, 660, 1200);
    numPAYE4115 = amountField(tax, QStringLiteral("numPAYE4115"), 1380, 630, 1740);
    caption(tax, QStringLiteral("TAX CREDITS"), 120, 1335, 1200);
    numTaxCredits4116 = amountField(tax, QStringLiteral("numTaxCredits4116"), 1380, 1305, 1740);
    infoButton(tax, 3, 2745, 990)->setHeight(285); // just above the field's right end
    // No negative tax withheld, as no negative income line.
    for (auto* e : {numPAYE4102, numPAYE4115, numTaxCredits4116}) e->setMinValue(0);

    cmdRfundContrib =
        btn(tab, QStringLiteral("cmdRfundContrib"), QStringLiteral("R/Fund contributions "), 5460, 4440, 2700);
    auto* fundIcon = new ui::Image(tab);
    fundIcon->Move(8220, 4500, 240, 240);
    Image1.Set(3, fundIcon);
    // The button and its icon start hidden. TotalFundContributions shows both together once the
    // current certificate calls for them, and hides them again for one that does not.
    cmdRfundContrib->setVisible(false);
    fundIcon->setVisible(false);
    cmdLumpSumXDet =
        btn(tab, QStringLiteral("cmdLumpSumXDet"), QStringLiteral("Lump Sum Extra Detail"), 5460, 4920, 2700);
    auto* lumpIcon = new ui::Image(tab);
    lumpIcon->Move(8220, 4980, 240, 240);
    Image1.Set(18, lumpIcon);
    cmdIRPPrint = btn(tab, QStringLiteral("cmdIRPPrint"), QStringLiteral("&Print"), 5460, 5400, 2700);

    auto* mainCode = new ui::Frame(tab, QStringLiteral("Main Income Source Code"));
    mainCode->Move(8640, 2880, 3240, 1080);
    txtMainIncSourceCode = new ui::TextBox(mainCode);
    txtMainIncSourceCode->setObjectName(QStringLiteral("txtMainIncSourceCode"));
    // Four characters can hold at most 9999, which fits the int16_t the code is stored in.
    txtMainIncSourceCode->setMaxLength(4);
    txtMainIncSourceCode->Move(120, 360, 900, 285);
    cmdSourceCodeLookUp =
        btn(mainCode, QStringLiteral("cmdSourceCodeLookUp"), QStringLiteral("Code Look Up"), 1140, 330, 1920);

    // ---- Look-up panels.
    Frame5.Set(4, panel(tab, QStringLiteral("Frame5(4)"), QString(), 600, 360, 10800, 5500));
    caption(Frame5[4], QStringLiteral("     Main Income Source Code Look Up"), 120, 120, 6000)
        ->setStyleSheet(QStringLiteral("font-weight: bold;"));
    caption(Frame5[4], QStringLiteral("Profit    Loss   Description"), 120, 420, 6000);
    List1 = new ui::ListBox(Frame5[4]);
    List1->setObjectName(QStringLiteral("List1"));
    List1->Move(120, 700, 6600, 4600);
    for (const QString& line : MainIncomeSourceCodeLines()) List1->AddItem(line);
    auto* hint = new ui::Label(
        Frame5[4],
        QStringLiteral("If your main source of income is from salary then choose a source code between 3501 and 3535 "
                       "and type it in as your Main Income Source Code.   If your main source of income is NOT "
                       "derived from salary then you should choose a code between 0102 and 3499 and type it in as "
                       "your Main Income Source Code.  See Kelvor HELP for more information."));
    hint->setWordWrap(true);
    hint->Move(6840, 700, 3840, 3000);
    cmdCloseLookUp = btn(Frame5[4], QStringLiteral("cmdCloseLookUp"), QStringLiteral("&OK"), 8400, 4800, 1200);

    fraRRLSCodeLookUp = panel(tab, QStringLiteral("fraRRLSCodeLookUp"), QString(), 2400, 1340, 6600, 2700);
    // Seven lines at steps of 300, from 120 to 1920, leave room for the OK button at 2250. One
    // more line would come to 2220 and run into it.
    int top = 120;
    for (const char* line : {"Retirement/Retrenchment Lump Sum Codes ", "3901 Severance package from employer",
                             "3920 Pre-retirement withdrawal from retirement fund.",
                             "3903,3915 Retirement fund lump sum at proper retirement.",
                             "3921 Taxable portion of RF surplus or Living Annuity withdrawal.",
                             "3908 Retirement fund surplus benefits claimed (tax free).",
                             "3909 Unclaimed fund surplus benefits withdrawal."}) {
        caption(fraRRLSCodeLookUp, QString::fromLatin1(line), 120, top, 6300);
        top += 300;
    }
    cmdOkRRLSCodeLookUp =
        btn(fraRRLSCodeLookUp, QStringLiteral("cmdOkRRLSCodeLookUp"), QStringLiteral("&OK"), 2700, 2250, 1200);

    // ---- The certificate's retirement-fund contributions.
    fraRFundContri = panel(tab, QStringLiteral("fraRFundContri"), QStringLiteral("Retirement Fund Contributions"), 2400,
                           360, 7200, 3300);
    caption(fraRFundContri, QStringLiteral("Taxpayer contributions"), 1500, 300, 2400);
    caption(fraRFundContri, QStringLiteral("Employer contributions"), 4200, 300, 2400);
    infoButton(fraRFundContri, 16, 6720, 270);
    const char* const rows[] = {"Pension", "Provident", "R/A"};
    const char* const codes[] = {"4001", "4003", "4006", "4472", "4473", "4475"};
    for (int r = 0; r < 3; ++r) {
        caption(fraRFundContri, QString::fromLatin1(rows[r]), 120, 600 + r * 360, 1300);
        for (int side = 0; side < 2; ++side) {
            // Numbers the boxes down the taxpayer column first and then down the employer column:
            // side 1, row 2 gives 1 * 3 + 2 = 5, which is code 4475. This must stay in step with
            // the order contribution() expects.
            const int k = side * 3 + r;
            caption(fraRFundContri, QString::fromLatin1(codes[k]), 1500 + side * 2700, 600 + r * 360, 500);
            numRFundContri.Set(k, amountField(fraRFundContri, QStringLiteral("numRFundContri(%1)").arg(k),
                                              2000 + side * 2700, 570 + r * 360, 1900));
        }
    }
    caption(fraRFundContri, QStringLiteral("Total R/Fund contributions"), 120, 1740, 2400);
    // Index 6 is the total, which contribution() sends to a field outside the array. The arrears
    // below therefore start at 7.
    numRFundContri.Set(6, amountField(fraRFundContri, QStringLiteral("numRFundContri(6)"), 2600, 1710, 1900));
    const char* const arrears[] = {"4002 Arrear Pension", "4007 Arrear R/A", "4026 Non Stat. Forces Pen. Arrears"};
    for (int a = 0; a < 3; ++a) {
        caption(fraRFundContri, QString::fromLatin1(arrears[a]), 120, 2130 + a * 330, 2900);
        // Gives indexes 7, 8 and 9 for 4002, 4007 and 4026, the order in which contribution()
        // finds them behind the total.
        numRFundContri.Set(7 + a, amountField(fraRFundContri, QStringLiteral("numRFundContri(%1)").arg(7 + a), 3100,
                                              2100 + a * 330, 1400));
    }
    cmdRFundContri.Set(
        0, btn(fraRFundContri, QStringLiteral("cmdRFundContri(0)"), QStringLiteral("OK"), 5700, 2760, 1200));

    // ---- The print panel.
    fraIRPPrint = panel(tab, QStringLiteral("fraIRPPrint"), QString(), 3000, 1440, 5400, 1500);
    optIRPEngPrint = new ui::OptionButton(fraIRPPrint, QStringLiteral("&English print"));
    optIRPEngPrint->Move(240, 240, 2200, 255);
    optIRPEngPrint->setValue(true);
    optIRPAfriPrint = new ui::OptionButton(fraIRPPrint, QStringLiteral("&Afrikaans print"));
    optIRPAfriPrint->Move(2700, 240, 2400, 255);
    cmdIRPVR = btn(fraIRPPrint, QStringLiteral("cmdIRPVR"), QStringLiteral("&View/Export report"), 120, 660, 2500, 375);
    cmdIRPPD = btn(fraIRPPrint, QStringLiteral("cmdIRPPD"), QStringLiteral("P&rint directly to printer"), 2700, 660,
                   2580, 375);
    cmdIRPCancel = btn(fraIRPPrint, QStringLiteral("cmdIRPCancel"), QStringLiteral("&Cancel"), 2100, 1080, 1200);

    // The lump-sum frame is built on the same tab and connects its own handlers. It has to exist
    // before the first fill, which writes to its boxes without testing for them.
    buildLumpSumFrame(tab);

    // ---- Handlers: every field stores into certificate CertIdx at once.
    connect(txtEmpSource, &ui::TextBox::Change, this, [this] {
        if (!filling_) Cur().CertEmpSource = txtEmpSource->text();
    });
    connect(txtCertNo, &ui::TextBox::Change, this, [this] {
        if (!filling_) Cur().CertNo_1 = txtCertNo->text();
    });
    // The minimum of 0 set on these boxes turns a typed -500 into a RangeError. The message is
    // shown first and the focus is returned afterwards, so the user ends up in the line that was
    // refused.
    numIncomeRec.Connect(&ui::NumberEdit::RangeError, this, [this](int n) {
        ui::MsgBox(NegativeIncomeLineMessage(), ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Negative Income"));
        numIncomeRec[n]->SetFocus();
    });
    numIncomeRec.Connect(&ui::NumberEdit::Change, this, [this](int n) {
        if (!filling_) Cur().CertIncomeRec[static_cast<size_t>(n - 1)] = numIncomeRec[n]->Value();
    });
    // A code is committed only when its line accepts it; a refused one is explained when
    // the field is left and never reaches the record.
    numIncomeRecCode.Connect(&ui::IntegerEdit::Change, this, [this](int n) {
        if (filling_) return;
        // Change arrives while the code is still being typed, so most values seen here are
        // unfinished ones such as 37 on the way to 3701. The cast stands behind the check because
        // the box can hold more than an int16_t does: 37130 is above its limit of 32767.
        const int code = numIncomeRecCode[n]->Value();
        if (CheckIncomeLineCode(Cur().IRP5Type, code, 0).accepted)
            Cur().CertIncomeRecCode[static_cast<size_t>(n - 1)] = static_cast<int16_t>(code);
    });
    numIncomeRecCode.Connect(&ui::IntegerEdit::LostFocus, this, [this](int n) { checkIncomeCode(n); });
    // Typing in a code box whose code was refused corrects it: the entry is judged afresh
    // when the box is left.
    for (auto* codes : {&numIncomeRecCode, &numDedContrCode})
        for (int n : codes->Indices())
            connect((*codes)[n], &QLineEdit::textEdited, this, [this, box = (*codes)[n]] {
                if (codeRefusal_.StandsIn(box)) codeRefusal_.End();
            });
    // The line's code as the entry starts: a code taken on the way to a refused one (3713
    // of 37130) is put back when the entry is refused.
    numIncomeRecCode.Connect(&ui::IntegerEdit::GotFocus, this, [this](int n) {
        codeEntryStarts(numIncomeRecCode[n], Cur().CertIncomeRecCode[static_cast<size_t>(n - 1)]);
    });
    numDedContrCode.Connect(&ui::IntegerEdit::GotFocus, this, [this](int n) {
        codeEntryStarts(numDedContrCode[n], Cur().CertDedContrCode[static_cast<size_t>(n - 1)]);
    });
    // More digits than a whole number holds: no code either.
    numIncomeRecCode.Connect(&ui::IntegerEdit::RangeError, this, [this](int n) {
        ui::MsgBox(inTheBox(SourceCodeTooLongMessage(numIncomeRecCode[n]->RefusedText()), "income", n));
        numIncomeRecCode[n]->SetFocus();
    });
    numDedContrCode.Connect(&ui::IntegerEdit::RangeError, this, [this](int n) {
        ui::MsgBox(inTheBox(SourceCodeTooLongMessage(numDedContrCode[n]->RefusedText()), "deduction", n));
        numDedContrCode[n]->SetFocus();
    });
    numDedContr.Connect(&ui::NumberEdit::Change, this, [this](int n) {
        if (filling_) return;
        Cur().CertDedContr[static_cast<size_t>(n - 1)] = numDedContr[n]->Value();
        // The total is renewed on each change, after the amount is in the record, because
        // AddDedTotals adds up the record and not the boxes.
        AddDedTotals();
    });
    // The code goes to the record while it is typed, and the verdict comes when the box is left,
    // in checkDeductionCode, which puts the earlier code back on a refusal. The total is renewed
    // here too, since a line's code has changed along with the record.
    numDedContrCode.Connect(&ui::IntegerEdit::Change, this, [this](int n) {
        if (filling_) return;
        CommitDeductionLineCode(P(), n, numDedContrCode[n]->Value());
        AddDedTotals();
    });
    numDedContrCode.Connect(&ui::IntegerEdit::LostFocus, this, [this](int n) { checkDeductionCode(n); });
    // Ties an amount box to one field of the certificate through a pointer to member. The field is
    // applied to Cur() at the moment of the change, so the same connection keeps working after the
    // user moves to another certificate. The box and the pointer are copied into the inner lambda
    // because this function returns long before it runs.
    auto store = [this](ui::NumberEdit* e, double data::TaxCertificate::*field) {
        connect(e, &ui::NumberEdit::Change, this, [this, e, field] {
            if (!filling_) Cur().*field = e->Value();
        });
    };
    // SARS's certificates carry no negative amount in any box: the deduction and
    // contribution lines, the gross totals and the retirement-fund contributions refuse one
    // as the income lines and the tax withheld do.
    const QString certificateWhy = QStringLiteral("SARS's IRP5/IT3(a) certificates carry no negative amounts");
    for (int n = 1; n <= 7; ++n)
        refuseNegativeEntries(numDedContr[n],
                              NegativeAmountMessage(QStringLiteral("A deduction or contribution line of a tax "
                                                                   "certificate"),
                                                    certificateWhy),
                              QString::fromLatin1(kNegativeAmountTitle));
    // Pairs each gross total with the words that name it, so the refusal can say which box was
    // meant while the reason stays the same for all four.
    const struct {
        ui::NumberEdit* field;
        const char* named;
    } totals[] = {{numGrossNonTaxInc3696, "The gross non-taxable income (3696)"},
                  {numGrossRFIncome3697, "The gross retirement-funding income (3697)"},
                  {numGrossNonRFInc3698, "The gross non-retirement-funding income (3698)"},
                  {numGrossInc3699, "The gross income (3699)"}};
    for (const auto& t : totals)
        refuseNegativeEntries(t.field, NegativeAmountMessage(QString::fromLatin1(t.named), certificateWhy),
                              QString::fromLatin1(kNegativeAmountTitle));
    for (int k : numRFundContri.Indices())
        refuseNegativeEntries(numRFundContri[k],
                              NegativeAmountMessage(QStringLiteral("A retirement-fund contribution"), certificateWhy),
                              QString::fromLatin1(kNegativeAmountTitle));
    store(numGrossNonTaxInc3696, &data::TaxCertificate::CertMCode3696);
    store(numGrossRFIncome3697, &data::TaxCertificate::CertMCode3697);
    store(numGrossNonRFInc3698, &data::TaxCertificate::CertMCode3698);
    // The code is passed along only to word the message; it plays no part in the test, which is
    // the minimum of 0 set on the box.
    auto refuseNegativeTax = [this](ui::NumberEdit* e, int code) {
        connect(e, &ui::NumberEdit::RangeError, this, [e, code] {
            ui::MsgBox(NegativeTaxWithheldMessage(code), ui::vbExclamation | ui::vbOKOnly,
                       QStringLiteral("Negative Tax Withheld"));
            e->SetFocus();
        });
    };
    refuseNegativeTax(numPAYE4102, 4102);
    refuseNegativeTax(numPAYE4115, 4115);
    refuseNegativeTax(numTaxCredits4116, 4116);
    store(numPAYE4102, &data::TaxCertificate::CertPAYE4102);
    store(numPAYE4115, &data::TaxCertificate::CertPAYE4115);
    store(numTaxCredits4116, &data::TaxCertificate::CertTaxCredits4116);
    // Index 6 is stored like the others, into the total. TotalFundContributions therefore raises
    // filling_ before it shows a newly added total in that box.
    numRFundContri.Connect(&ui::NumberEdit::Change, this, [this](int k) {
        if (!filling_) contribution(Cur(), k) = numRFundContri[k]->Value();
    });
    // Selecting an option from code may arrive here as well. CertificateTypeSwitch ends at once
    // when the index is already the stored type, so showing a certificate changes nothing.
    optTypeTaxCert.Connect(&ui::OptionButton::Click, this, [this](int i) { CertificateTypeSwitch(i); });
    // The main income source code is told as soon as a character makes it no number, and
    // the text then stands as typed, the code held before kept, until it is corrected or Esc
    // shows the held code again: a leave that is no save's tells nothing more, and every
    // save of the individual tells it again and stops, so no save stores a code the box
    // does not show.
    auto mainCodeEdit = [this](bool leaving) {
        if (filling_) return;
        const QString text = txtMainIncSourceCode->text();
        bool notNumber = false;
        const int16_t code = ParseMainSourceCode(text, P().MainIncSourceCode, notNumber);
        if (!notNumber) {
            mainCodeRefusal_.End();
            P().MainIncSourceCode = code;
            return;
        }
        if (leaving && mainCodeRefusal_.KeptOnLeaving(text)) return;
        // The message box takes the focus away and so causes a LostFocus of its own. With the flag
        // set that event ends here instead of opening a second message on top of the first.
        if (certificateMessage_) return;
        mainCodeRefusal_.Stand(txtMainIncSourceCode, text, [this] {
            const bool wasFilling = filling_;
            filling_ = true;
            // Esc reads the held code when it is pressed, not when the refusal began. filling_ is
            // raised around setText so that the restored text is not judged and stored as if it
            // had been typed.
            const int16_t held = P().MainIncSourceCode;
            // Zero means that no code is held and is shown as an empty box, the same rule as in
            // fillCertificateTab.
            txtMainIncSourceCode->setText(held != 0 ? QString::number(held) : QString());
            filling_ = wasFilling;
        });
        mainCodeRefusal_.Tell([this] {
            certificateMessage_ = true;
            ui::MsgBox(QStringLiteral("Only Numbers Can be entered Here!!!"));
            certificateMessage_ = false;
        });
        // Comes after the message has closed and the flag is down again, so the focus returns to
        // the box and stays there.
        txtMainIncSourceCode->SetFocus();
    };
    connect(txtMainIncSourceCode, &ui::TextBox::Change, this, [mainCodeEdit] { mainCodeEdit(false); });
    connect(txtMainIncSourceCode, &ui::TextBox::LostFocus, this, [mainCodeEdit] { mainCodeEdit(true); });

    connect(cmdIRPAdd, &ui::CommandButton::Click, this, [this] { cmdIRPAdd_Click(); });
    connect(cmdIRPBack, &ui::CommandButton::Click, this, [this] { cmdIRPBack_Click(); });
    connect(cmdIRPForward, &ui::CommandButton::Click, this, [this] { cmdIRPForward_Click(); });
    connect(cmdIRPDelete, &ui::CommandButton::Click, this, [this] { cmdIRPDelete_Click(); });
    connect(cmdRfundContrib, &ui::CommandButton::Click, this, [this] { cmdRfundContrib_Click(); });
    connect(cmdRFundContri[0], &ui::CommandButton::Click, this, [this] { cmdRFundContriOK_Click(); });
    connect(cmdLumpSumXDet, &ui::CommandButton::Click, this, [this] { cmdLumpSumXDet_Click(); });
    connect(cmdSourceCodeLookUp, &ui::CommandButton::Click, this, [this] {
        // The height is set again in pixels at every opening, so the panel appears at full size
        // whatever was done to it before. raise() is needed because the panel shares the tab with
        // the other controls and would otherwise be drawn beneath those created after it.
        Frame5[4]->setFixedHeight(ui::TwipsToPixelsY(5500));
        Frame5[4]->setVisible(true);
        Frame5[4]->raise();
    });
    connect(cmdCloseLookUp, &ui::CommandButton::Click, this, [this] { Frame5[4]->setVisible(false); });
    connect(cmdRRLSCodeLookUp, &ui::CommandButton::Click, this, [this] {
        fraRRLSCodeLookUp->setVisible(true);
        fraRRLSCodeLookUp->setTop(1340);
        fraRRLSCodeLookUp->raise();
    });
    connect(cmdOkRRLSCodeLookUp, &ui::CommandButton::Click, this, [this] { fraRRLSCodeLookUp->setVisible(false); });
    connect(cmdIRPPrint, &ui::CommandButton::Click, this, [this] {
        // The language is stored again on opening because the option handlers below act only on a
        // click. Without this, printing with the preselected English option would use whatever
        // PrintLanguage held before: 0 is English and 1 is Afrikaans.
        if (optIRPEngPrint->Value())
            data::CD().print.PrintLanguage = 0;
        else if (optIRPAfriPrint->Value())
            data::CD().print.PrintLanguage = 1;
        fraIRPPrint->setVisible(true);
        fraIRPPrint->setTop(1440);
        fraIRPPrint->raise();
    });
    connect(optIRPEngPrint, &ui::OptionButton::Click, this, [] { data::CD().print.PrintLanguage = 0; });
    connect(optIRPAfriPrint, &ui::OptionButton::Click, this, [] { data::CD().print.PrintLanguage = 1; });
    connect(cmdIRPVR, &ui::CommandButton::Click, this, [this] {
        // The destination is put in the shared setting and also passed as an argument: 0 for
        // viewing or exporting, 1 for the printer. It is set before the print call so that both
        // agree while the report is made, and the panel closes afterwards.
        IncomePrintDestination() = 0;
        IRPITPrint(0);
        fraIRPPrint->setVisible(false);
    });
    connect(cmdIRPPD, &ui::CommandButton::Click, this, [this] {
        IncomePrintDestination() = 1;
        IRPITPrint(1);
        fraIRPPrint->setVisible(false);
    });
    connect(cmdIRPCancel, &ui::CommandButton::Click, this, [this] { fraIRPPrint->setVisible(false); });
}

// Builds one row for each tax year from 2010 to 2026, with three amounts to a row. The boxes end
// up in two places: years up to 2024 in a numbered set, 2025 and 2026 in a map by name. Code that
// fills or reads them has to follow the same split.
void frmIncome::buildLumpSumFrame(QWidget* tab) {
    fraLSExTrOK =
        panel(tab, QStringLiteral("fraLSExTrOK"), QStringLiteral("Lump Sum Extra Detail"), 60, 0, 11820, 7400);
    caption(
        fraLSExTrOK,
        QStringLiteral(
            "Enter tot. of LS benefits rec. from Ret. Funds at retirement in years between 1/10/2007 && 28/02/2009."),
        120, 270, 8400)
        ->setTextFormat(Qt::PlainText);
    numRetireLumpSumBefore = amountField(fraLSExTrOK, QStringLiteral("numRetireLumpSumBefore"), 8700, 240, 1900);
    // A lump sum received is never below nothing (the lump sums of earlier years reduce the
    // tax-free part of this year's by what was received then).
    const QString lumpSumRefusal = NegativeAmountMessage(QStringLiteral("A lump sum"),
                                                         QStringLiteral("a lump sum received is never below nothing"));
    refuseNegativeEntries(numRetireLumpSumBefore, lumpSumRefusal, QString::fromLatin1(kNegativeAmountTitle));
    infoButton(fraLSExTrOK, 14, 10800, 225);
    for (int kind = 0; kind < 3; ++kind)
        caption(fraLSExTrOK, QString::fromLatin1(kKinds[kind]), 2900 + kind * 2300, 600, 2200);
    caption(fraLSExTrOK, QStringLiteral("'T'"), 9900, 600, 600);
    for (int year = 2010; year <= 2026; ++year) {
        const int top = 870 + (year - 2010) * 330;
        // Dividing by 4 is enough here because no century year lies between 2010 and 2026. A row
        // is named by the year in which it ends: 2012 reads "01/03/2011 to 29/02/2012".
        const bool leap = year % 4 == 0;
        caption(fraLSExTrOK, QStringLiteral("01/03/%1 to %2/02/%3").arg(year - 1).arg(leap ? 29 : 28).arg(year), 120,
                top + 30, 2700);
        for (int kind = 0; kind < 3; ++kind) {
            ui::NumberEdit* e = nullptr;
            if (year <= 2024) {
                // Three boxes to a year, counted from 2010: 2011 with kind 1 is 1 * 3 + 1 = 4, and
                // the last, 2024 with kind 2, is 14 * 3 + 2 = 44. fillCertificateTab undoes this
                // with k / 3 and k % 3 over the same 45 boxes.
                const int k = (year - 2010) * 3 + kind;
                e = amountField(fraLSExTrOK, QStringLiteral("numLumpsumExtraDet(%1)").arg(k), 2900 + kind * 2300, top,
                                2100);
                numLumpsumExtraDet.Set(k, e);
            } else {
                e = amountField(fraLSExTrOK, currentYearField(year, kind), 2900 + kind * 2300, top, 2100);
                currentYearLumps[e->objectName()] = e;
            }
            refuseNegativeEntries(e, lumpSumRefusal, QString::fromLatin1(kNegativeAmountTitle));
            // The year and kind are captured by value, so each box knows its own place in the
            // person's rows. Lump sums belong to the person and not to a certificate, hence P()
            // here and not Cur().
            connect(e, &ui::NumberEdit::Change, this, [this, e, year, kind] {
                if (filling_) return;
                lumpOf(P(), year, kind) = e->Value();
                // Only the 2026 row has 'T' options, so only there does a new amount have to
                // enable or clear one. The amount must already be stored, since the rules read it
                // from the person.
                if (year == 2026) currentYearLumpChanged(kind);
            });
        }
    }
    auto* marks = new ui::Frame(fraLSExTrOK);
    // Row 16, counted from 0, is 2026: 870 + 16 * 330 - 30 = 6120 puts the options level with that
    // row's boxes. A further year would need both this figure and the loop's end changed.
    marks->Move(9840, 870 + 16 * 330 - 30, 1900, 345);
    for (int kind = 0; kind < 3; ++kind) {
        auto* o = new ui::OptionButton(marks, QStringLiteral("T"));
        o->setObjectName(QStringLiteral("opt1stLumpTaken2026(%1)").arg(kind));
        o->Move(60 + kind * 600, 45, 540, 255);
        // An option opens only when currentYearLumpChanged finds that its column qualifies, so a
        // mark cannot be set on a row that has just been built and is still empty.
        o->setEnabled(false);
        opt1stLumpTaken2026.Set(kind, o);
    }
    // Stored from 1 to 3 while the options count from 0, so the middle option, index 1, is held as
    // 2. Code that shows the mark again tests for 1 to 3 and subtracts 1.
    opt1stLumpTaken2026.Connect(&ui::OptionButton::Click, this,
                                [](int i) { P().FstLumpTaken2026 = static_cast<int16_t>(i + 1); });
    connect(numRetireLumpSumBefore, &ui::NumberEdit::Change, this, [this] {
        if (!filling_) P().RetireDeathBefore = numRetireLumpSumBefore->Value();
    });
    cmdLSExTrOK = btn(fraLSExTrOK, QStringLiteral("cmdLSExTrOK"), QStringLiteral("&OK"), 10500, 6840, 1200, 375);
    connect(cmdLSExTrOK, &ui::CommandButton::Click, this, [this] { cmdLSExTrOK_Click(); });
}

// ---------------------------------------------------------------- showing a certificate

void frmIncome::showCertificateCaption() { Label4[2]->setCaption(CertificateCaption(P())); }

// Refills the tab from the certificate that is current now, then sets the type option, the locks
// and the deduction total to match. It does not step, and it leaves the caption and income totals
// to its callers, which is why they call showCertificateCaption and SumIncomeCodes after it where
// the certificate has changed.
void frmIncome::ShowCurrentCertificate() {
    const data::TaxCertificate& c = Cur();
    // The earlier state is saved and put back instead of simply being cleared, so a call made
    // while an outer fill is running does not switch the handlers on again too early.
    const bool wasFilling = filling_;
    filling_ = true;
    txtEmpSource->setText(c.CertEmpSource);
    txtCertNo->setText(c.CertNo_1);
    // A refused code standing in its box (told, not corrected) is typing the certificate does
    // not hold: a refill of the same certificate (the window's activation, a type switch)
    // leaves it as typed, as the amount boxes leave theirs (another certificate is shown only
    // once none stands: certificateEntriesTaken).
    auto showCode = [](ui::IntegerEdit* box, int code) {
        if (!ui::HoldsRefusedEntry(box)) box->setValue(code);
    };
    for (int n = 1; n <= 13; ++n) {
        numIncomeRec[n]->setValue(c.CertIncomeRec[static_cast<size_t>(n - 1)]);
        showCode(numIncomeRecCode[n], c.CertIncomeRecCode[static_cast<size_t>(n - 1)]);
    }
    for (int n = 1; n <= 7; ++n) {
        numDedContr[n]->setValue(c.CertDedContr[static_cast<size_t>(n - 1)]);
        showCode(numDedContrCode[n], c.CertDedContrCode[static_cast<size_t>(n - 1)]);
    }
    numGrossNonTaxInc3696->setValue(c.CertMCode3696);
    numGrossRFIncome3697->setValue(c.CertMCode3697);
    numGrossNonRFInc3698->setValue(c.CertMCode3698);
    numGrossInc3699->setValue(c.CertMCode3699);
    numPAYE4102->setValue(c.CertPAYE4102);
    numPAYE4115->setValue(c.CertPAYE4115);
    numTaxCredits4116->setValue(c.CertTaxCredits4116);
    // Goes through Cur() because c is const here and contribution() hands out a reference that can
    // be written to.
    for (int k = 0; k <= 9; ++k) numRFundContri[k]->setValue(contribution(Cur(), k));
    filling_ = wasFilling;
    // The stored type decides the option and the locking; a stored certificate is never
    // switched by being shown.
    if (c.IRP5Type == 0 || c.IRP5Type == 1) {
        // Done after filling_ is restored, which is harmless: if this raises Click,
        // CertificateTypeSwitch sees the type already stored and returns.
        optTypeTaxCert[c.IRP5Type]->setValue(true);
        typeShown_ = c.IRP5Type;
    } else {
        // A type other than 0 or 1 leaves both options clear, so the screen does not suggest a
        // choice the record does not hold. typeShown_ then keeps its last value.
        optTypeTaxCert[0]->setValue(false);
        optTypeTaxCert[1]->setValue(false);
    }
    const bool lumpSums = c.IRP5Type == 1;
    // On a lump-sum certificate the seven deduction lines are locked, not emptied: their amounts
    // and codes are still shown as stored. Any other type opens them again.
    for (int n = 1; n <= 7; ++n) {
        numDedContr[n]->setEnabled(!lumpSums);
        numDedContrCode[n]->setEnabled(!lumpSums);
    }
    cmdRRLSCodeLookUp->setVisible(lumpSums);
    AddDedTotals();
}

// Runs when an option is clicked. The certificate's own type is changed only after
// TypeSwitchRefusal has returned an empty text, so on a refusal the record is untouched and only
// the option on screen has to be turned back.
void frmIncome::CertificateTypeSwitch(int index) {
    data::TaxCertificate& c = Cur();
    if (index == c.IRP5Type) return;
    const QString refusal = TypeSwitchRefusal(c, index);
    if (!refusal.isEmpty()) {
        ui::MsgBox(refusal);
        // The certificate keeps its type: the other option is selected again, once.
        if (c.IRP5Type == 0 || c.IRP5Type == 1) optTypeTaxCert[c.IRP5Type]->setValue(true);
        return;
    }
    // Stored before the refill, because ShowCurrentCertificate takes the locking and the look-up
    // button from this field.
    c.IRP5Type = static_cast<int16_t>(index);
    ShowCurrentCertificate();
}

// A refused code stays in its box as typed and the focus comes back to it; leaving the box
// again leaves it standing, and Esc in it puts the line's code back. One message at a time:
// leaving a refused box for another refused one shows only the first, so the two never hand
// the focus back and forth. A save judges it again and is refused as often as asked.
bool frmIncome::codeLeftAgain(ui::IntegerEdit* box, int) {
    // The answer true tells the caller to judge nothing now. A box with no standing refusal gives
    // false, and its code is checked in the usual way.
    if (!codeRefusal_.StandsIn(box)) return false;
    // The told code stands as typed, whatever leaves the box, until it is corrected or
    // given back with Esc; a save judges it again.
    if (codeRefusal_.KeptOnLeaving(QString::number(box->Value()))) return true;
    codeRefusal_.End();
    return false;
}

void frmIncome::codeEntryStarts(ui::IntegerEdit* box, int16_t code) {
    if (codeRefusal_.StandsIn(box)) return; // back to a refused code: the entry goes on
    // One box and one code are enough, because only the box with the focus can be typed in. The
    // box is kept with the code so that a later check can tell whether the code belongs to it.
    codeEntryBox_ = box;
    codeAtEntry_ = code;
}

// Expects the caller to have put the record right already; this deals only with the box. The
// refusal is made to stand first, then the message is shown, then the focus goes back, so the
// events set off by the message already find the refusal in place.
void frmIncome::refuseCode(ui::IntegerEdit* box, const QString& message) {
    // Copied because codeAtEntry_ is overwritten as soon as another code box is entered, while Esc
    // may be pressed much later and must still bring back this line's code.
    const int storedCode = codeAtEntry_;
    codeRefusal_.Stand(box, QString::number(box->Value()), [this, box, storedCode] {
        // Esc: the line's code the certificate holds, shown again.
        filling_ = true;
        box->setValue(storedCode);
        filling_ = false;
    });
    codeRefusal_.Tell([&] {
        // While the message is open the box loses the focus, and the check on leaving would run
        // again for the same code. Both check routines return at once while this flag is set.
        certificateMessage_ = true;
        ui::MsgBox(message);
        certificateMessage_ = false;
    });
    box->SetFocus();
}

// Runs when an income code box is left. A refusal that still stands is passed over; otherwise the
// code is committed, and on a refusal the record gets back the code it had when the entry began
// before the user is told.
void frmIncome::checkIncomeCode(int line) {
    if (certificateMessage_ || filling_) return;
    ui::IntegerEdit* box = numIncomeRecCode[line];
    if (codeLeftAgain(box, Cur().CertIncomeRecCode[static_cast<size_t>(line - 1)])) return;
    const int code = box->Value();
    const CodeCheck r = CommitIncomeLineCode(P(), line, code);
    if (r.accepted) {
        // The commit may settle on another code than the one typed, and the box must then show
        // what was stored. filling_ keeps the Change this causes from being handled as a new
        // entry.
        if (r.code != code) {
            filling_ = true;
            box->setValue(r.code);
            filling_ = false;
        }
        return;
    }
    // Needed because Change stores any acceptable code on the way. If the line held 3601 and 37130
    // is typed, 3713 may already be in the record; this puts 3601 back. The test on the box keeps
    // a code remembered for another line from being written here.
    if (codeEntryBox_ == box) Cur().CertIncomeRecCode[static_cast<size_t>(line - 1)] = codeAtEntry_;
    refuseCode(box, inTheBox(r.message, "income", line));
}

void frmIncome::checkDeductionCode(int line) {
    if (certificateMessage_ || filling_) return;
    ui::IntegerEdit* box = numDedContrCode[line];
    if (codeLeftAgain(box, Cur().CertDedContrCode[static_cast<size_t>(line - 1)])) return;
    // Only checked, not committed as on the income side, because the Change handler has already
    // passed the code to the record.
    const CodeCheck r = CheckDeductionLineCode(box->Value());
    if (r.accepted) return;
    if (codeEntryBox_ == box) {
        Cur().CertDedContrCode[static_cast<size_t>(line - 1)] = codeAtEntry_;
        // The Change handler last worked out the total with the refused entry in place, so it is
        // renewed once the earlier code is back.
        AddDedTotals();
    }
    refuseCode(box, inTheBox(r.message, "deduction", line));
}

// ---------------------------------------------------------------- figures

void frmIncome::SumIncomeCodes() {
    // The qualifier is required: inside the class the plain name finds this method, which takes no
    // argument, and the call would not compile. The free function works out the figures in the
    // record, and the lines below only show them.
    individual::SumIncomeCodes(P());
    const bool wasFilling = filling_;
    filling_ = true;
    numGrossNonTaxInc3696->setValue(Cur().CertMCode3696);
    numGrossInc3699->setValue(Cur().CertMCode3699);
    filling_ = wasFilling;
    // The fund total is brought up to date before the itemised income is shown, so that view is
    // drawn after both sets of figures have been renewed.
    TotalFundContributions();
    ShowItemisedIncome();
}

// Works out the totals over the person's certificates and then refreshes the current one on
// screen. Add, Back and Next call it before they move, so the certificate being left is counted
// with its latest figures.
void frmIncome::AddTaxCertsTotals() {
    individual::AddTaxCertsTotals(P());
    SumIncomeCodes();
}

// Shown without raising filling_, which is possible because no Change handler in this code is
// attached to the total. If one is ever added, this needs the same guard as the other boxes.
void frmIncome::AddDedTotals() { numDedContrTotal->setValue(individual::AddDedTotals(Cur())); }

void frmIncome::TotalFundContributions() {
    // The addition also reports whether the button for the contributions panel should be offered.
    // That is a separate matter from the icon's state, which depends on the total being above
    // zero.
    const bool held = AddRFundContriTotal(Cur());
    const bool wasFilling = filling_;
    filling_ = true;
    numRFundContri[6]->setValue(Cur().CertRFundContriTotal);
    filling_ = wasFilling;
    cmdRfundContrib->setVisible(held);
    Image1[3]->setVisible(held);
    setIcon(3, Cur().CertRFundContriTotal > 0);
}

// ---------------------------------------------------------------- navigation

void frmIncome::cmdIRPAdd_Click() {
    // Leaves decides whether the current certificate may be left and is handed this same click to
    // run again. When it returns false nothing has been totalled, added or shown. The other three
    // buttons begin the same way.
    if (!certificatePager_.Leaves([this] { cmdIRPAdd_Click(); })) return;
    AddTaxCertsTotals();
    // A refused addition leaves the current certificate as it is on screen, so there is nothing to
    // refill before returning.
    if (!AddCertificate(P())) {
        ui::MsgBox(QStringLiteral("No more tax certificates can be added."));
        return;
    }
    ShowCurrentCertificate();
    showCertificateCaption();
    SumIncomeCodes();
    // The next employer's name is typed at once.
    ui::RecordPager::FocusFirstField(txtEmpSource);
}

void frmIncome::cmdIRPBack_Click() {
    if (!certificatePager_.Leaves([this] { cmdIRPBack_Click(); })) return;
    AddTaxCertsTotals();
    // The tab is refilled below without asking whether the step moved. At the end of the list that
    // costs a repaint at most, and it keeps boxes, caption and totals in agreement.
    StepCertificate(P(), -1);
    ShowCurrentCertificate();
    showCertificateCaption();
    SumIncomeCodes();
}

void frmIncome::cmdIRPForward_Click() {
    if (!certificatePager_.Leaves([this] { cmdIRPForward_Click(); })) return;
    // Must come before the step: afterwards Cur() is the next certificate, and the totals shown
    // would belong to that one.
    AddTaxCertsTotals();
    StepCertificate(P(), +1);
    ShowCurrentCertificate();
    showCertificateCaption();
    SumIncomeCodes();
}

void frmIncome::cmdIRPDelete_Click() {
    if (!certificatePager_.Leaves([this] { cmdIRPDelete_Click(); })) return;
    // A certificate holds the figures typed from the employer's IRP5/IT3(a): asked first,
    // and No or Esc leaves every certificate as it was.
    if (!ConfirmCertificateDelete(P())) return;
    DeleteCertificate(P());
    ShowCurrentCertificate();
    showCertificateCaption();
    // Unlike the other buttons, the totals are worked out after the change, so the deleted
    // certificate's figures are no longer in them. This also refreshes the current certificate's
    // sums, so SumIncomeCodes is not called separately.
    AddTaxCertsTotals();
}

// ---------------------------------------------------------------- panels

void frmIncome::cmdRfundContrib_Click() {
    fraRFundContri->setVisible(true);
    fraRFundContri->setTop(360);
    fraRFundContri->raise();
    // Brings the total box up to date as the panel opens. Typing in the panel's boxes stores the
    // single amounts only; the total is renewed here and on OK.
    TotalFundContributions();
    numRFundContri[0]->SetFocus();
}

// The amounts are already in the record, stored as they were typed, so OK does not save them. It
// renews the total, closes the panel and carries the result into the itemised income and the
// certificate totals.
void frmIncome::cmdRFundContriOK_Click() {
    TotalFundContributions();
    fraRFundContri->setVisible(false);
    ShowItemisedIncome();
    AddTaxCertsTotals();
}

void frmIncome::cmdLumpSumXDet_Click() {
    // Totals the certificates before the panel covers the tab, so lump-sum entry starts from
    // current figures.
    AddTaxCertsTotals();
    fraLSExTrOK->setVisible(true);
    fraLSExTrOK->setTop(0);
    fraLSExTrOK->raise();
    numRetireLumpSumBefore->SetFocus();
}

// Called after an amount in the 2026 row has been stored or shown. The person's data is adjusted
// first, and the option then follows what LumpOptionEnabled reads from it. An option that becomes
// disabled is also cleared, so no mark is left showing where it could not be removed by a click.
void frmIncome::currentYearLumpChanged(int column) {
    CurrentYearLumpChanged(P(), column);
    ui::OptionButton* o = opt1stLumpTaken2026[column];
    o->setEnabled(LumpOptionEnabled(P(), column));
    if (!o->isEnabled()) o->setValue(false);
}

void frmIncome::cmdLSExTrOK_Click() {
    data::Person& p = P();
    // The panel stays open until the mark is made. The amounts typed are kept, as they were stored
    // on entry, and only the steps below wait.
    if (CurrentYearLumpNeedsMark(p)) {
        ui::MsgBox(QStringLiteral(
            "You must select the 'T' button for a lump sum entered in the current tax year. If more than one lump sum "
            "is entered in the current tax year then the lump sum taken last must be marked as 'T' to indicate the Tax "
            "Tables to be used for the aggregate total!"));
        return;
    }
    fraLSExTrOK->setVisible(false);
    setIcon(18, LumpSumsHeld(p));
    p.RetireTaxFreeXemptBefore = p.ExemptPorExGrat;
}

// Brings the 2026 row into line with the lump sums on the certificates. True lets the caller go on
// and false means the user cancelled. Nothing is changed when the certificates hold no lump sums
// or the row agrees; a differing row is put to the user; any other result is taken over without a
// question.
bool frmIncome::takeCertificateLumpSums() {
    data::Person& p = P();
    const CertificateLumpRow agreement = CompareCertificateLumpRow(p);
    if (agreement == CertificateLumpRow::NoneOnCertificates || agreement == CertificateLumpRow::Agrees) return true;
    if (agreement == CertificateLumpRow::Differs) {
        const data::LumpSumYear certs = engine::certificateLumpSums(p.Certificates);
        const data::LumpSumYear& typed = p.lumps(2026);
        // The three certificate figures come first and the three typed ones after them. They are
        // compared by position with the answer kept earlier, so the order must not change. If the
        // certificates give 50 000 where the row has 40 000 and No is chosen, the question returns
        // only once one of the six figures is different.
        const std::array<double, 6> now{certs.RRExGrtCTY0204, certs.RetrenchmentLumps, certs.RetireDeathAfter,
                                        typed.RRExGrtCTY0204, typed.RetrenchmentLumps, typed.RetireDeathAfter};
        // Asked once: a row kept by No stands until either row changes.
        if (now == lumpRowAnswered_) return true;
        // In this case the choice to keep the row is not offered: the buttons are OK and Cancel,
        // so the answer No cannot occur and lumpRowAnswered_ stays as it was.
        const bool leavesOut = LumpRowLeavesCertificatesOut(p);
        const int answer =
            ui::MsgBox(CertificateLumpRowQuestion(p), (leavesOut ? ui::vbOKCancel : ui::vbYesNoCancel) | ui::vbQuestion,
                       QStringLiteral("Lump Sum Extra Detail"));
        if (answer == ui::vbCancel) return false;
        if (answer == ui::vbNo) {
            // Remembered only for No. After Cancel the same question is asked again next time, and
            // after Yes or OK the row is taken from the certificates.
            lumpRowAnswered_ = now;
            return true;
        }
    }
    // Reached by Yes or OK, and directly when the comparison gave a result that needs no question.
    // The boxes are refilled straight afterwards because the person's row has changed beneath
    // them.
    TakeCertificateLumpSums(p);
    showCurrentYearLumps();
    return true;
}

// The 2026 fields of the lump-sum frame and their 'T' options as the person holds them.
void frmIncome::showCurrentYearLumps() {
    data::Person& p = P();
    const bool wasFilling = filling_;
    filling_ = true;
    for (int kind = 0; kind < 3; ++kind)
        currentYearLumps.at(currentYearField(2026, kind))->setValue(lumpOf(p, 2026, kind));
    filling_ = wasFilling;
    // Runs after the three amounts are in place and before the mark is shown, because it clears an
    // option it finds disabled. Setting the mark first could lose it again.
    for (int kind = 0; kind < 3; ++kind) currentYearLumpChanged(kind);
    // The held value counts from 1, so 3 selects option 2. Anything outside 1 to 3 means no mark
    // to show, and the test also keeps the index within the three options.
    if (p.FstLumpTaken2026 >= 1 && p.FstLumpTaken2026 <= 3) opt1stLumpTaken2026[p.FstLumpTaken2026 - 1]->setValue(true);
    setIcon(18, LumpSumsHeld(p));
}

// The qualifier reaches the free function; the plain name would find this method and call it
// without end.
void frmIncome::IRPITPrint(int destination) { individual::IRPITPrint(destination); }

// ---------------------------------------------------------------- activation

void frmIncome::fillCertificateTab() {
    data::Person& p = P();
    // The rest of the tab takes it that a current certificate exists, so a person without any is
    // given one empty certificate before anything is read.
    if (p.Certificates.empty()) p.Certificates.resize(1);
    // The returned reference is not needed here. The call stands ahead of the next line, which
    // copies CertIdx, and should stay there.
    CurrentCertificate(p);
    p.CertShown = p.CertIdx;
    ShowCurrentCertificate();
    showCertificateCaption();
    const bool wasFilling = filling_;
    filling_ = true;
    // A code above zero is shown and zero empties the box. A negative value matches neither
    // branch, and the box keeps the text it had.
    if (p.MainIncSourceCode > 0)
        txtMainIncSourceCode->setText(QString::number(p.MainIncSourceCode));
    else if (p.MainIncSourceCode == 0)
        txtMainIncSourceCode->setText(QString());
    numRetireLumpSumBefore->setValue(p.RetireDeathBefore);
    // Turns the box number back into year and kind: k = 4 gives 2010 + 1 and kind 1, k = 44 gives
    // 2024 and kind 2. Integer division makes three boxes in a row share a year.
    for (int k = 0; k < 45; ++k) numLumpsumExtraDet[k]->setValue(lumpOf(p, 2010 + k / 3, k % 3));
    for (int year : {2025, 2026})
        for (int kind = 0; kind < 3; ++kind)
            currentYearLumps.at(currentYearField(year, kind))->setValue(lumpOf(p, year, kind));
    filling_ = wasFilling;
    // With the handlers silenced during the fill, the 'T' options have not followed the new
    // amounts yet. They are set here, and the person's mark is shown only after that.
    for (int kind = 0; kind < 3; ++kind) currentYearLumpChanged(kind);
    if (p.FstLumpTaken2026 >= 1 && p.FstLumpTaken2026 <= 3) opt1stLumpTaken2026[p.FstLumpTaken2026 - 1]->setValue(true);
    setIcon(18, LumpSumsHeld(p));
    // Left to the end because it shows sums for the current certificate and also sets the
    // contributions button and its icon, which completes the tab.
    SumIncomeCodes();
}

} // namespace individual
