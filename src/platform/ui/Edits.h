#pragma once
// The numeric, whole-number and date edits of the input screens and calculators.
//
// Common rules:
// - Value() is the number (or day serial) the field holds; setValue() from code raises
//   Change when the value changes, exactly as the user's entry does. The limits apply to
//   the user's entries only: a value set by code is taken as it is, so that filling a
//   window from stored data never raises a range event.
// - While the user types, a numeric edit's value follows the keystrokes (Change for each
//   one that gives a new number within the limits), and a date edit takes the date once
//   it is a whole date within the limits. The entry is judged when it is complete: when
//   the focus leaves the field and when Enter is pressed in it (before the window's own
//   Enter handling, so a calculation run on Enter sees the entry).
// - An entry that is refused (outside the limits, no figure, or no date) puts the value
//   back to the one before the entry while the field goes on showing the entry as it was
//   typed, then tells (the field's own message, which brings the focus back to it) or
//   raises the refusal event. The handler may set another value (the limit, say) and put
//   the focus back. Otherwise the refused entry stands, shown as refused, until it is
//   corrected or Esc is pressed in the field (which shows the value held again): leaving
//   the field, another window, a window's refill (a value set by code goes into the value
//   held, not over the entry shown) end nothing. A save tells it again and stops.
//   A field that keeps a refused entry raises no LostFocus: it was never left.
// - A number field that holds 0 is empty while it has the focus, so that a figure typed
//   after a click into it never joins a shown 0.
// - FocusValue() is the value the field had when it last got the focus;
//   RestoreFocusValue() puts it back, raising Change.
//   Esc handling itself is the window's (Form::Form_KeyDown, or Form::setEscRestoresField).
// - The displayed text is Text(); it cannot be set directly (set the value).

#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/vb/vb.h"

#include <functional>

class QLineEdit;

namespace ui {

// The one range of amounts: R 999 999 999 999.99 either way. A figure beyond it is
// refused with AmountTooLargeMessage() and the field keeps what it had; it is never cut
// down or read as 0.
inline constexpr double kLargestAmount = 999999999999.99;
QString AmountTooLargeMessage();
inline const char* kAmountTooLargeTitle = "Amount Too Large";

// How the amount fields read a figure: digits, blanks anywhere between them (as between
// groups of three), one decimal point (none in a whole number) and a leading minus; an
// empty text, "-" and "." read 0. Anything else (the letter O typed for a 0, a comma, a
// second decimal point) is no figure: the field refuses the whole entry with
// NotANumberMessage and keeps its previous figure, the entry standing in the field to be
// corrected; no character is ever dropped. More
// digits than any amount has give TooLarge.
enum class FigureReading { Figure, NotANumber, TooLarge };
FigureReading ReadFigure(const QString& text, bool wholeNumbers, double& value);
QString NotANumberMessage(const QString& text, bool wholeNumbers = false);
inline const char* kNotANumberTitle = "Not a Number";

// Base of the three edits: the value logic shared by numbers and dates.
class ValueEdit : public LineBase {
    Q_OBJECT
  public:
    explicit ValueEdit(QWidget* parent = nullptr);
    double FocusValue() const { return focusValue_; }
    void RestoreFocusValue() { setRawValue(focusValue_); }
    // Completes the user's entry now (what leaving the field or Enter does). Does
    // nothing when no entry is pending.
    void Commit();

    // The text of the last entry refused (what the user typed or pasted).
    const QString& RefusedText() const { return refusedText_; }

    void setText(const QString&) = delete; // set the value instead
    void clear() = delete;
    void insert(const QString&) = delete;

  protected:
    double raw() const { return value_; }
    void setRawValue(double v); // code-set: show, raise Change when different
    // The text the field shows for a value, with and without the focus.
    virtual QString display(double v, bool focused) const = 0;
    // Reads the user's text: the value, or why it is refused.
    enum class Verdict { Accept, OutOfRange, Invalid, TooLarge, Ruled };
    virtual Verdict judge(const QString& text, double& v) const = 0;
    // While typing: whether the text so far already gives a value to take (numbers: any
    // number within the limits; dates: a whole date d/m/yyyy within the limits).
    virtual bool takeWhileTyping(const QString& text, double& v) const;
    virtual void refused(Verdict why) = 0; // raise the refusal event
    void showValue(); // the text for the current value
    double entryStart() const { return entryStart_; }

    void enteringField(bool arriving) override;
    void leavingField(Qt::FocusReason reason) override;
    bool ownRefusalStands() const override { return refusal_.Stands(); }

