// The assessment period, the deceased choice, the date of birth and the age of the
// personal details screen.
#include "individual/frmPersDetails.h"

#include "data/ClientData.h"
#include "engine/Assessment.h"
#include "individual/IndividualCommands.h"
#include "individual/assessment_period.h"
#include "individual/identity_numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"

#include <cmath>

namespace individual {

namespace {
using data::P;
} // namespace

void frmPersDetails::connectDates() {
    dtAssStartDate->setLowerLimit(kTaxYearStart);
    dtAssStartDate->setUpperLimit(kTaxYearEnd);
    dtAssEndDate->setLowerLimit(kTaxYearStart);
    dtAssEndDate->setUpperLimit(kTaxYearEnd);
    // A date of birth after the last day of the tax year, or before 1800, is not a date of
    // birth: it gets the field's "Invalid Date" message (an age of 1 830 would silently
    // grant the 75+ rebate and the 65+ interest exemption).
    dtDateBirth->setValidDates(vb::EmptyDate, kTaxYearEnd);

    connect(dtAssStartDate, &ui::DateEdit::Change, this, [this] { dtAssStartDate_Change(); });
    connect(dtAssEndDate, &ui::DateEdit::Change, this, [this] { dtAssEndDate_Change(); });
    connect(dtAssStartDate, &ui::DateEdit::GotFocus, this, [this] { dtAssStartDate_GotFocus(); });
    connect(dtAssEndDate, &ui::DateEdit::GotFocus, this, [this] { dtAssEndDate_GotFocus(); });
    connect(dtAssStartDate, &ui::DateEdit::LostFocus, this, [this] { assessmentDate_LostFocus(); });
    connect(dtAssEndDate, &ui::DateEdit::LostFocus, this, [this] { assessmentDate_LostFocus(); });
    connect(dtAssStartDate, &ui::DateEdit::InvalidDate, this, [this] { dtAssStartDate_Refused(); });
    connect(dtAssStartDate, &ui::DateEdit::OutOfRange, this, [this] { dtAssStartDate_Refused(); });
    connect(dtAssEndDate, &ui::DateEdit::InvalidDate, this, [this] { dtAssEndDate_InvalidDate(); });
    connect(dtAssEndDate, &ui::DateEdit::OutOfRange, this, [this] { dtAssEndDate_OutOfRange(); });

    connect(chkDeceasedYes, &ui::CheckBox::Click, this, [this] { chkDeceasedYes_Click(); });
    connect(chkDeceasedNo, &ui::CheckBox::Click, this, [this] { chkDeceasedNo_Click(); });

    connect(dtDateBirth, &ui::DateEdit::Change, this, [this] { dtDateBirth_Change(); });
    connect(dtDateBirth, &ui::DateEdit::InvalidDate, this, [this] { dtDateBirth_InvalidDate(); });
    connect(dtDateBirth, &ui::DateEdit::LostFocus, this, [this] { dtDateBirth_LostFocus(); });
    connect(numTaxPayerAge, &ui::IntegerEdit::Change, this, [this] { numTaxPayerAge_Change(); });
    connect(numTaxPayerAge, &ui::IntegerEdit::LostFocus, this, [this] { tellBirthDisagreement(); });
}

void frmPersDetails::dtAssStartDate_Change() {
    if (filling_ || dtAssStartDate->IsBlank()) return;
    P().AssStartDateEntered = 1;
    P().pers9 = std::round(dtAssStartDate->Value());
    txtDateChange->setVisible(true);
}

void frmPersDetails::dtAssEndDate_Change() {
    if (filling_ || dtAssEndDate->IsBlank()) return;
    P().AssEndDateEntered = 1;
    P().pers10 = std::round(dtAssEndDate->Value());
    txtDateChange->setVisible(true);
}

// The start can never be typed later than the end, nor the end earlier than the start.
void frmPersDetails::dtAssStartDate_GotFocus() {
    if (!dtAssEndDate->IsBlank()) dtAssStartDate->setUpperLimit(std::round(dtAssEndDate->Value()));
}

void frmPersDetails::dtAssEndDate_GotFocus() {
    if (!dtAssStartDate->IsBlank()) dtAssEndDate->setLowerLimit(std::round(dtAssStartDate->Value()));
}

namespace {
// With a date of birth known, the age shown and kept is the one on the last day of the
// year of assessment, which the end date and the deceased choice decide.
void ageFromBirth(ui::IntegerEdit* field) {
    data::Person& p = data::CD().person;
    if (!engine::hasDateOfBirth(p)) return;
    p.PERS5 = ageOnLastDay(p.DateOfBirth, engine::ageDay(p));
    field->setValue(p.PERS5);
}
} // namespace

void frmPersDetails::assessmentDate_LostFocus() {
    P().AssessmentDays = assessmentDays(P().pers9, P().pers10);
    ageFromBirth(numTaxPayerAge);
    RunCalcExcessTaxFreeInt();
}

// A start inside the year but after the end is told so, naming both days; the entry stays
// in the field as typed, to be corrected there.
void frmPersDetails::dtAssStartDate_Refused() {
    const double typed = TypedDateInYear(dtAssStartDate->RefusedText());
    const double end = dtAssStartDate->UpperLimit();
    const bool afterEnd = !vb::IsNoDate(typed) && !vb::IsNoDate(end) && typed > end;
    ui::MsgBox(afterEnd ? startAfterEndMessage(typed, end) : startRangeMessage(), ui::vbCritical,
               QString::fromLatin1(kIncorrectDateTitle));
    if (Visible()) {
        dtAssStartDate->SetFocus();
    } else {
        P().pers9 = kTaxYearStart;
        engine::CalcAssessment();
    }
}

void frmPersDetails::dtAssEndDate_InvalidDate() {
    ui::MsgBox(endRangeMessage(dtAssEndDate->LowerLimit()), ui::vbCritical, QString::fromLatin1(kIncorrectDateTitle));
    if (Visible()) {
        dtAssEndDate->SetFocus();
    } else {
        P().pers10 = kTaxYearEnd;
        engine::CalcAssessment();
    }
}

// The end typed is never replaced: it stays in the field as typed, the end kept is the one
// before the entry, and the message says what is wrong (before the start, or outside the
// year).
void frmPersDetails::dtAssEndDate_OutOfRange() {
    if (Visible()) {
        const double typed = TypedDateInYear(dtAssEndDate->RefusedText());
        const double start = dtAssEndDate->LowerLimit();
        const bool beforeStart = !vb::IsNoDate(typed) && !vb::IsNoDate(start) && typed < start;
        ui::MsgBox(beforeStart ? endBeforeStartMessage(typed, start) : endRangeMessage(start), ui::vbCritical,
                   QString::fromLatin1(kIncorrectDateTitle));
        dtAssEndDate->SetFocus();
    } else {
        P().pers10 = kTaxYearEnd;
        engine::CalcAssessment();
    }
}

// The two boxes are one yes/no choice; every change of it passes through the "No" box,
// which recalculates with the new value.
void frmPersDetails::chkDeceasedYes_Click() {
    if (filling_) return;
    if (chkDeceasedYes->Value() == 1) {
        chkDeceasedNo->setValue(0);
        P().MPERSDECEASED = 1;
    } else {
        chkDeceasedNo->setValue(1);
        P().MPERSDECEASED = 0;
    }
}

void frmPersDetails::chkDeceasedNo_Click() {
    if (filling_) return;
    if (chkDeceasedNo->Value() == 1) {
        chkDeceasedYes->setValue(0);
        P().MPERSDECEASED = 0;
    } else {
        chkDeceasedYes->setValue(1);
        P().MPERSDECEASED = 1;
    }
    ageFromBirth(numTaxPayerAge);
    cmdCalculate_Click();
}

void frmPersDetails::dtDateBirth_Change() {
    if (filling_) return;
    P().DateOfBirth = dtDateBirth->IsBlank() ? vb::EmptyDate : std::round(dtDateBirth->Value());
}

// Raised only for an entry that is not a date: a cleared field is a valid "no date".
void frmPersDetails::dtDateBirth_InvalidDate() {
    ui::MsgBox(birthDateMessage(), ui::vbCritical, QString::fromLatin1(kInvalidDateTitle));
    dtDateBirth->SetFocus();
}

// Leaving the date of birth sets the age on the last day of the year of assessment; an age typed
// while no date of birth was known is replaced. Only a date that was cleared gives 0:
// passing through a field that held no date keeps an age typed for a client whose date
// of birth is not known.
void frmPersDetails::dtDateBirth_LostFocus() {
    if (dtDateBirth->IsBlank() && vb::IsNoDate(dtDateBirth->FocusValue())) return;
    P().PERS5 = ageOnLastDay(dtDateBirth->IsBlank() ? vb::NoDate : dtDateBirth->Value(), engine::ageDay(P()));
    numTaxPayerAge->setValue(P().PERS5);
    tellBirthDisagreement();
}

// A date of birth (or, with none, an age) typed after the identity number that gives
// another one is told which differs, once for each such pair.
void frmPersDetails::tellBirthDisagreement() {
    const data::Person& p = P();
    const double known = p.DateOfBirth > vb::EmptyDate ? p.DateOfBirth : vb::NoDate;
    const IdentityNumberReading r = ReadIdentityNumber(txtIDNumSelf->Text(), known);
    if (r.fault != IdentityNumberReading::None) return;
    const QString why = IdentityBirthDisagreement(txtIDNumSelf->Text(), r.birth, known,
                                                  ageOnLastDay(r.birth, engine::ageDay(p)), p.PERS5);
    if (why.isEmpty() || why == birthToldFor_) return;
    birthToldFor_ = why;
    ui::MsgBox(why, ui::vbExclamation | ui::vbOKOnly, QString::fromLatin1(kIdentityNumberTitle));
}

void frmPersDetails::numTaxPayerAge_Change() {
    if (filling_) return;
    P().PERS5 = static_cast<int16_t>(numTaxPayerAge->Value());
}

} // namespace individual
