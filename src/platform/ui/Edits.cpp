#include "platform/ui/Edits.h"

#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"

#include <QDate>
#include <QFocusEvent>
#include <QMetaMethod>
#include <QStyle>
#include <QLocale>
#include <QRegularExpression>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace ui {

// ---- Figures and dates as typed

QString AmountTooLargeMessage() {
    return QStringLiteral("The amount is too large. The largest amount a field takes is R %1; the field keeps "
                          "its previous figure.")
        .arg(vb::Format(kLargestAmount, QStringLiteral("# ##0.00")));
}

namespace {

// Why a text is no figure, in the practitioner's words; empty when it is one.
QString whatIsWrong(const QString& text, bool whole) {
    bool started = false, point = false;
    for (const QChar c : text) {
        if (c.isSpace()) continue;
        if (c.isDigit() && c.unicode() < 128) {
            started = true;
            continue;
        }
        if (c == u'-' && !started) {
            started = true;
            continue;
        }
        if (c == u'.') {
            if (whole) return QStringLiteral("a whole number has no decimal point");
            if (point) return QStringLiteral("it has a second decimal point");
            point = started = true;
            continue;
        }
        if (c == u'-') return QStringLiteral("a minus sign stands only in front of the figure");
        if (c == u'O' || c == u'o') return QStringLiteral("the letter \"%1\" in it is no digit 0").arg(c);
        return QStringLiteral("the \"%1\" in it is no part of a number").arg(c);
    }
    return QString();
}

} // namespace

FigureReading ReadFigure(const QString& text, bool wholeNumbers, double& value) {
    if (!whatIsWrong(text, wholeNumbers).isEmpty()) return FigureReading::NotANumber;
    // vb::Val skips the blanks between digits; a non-breaking blank (pasted from a
    // statement) is one too.
    QString plain = text;
    plain.removeIf([](QChar c) { return c.isSpace(); });
    try {
        value = vb::Val(plain); // "", "-" and "." read 0
    } catch (const vb::Overflow&) {
        return FigureReading::TooLarge; // more digits than any amount has
    }
    return FigureReading::Figure;
}

QString NotANumberMessage(const QString& text, bool wholeNumbers) {
    QString why = whatIsWrong(text, wholeNumbers);
    if (why.isEmpty()) why = QStringLiteral("it is no figure");
    return QStringLiteral("\"%1\" is not a number: %2. A figure holds only digits, blanks between groups of three, "
                          "%3 and a leading minus. Correct it in the field; the field keeps its previous figure "
                          "until then.")
        .arg(text.trimmed().left(60), why,
             wholeNumbers ? QStringLiteral("no decimal point") : QStringLiteral("one decimal point"));
}

QString ImpossibleDateMessage(const QString& text) {
    double serial = 0;
    vb::DateFault fault = vb::DateFault::None;
    vb::DateParts d;
    if (vb::ParseDate(text, serial, &fault, &d)) return QString();
    if (fault == vb::DateFault::NoSuchMonth)
        return QStringLiteral("There is no month %1: a year has twelve months. Correct the date in the field.")
            .arg(d.month);
    if (fault == vb::DateFault::NoSuchDay) {
        const int days = QDate(d.year, d.month, 1).daysInMonth();
        const QString month = vb::MonthName(d.month) + u' ' + QString::number(d.year);
        return QStringLiteral("There is no %1 %2: %2 has %3 days. Correct the date in the field.")
            .arg(QString::number(d.day), month, QString::number(days));
    }
    return QString();
}

// ---- ValueEdit

ValueEdit::ValueEdit(QWidget* parent) : LineBase(parent) {
    connect(this, &QLineEdit::textEdited, this, &ValueEdit::userEdited);
}

void ValueEdit::giveBack() {
    // Esc: the value the client holds, shown again (the refusal has ended).
    pending_ = false;
    refusedText_.clear();
    showValue();
}