  private:
    void userEdited();
    void giveBack(); // Esc over a refused entry: the value held shown again
    double value_ = 0;
    double focusValue_ = 0;
    double entryStart_ = 0; // the value before the pending entry
    bool pending_ = false;
    QString refusedText_;
    // The refused entry the field shows as typed, told and unchanged since: it stays there to
    // be corrected, and Esc shows the value the field holds (the one before the entry).
    RefusedEntry refusal_;
    bool answering_ = false; // the refusal is being told: a value set now ends it
};

// Shared by the numeric and whole-number edits: limits, format mask, RangeError. An
// entry beyond kLargestAmount is refused with AmountTooLargeMessage() (not RangeError,
// whose handlers tell of the field's own limit).
class NumericEdit : public ValueEdit {
    Q_OBJECT
  public:
    explicit NumericEdit(QWidget* parent, bool wholeNumbers);
    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }
    void setMinValue(double v) { min_ = v; }
    void setMaxValue(double v) { max_ = v; }
    void setRange(double min, double max) {
        min_ = min;
        max_ = max;
    }
    // The mask the field shows its value with when it does not have the focus (vb::Format,
    // "# ##0.00", "### ### ##0"); empty shows the plain number. With the focus the plain
    // number is shown for editing.
    QString Format() const { return format_; }
    void setFormat(const QString& mask);
    // A rule of the window's own that a figure typed must keep besides the limits (one that
    // follows other fields): `fault` says what is wrong with a figure (empty: nothing). A
    // figure it faults is refused as every entry is, told in a message (`title`) and standing
    // as typed until corrected or given back with Esc; the field keeps its previous figure.
    void setRule(std::function<QString(double)> fault, const QString& title);

  signals:
    // The user completed an entry outside MinValue..MaxValue; the field is back at its
    // previous value.
    void RangeError();

  protected:
    QString display(double v, bool focused) const override;
    Verdict judge(const QString& text, double& v) const override;
    // While a text that is no figure stands in the field, the value is the one before the
    // entry: nothing reads half of "2OOO000".
    bool takeWhileTyping(const QString& text, double& v) const override;
    void refused(Verdict why) override;
    double fit(double v) const; // whole numbers: rounded half to even, 32-bit range
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    // A figure wider than the field is shown in a smaller type rather than cut at the
    // left, where its largest digits stand.
    void fitFigure();
    bool whole_;
    double min_;
    double max_;
    QString format_;
    std::function<QString(double)> ruleFault_;
    QString ruleTitle_;
    QFont designed_;      // the field's own font
    bool shrunk_ = false; // the figure is shown smaller than designed_
    bool fitting_ = false;
};

// The numeric edit (double). Typing changes the value as it goes: Change is raised for
// each keystroke that changes the number, while it stays within the limits.
class NumberEdit : public NumericEdit {
    Q_OBJECT
  public:
    explicit NumberEdit(QWidget* parent = nullptr) : NumericEdit(parent, false) {}
    double Value() const { return raw(); }
    void setValue(double v) { setRawValue(v); }
};

// The whole-number edit (32-bit); a fraction set by code is rounded half to even.
class IntegerEdit : public NumericEdit {
    Q_OBJECT
  public:
    explicit IntegerEdit(QWidget* parent = nullptr) : NumericEdit(parent, true) {}
    int Value() const { return static_cast<int>(raw()); }
    void setValue(double v) { setRawValue(fit(v)); }
};

// The date edit: the value is a whole day serial (days from 30/12/1899), vb::NoDate
// (-693959) when the field is blank; shown "dd/mm/yyyy". It reads a date as vb::ParseDate
// does (14/03/1975, 14031975, 1975-03-14, 14 March 1975, 14 Maart 1975). A typed date is
// taken (Change) as soon as it is a whole date within the limits; anything else is judged
// when the entry is complete. A blank entry gives NoDate, except that a field with a
// limit refuses a blank as out of range (a period field must hold a date).
// A refused entry stays in the field as it was typed, so that it can be corrected; the
// value stays the one before the entry until it is corrected, or Esc shows that value again.
// A date that cannot be (31/02/2025, 2025-13-01) is named as such by the field itself
// ("There is no 31 February 2025 ...") and the focus goes back to it; InvalidDate is for
// a text that is no date at all, whose message is the window's.
class DateEdit : public ValueEdit {
    Q_OBJECT
  public:
    explicit DateEdit(QWidget* parent = nullptr);
    double Value() const { return raw(); }
    void setValue(double serial); // rounded to a whole day; NoDate blanks the field
    bool IsBlank() const;
    // Earliest and latest accepted dates (day serials); NoDate: no limit.
    double LowerLimit() const { return lower_; }
    double UpperLimit() const { return upper_; }
    void setLowerLimit(double serial) { lower_ = serial; }
    void setUpperLimit(double serial) { upper_ = serial; }
    // The dates the field takes as dates at all (a date of birth after the tax year, or
    // before 1800, is no date of birth): outside them an entry is not a date
    // (InvalidDate), where a limit gives OutOfRange. A blank stays a valid entry.
    void setValidDates(double first, double last) {
        firstValid_ = first;
        lastValid_ = last;
    }

  signals:
    void InvalidDate(); // the entry is not a date (31/02/2025, letters); value kept
    void OutOfRange();  // the entry is a date outside the limits; value kept

  protected:
    QString display(double v, bool focused) const override;
    Verdict judge(const QString& text, double& v) const override;
    void refused(Verdict why) override;
    bool takeWhileTyping(const QString& text, double& v) const override;

  private:
    double lower_;
    double upper_;
    double firstValid_ = vb::NoDate;
    double lastValid_ = vb::NoDate;
};

// What is wrong with a text that reads as a day, a month and a year but is no date:
// "There is no 31 February 2025: February 2025 has 28 days." Empty when the text is a
// date, or no date at all.
QString ImpossibleDateMessage(const QString& text);
inline const char* kImpossibleDateTitle = "Invalid Date";

// The values of an array of number edits, in index order (the lines of a statement).
std::vector<double> Values(const ControlArray<NumberEdit>& edits);

} // namespace ui
