#include "platform/ui/Edits.h"

#include "platform/vb/vb.h"

#include <QFocusEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace ui {

// ---- ValueEdit

ValueEdit::ValueEdit(QWidget* parent) : LineBase(parent) {
    connect(this, &QLineEdit::textEdited, this, &ValueEdit::userEdited);
}

void ValueEdit::setRawValue(double v) {
    pending_ = false;
    const bool changed = v != value_;
    value_ = v;
    showValue();
    if (changed) emit Change();
}

void ValueEdit::showValue() {
    const QString t = display(value_, hasFocus());
    if (t != text()) QLineEdit::setText(t);
}

void ValueEdit::userEdited() {
    if (!pending_) {
        pending_ = true;
        entryStart_ = value_;
    }
    double v = 0;
    if (takeWhileTyping(text(), v) && v != value_) {
        value_ = v;
        emit Change();
    }
}

bool ValueEdit::takeWhileTyping(const QString& text, double& v) const {
    return judge(text, v) == Verdict::Accept;
}

void ValueEdit::Commit() {
    if (!pending_) return;
    pending_ = false;
    double v = 0;
    const Verdict verdict = judge(text(), v);
    if (verdict == Verdict::Accept) {
        const bool changed = v != value_;
        value_ = v;
        showValue();
        if (changed) emit Change();
        return;
    }
    // Refused: back to the value before the entry (typing may have moved it), then tell.
    const bool changed = value_ != entryStart_;
    value_ = entryStart_;
    showValue();
    if (changed) emit Change();
    refused(verdict);
}

void ValueEdit::enteringField(bool arriving) {
    if (arriving) focusValue_ = value_;
    if (!pending_) {
        // The editable form (a number without its mask); hasFocus() is not yet true here.
        const QString t = display(value_, true);
        if (t != text()) QLineEdit::setText(t);
    }
}

void ValueEdit::leavingField(Qt::FocusReason reason) {
    // Switching to another program leaves the entry pending; anything else (another
    // control, a menu, the window closing) completes it.
    if (reason != Qt::ActiveWindowFocusReason || !isVisible()) Commit();
    if (!pending_) showValue();
}

// ---- NumericEdit

NumericEdit::NumericEdit(QWidget* parent, bool wholeNumbers)
    : ValueEdit(parent), whole_(wholeNumbers), min_(wholeNumbers ? static_cast<double>(INT32_MIN) : -DBL_MAX),
      max_(wholeNumbers ? static_cast<double>(INT32_MAX) : DBL_MAX) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString pattern = wholeNumbers ? QStringLiteral("^\\s*-?[0-9 ]*$") : QStringLiteral("^\\s*-?[0-9 ]*(\\.[0-9]*)?$");
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    showValue();
}

void NumericEdit::setFormat(const QString& mask) {
    format_ = mask;
    showValue();
}

QString NumericEdit::display(double v, bool focused) const {
    if (!focused && !format_.isEmpty()) return vb::Format(v, format_);
    if (whole_) return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

double NumericEdit::fit(double v) const {
    if (!whole_) return v;
    const double r = std::nearbyint(v); // half to even, as the old conversion rounded
    return std::clamp(r, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
}

ValueEdit::Verdict NumericEdit::judge(const QString& text, double& v) const {
    try {
        v = vb::Val(text); // "", "-" and "." read 0; blanks between digits are ignored
    } catch (const vb::Overflow&) {
        return Verdict::OutOfRange; // more digits than any amount has
    }
    if (whole_ && (v < INT32_MIN || v > INT32_MAX)) return Verdict::OutOfRange;
    v = fit(v);
    if (v < min_ || v > max_) return Verdict::OutOfRange;
    return Verdict::Accept;
}

void NumericEdit::refused(Verdict) { emit RangeError(); }

// ---- DateEdit

DateEdit::DateEdit(QWidget* parent) : ValueEdit(parent), lower_(vb::NoDate), upper_(vb::NoDate) {
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9/.\\-]{0,10}$")), this));
    setRawValue(vb::NoDate);
}

void DateEdit::setValue(double serial) {
    setRawValue(vb::IsNoDate(serial) ? vb::NoDate : std::nearbyint(serial));
}

bool DateEdit::IsBlank() const { return vb::IsNoDate(raw()); }

QString DateEdit::display(double v, bool) const {
    return vb::IsNoDate(v) ? QString() : vb::FormatDate(v, QStringLiteral("dd/mm/yyyy"));
}

ValueEdit::Verdict DateEdit::judge(const QString& text, double& v) const {
    if (!vb::ParseDate(text, v)) return Verdict::Invalid;
    if (!vb::IsNoDate(v) && ((!vb::IsNoDate(firstValid_) && v < firstValid_) || (!vb::IsNoDate(lastValid_) && v > lastValid_)))
        return Verdict::Invalid;
    if (vb::IsNoDate(v)) {
        // A field with limits must hold a date.
        return vb::IsNoDate(lower_) && vb::IsNoDate(upper_) ? Verdict::Accept : Verdict::OutOfRange;
    }
    if (!vb::IsNoDate(lower_) && v < lower_) return Verdict::OutOfRange;
    if (!vb::IsNoDate(upper_) && v > upper_) return Verdict::OutOfRange;
    return Verdict::Accept;
}

bool DateEdit::takeWhileTyping(const QString& text, double& v) const {
    static const QRegularExpression whole(QStringLiteral("^\\d{1,2}[/.\\-]\\d{1,2}[/.\\-]\\d{4}$"));
    return whole.match(text.trimmed()).hasMatch() && judge(text, v) == Verdict::Accept;
}

void DateEdit::refused(Verdict why) {
    if (why == Verdict::Invalid)
        emit InvalidDate();
    else
        emit OutOfRange();
}

std::vector<double> Values(const ControlArray<NumberEdit>& edits) {
    std::vector<double> v;
    for (int i : edits.Indices()) v.push_back(edits[i]->Value());
    return v;
}

} // namespace ui