void ValueEdit::setRawValue(double v) {
    if ((refusal_.Stands() || HoldsUntakenEntry(this)) && !answering_) {
        // A window's refill (its activation, a calculation) writes into the value the client
        // holds, never over the refused entry the field shows: that stands until it is
        // corrected or given back with Esc.
        const bool changed = v != value_;
        value_ = v;
        entryStart_ = v;
        if (changed) emit Change();
        return;
    }
    pending_ = false;
    refusal_.End();
    refusedText_.clear();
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
    refusal_.End();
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

bool ValueEdit::takeWhileTyping(const QString& text, double& v) const { return judge(text, v) == Verdict::Accept; }

void ValueEdit::Commit() {
    if (!pending_) return;
    pending_ = false;
    double v = 0;
    const Verdict verdict = judge(text(), v);
    if (verdict == Verdict::Accept) {
        // Asked again by a save, an entry refused before may be taken now (a limit that
        // follows another field moved): it no longer stands.
        refusal_.End();
        const bool changed = v != value_;
        value_ = v;
        showValue();
        if (changed) emit Change();
        return;
    }
    // Refused: back to the value before the entry (typing may have moved it), then tell.
    // The refused text stands in the field until it is corrected or given back.
    refusedText_ = text();
    pending_ = false;
    const bool changed = value_ != entryStart_;
    value_ = entryStart_;
    refusal_.Stand(this, refusedText_, [this] { giveBack(); });
    if (changed) emit Change();
    // The window's answer to the refusal may set a value of its own (the limit, say), which
    // the field then shows: the entry is then not refused to a command taking it.
    answering_ = true;
    refusal_.Tell([this, verdict] { refused(verdict); });
    answering_ = false;
}

void ValueEdit::enteringField(bool arriving) {
    if (arriving) focusValue_ = value_;
    if (!pending_ && !refusal_.Stands()) {
        // The editable form (a number without its mask); hasFocus() is not yet true here.
        const QString t = display(value_, true);
        if (t != text()) QLineEdit::setText(t);
    }
}

void ValueEdit::leavingField(Qt::FocusReason reason) {
    // Another program, a menu or a drop-down list taking the focus for a while is no
    // leaving: the entry stays as typed, pending or refused. A menu's letter or the Alt key
    // gives the menu bar the focus from inside its own handling of the key: an entry judged
    // there would open its message inside the menu bar's event, which the menu bar does not
    // survive. The entry is judged when the menu's command runs (it takes the entry first),
    // or when the field is left after the menu closes.
    const bool forAWhile = isVisible() && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                                           reason == Qt::MenuBarFocusReason);
    if (refusal_.Stands()) {
        // A save taking the entry tells the refusal again and stops, as often as it is
        // asked for. Any other leave (Tab, a click, another window, a command that stores
        // nothing) leaves the told entry standing as typed: only a correction or Esc ends it.
        if (!refusal_.KeptOnLeaving() && !forAWhile) {
            pending_ = true;
            entryStart_ = value_;
            Commit();
        }
        return;
    }
    if (!forAWhile) Commit();
    if (!pending_ && !refusal_.Stands()) showValue();
}

// ---- NumericEdit

NumericEdit::NumericEdit(QWidget* parent, bool wholeNumbers)
    : ValueEdit(parent), whole_(wholeNumbers), min_(wholeNumbers ? static_cast<double>(INT32_MIN) : -DBL_MAX),
      max_(wholeNumbers ? static_cast<double>(INT32_MAX) : DBL_MAX) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    designed_ = font();
    connect(this, &QLineEdit::textChanged, this, [this] { fitFigure(); });
    showValue();
}

void NumericEdit::fitFigure() {
    if (fitting_) return;
    fitting_ = true;
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 4;
    const int room = contentsRect().width() - textMargins().left() - textMargins().right() - frame;
    const int needed = QFontMetrics(designed_).horizontalAdvance(text());
    if (room > 0 && needed > room) {
        QFont smaller = designed_;
        const double ratio = static_cast<double>(room) / needed;
        if (designed_.pointSizeF() > 0)
            smaller.setPointSizeF(std::max(4.0, std::floor(designed_.pointSizeF() * ratio * 2) / 2));
        else
            smaller.setPixelSize(std::max(5, static_cast<int>(designed_.pixelSize() * ratio)));
        setFont(smaller);
        shrunk_ = true;
    } else if (shrunk_) {
        setFont(designed_);
        shrunk_ = false;
    }
    fitting_ = false;
}

void NumericEdit::resizeEvent(QResizeEvent* e) {
    ValueEdit::resizeEvent(e);
    fitFigure();
}

void NumericEdit::changeEvent(QEvent* e) {
    ValueEdit::changeEvent(e);
    // A font the window gives the field is its own; the shrinking works from it.
    if (e->type() == QEvent::FontChange && !fitting_) {
        designed_ = font();
        shrunk_ = false;
        fitFigure();
    }
}

void NumericEdit::setFormat(const QString& mask) {
    format_ = mask;
    showValue();
}

QString NumericEdit::display(double v, bool focused) const {
    // A read-only figure is never edited here: it shows as it is formatted, focused or not.
    if ((!focused || isReadOnly()) && !format_.isEmpty()) return vb::Format(v, format_);
    // A field that holds 0 is empty while it has the focus: a click puts the cursor before
    // or after a shown 0, and the figure typed there would read 10 times too large (3713
    // typed before the 0 of a code box gave 37130). An empty entry reads 0.
    if (focused && v == 0 && !isReadOnly()) return QString();
    if (whole_) return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

double NumericEdit::fit(double v) const {
    if (!whole_) return v;
    const double r = std::nearbyint(v); // half to even, as the old conversion rounded
    return std::clamp(r, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
}

ValueEdit::Verdict NumericEdit::judge(const QString& text, double& v) const {
    switch (ReadFigure(text, whole_, v)) {
    case FigureReading::NotANumber: return Verdict::Invalid;
    case FigureReading::TooLarge: return Verdict::TooLarge;
    case FigureReading::Figure: break;
    }
    if (!whole_ && std::fabs(v) > kLargestAmount) return Verdict::TooLarge;
    if (whole_ && (v < INT32_MIN || v > INT32_MAX)) return Verdict::OutOfRange;
    v = fit(v);
    if (v < min_ || v > max_) return Verdict::OutOfRange;
    if (ruleFault_ && !ruleFault_(v).isEmpty()) return Verdict::Ruled;
    return Verdict::Accept;
}

void NumericEdit::setRule(std::function<QString(double)> fault, const QString& title) {
    ruleFault_ = std::move(fault);
    ruleTitle_ = title;
}

bool NumericEdit::takeWhileTyping(const QString& text, double& v) const {
    const Verdict verdict = judge(text, v);
    if (verdict == Verdict::Invalid) v = entryStart();
    return verdict == Verdict::Accept || verdict == Verdict::Invalid;
}

void NumericEdit::refused(Verdict why) {
    // The refused entry stays in the field as typed (ValueEdit) and the focus comes back to
    // it, so that it is corrected where it was typed and never seen as the old figure with
    // the focus moved on.
    if (why == Verdict::Invalid) {
        MsgBox(NotANumberMessage(RefusedText(), whole_), vbExclamation | vbOKOnly,
               QString::fromLatin1(kNotANumberTitle));
        if (isVisible()) SetFocus();
        return;
    }
    if (why == Verdict::Ruled) {
        double v = 0;
        ReadFigure(RefusedText(), whole_, v);
        MsgBox(ruleFault_(fit(v)), vbCritical | vbOKOnly, ruleTitle_);
        if (isVisible()) SetFocus();
        return;
    }
    if (why == Verdict::TooLarge) {
        MsgBox(AmountTooLargeMessage(), vbExclamation | vbOKOnly, QString::fromLatin1(kAmountTooLargeTitle));
        if (isVisible()) SetFocus();
        return;
    }
    // A field whose window says nothing of its limits still tells why the entry went.
    if (!isSignalConnected(QMetaMethod::fromSignal(&NumericEdit::RangeError))) {
        const QString mask = whole_ ? QStringLiteral("# ##0") : QStringLiteral("# ##0.00");
        MsgBox(QStringLiteral("The figure must lie between %1 and %2; the field keeps its previous figure.")
                   .arg(vb::Format(std::max(min_, -kLargestAmount), mask),
                        vb::Format(std::min(max_, kLargestAmount), mask)),
               vbExclamation | vbOKOnly, QStringLiteral("Out of Range"));
        if (isVisible()) SetFocus();
        return;
    }
    emit RangeError();
}

// ---- DateEdit

DateEdit::DateEdit(QWidget* parent) : ValueEdit(parent), lower_(vb::NoDate), upper_(vb::NoDate) {
    setMaxLength(30); // "30 September 2025" and its Afrikaans "30 September 2025" with room
    setRawValue(vb::NoDate);
}

void DateEdit::setValue(double serial) { setRawValue(vb::IsNoDate(serial) ? vb::NoDate : std::nearbyint(serial)); }

bool DateEdit::IsBlank() const { return vb::IsNoDate(raw()); }

QString DateEdit::display(double v, bool) const {
    return vb::IsNoDate(v) ? QString() : vb::FormatDate(v, QStringLiteral("dd/mm/yyyy"));
}

ValueEdit::Verdict DateEdit::judge(const QString& text, double& v) const {
    if (!vb::ParseDate(text, v)) return Verdict::Invalid;
    if (!vb::IsNoDate(v) &&
        ((!vb::IsNoDate(firstValid_) && v < firstValid_) || (!vb::IsNoDate(lastValid_) && v > lastValid_)))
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
    // A whole date: d/m/yyyy with any of the separators, the month by its name or the
    // year first with a day of two digits, or eight digits (ddmmyyyy); six digits may
    // still be the start of eight, so ddmmyy is taken when the entry ends.
    static const QRegularExpression whole(
        QStringLiteral("^(\\d{1,2}[/.\\-\\s]+(\\d{1,2}|[A-Za-z]{3,}\\.?)[/.\\-\\s]+\\d{4}|\\d{4}[/.\\-]\\d{1,2}[/"
                       ".\\-]\\d{2}|\\d{8})$"));
    return whole.match(text.trimmed()).hasMatch() && judge(text, v) == Verdict::Accept;
}

void DateEdit::refused(Verdict why) {
    if (why != Verdict::Invalid) {
        emit OutOfRange();
        return;
    }
    // A date that cannot be is named as such, whatever the window's own words for a text
    // that is no date.
    const QString impossible = ImpossibleDateMessage(RefusedText());
    if (!impossible.isEmpty()) {
        MsgBox(impossible, vbCritical | vbOKOnly, QString::fromLatin1(kImpossibleDateTitle));
        if (isVisible()) SetFocus();
        return;
    }
    if (!isSignalConnected(QMetaMethod::fromSignal(&DateEdit::InvalidDate))) {
        MsgBox(QStringLiteral("\"%1\" is not a date. Type the day, the month and the year, as 14/03/1975, 14031975, "
                              "1975-03-14 or 14 March 1975.")
                   .arg(RefusedText().trimmed().left(40)),
               vbCritical | vbOKOnly, QString::fromLatin1(kImpossibleDateTitle));
        if (isVisible()) SetFocus();
        return;
    }
    emit InvalidDate();
}

std::vector<double> Values(const ControlArray<NumberEdit>& edits) {
    std::vector<double> v;
    for (int i : edits.Indices()) v.push_back(edits[i]->Value());
    return v;
}

} // namespace ui
