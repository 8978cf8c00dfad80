#include "platform/ui/Controls.h"

#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Form.h"
#include "platform/ui/Look.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>
#include <climits>

namespace ui {

namespace {

// Focus moves between the window's own controls raise GotFocus/LostFocus; a change of
// active window (another program, a menu, a popup list) does not.
bool realMove(Qt::FocusReason r) {
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && r != Qt::MenuBarFocusReason;
}

// GotFocus when the focus arrives from elsewhere (also the first control of a window that
// is shown); not when it only comes back with the window from another program or a menu.
// LostFocus only after a GotFocus (a handler that puts the focus back while it is leaving
// must not make the control the focus was moving to report a loss it never had).
template <class W> void focusIn(W* w, bool& had, QFocusEvent*) {
    if (!had) {
        had = true;
        emit w->GotFocus();
    }
}
template <class W> void focusOut(W* w, bool& had, QFocusEvent* e) {
    if (realMove(e->reason()) && had) {
        had = false;
        emit w->LostFocus();
    }
}

void fillBack(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

// ---- Control

int Control::Left() const { return PixelsToTwipsX(self_->x()); }
int Control::Top() const { return PixelsToTwipsY(self_->y()); }
int Control::Width() const { return PixelsToTwipsX(self_->width()); }
int Control::Height() const { return PixelsToTwipsY(self_->height()); }
void Control::setLeft(int twips) { self_->move(TwipsToPixelsX(twips), self_->y()); }
void Control::setTop(int twips) { self_->move(self_->x(), TwipsToPixelsY(twips)); }
void Control::setWidth(int twips) { self_->resize(TwipsToPixelsX(twips), self_->height()); }
void Control::setHeight(int twips) { self_->resize(self_->width(), TwipsToPixelsY(twips)); }

void Control::Move(int left, int top, int width, int height) {
    const int w = width < 0 ? self_->width() : TwipsToPixelsX(width);
    const int h = height < 0 ? self_->height() : TwipsToPixelsY(height);
    self_->setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), w, h);
}

bool Control::Visible() const {
    QWidget* p = self_->parentWidget();
    return p ? self_->isVisibleTo(p) : self_->isVisible();
}

bool Control::Enabled() const {
    QWidget* p = self_->parentWidget();
    return p ? self_->isEnabledTo(p) : self_->isEnabled();
}

void Control::SetFocus() { self_->setFocus(Qt::OtherFocusReason); }

void Control::setBackColor(const QColor& colour) { fillBack(self_, QPalette::Window, colour); }
void Control::setBackColor(unsigned int vbColour) { setBackColor(VbColor(vbColour)); }
QColor Control::BackColor() const { return self_->palette().color(self_->backgroundRole()); }

// ---- Label, Frame

Label::Label(QWidget* parent, const QString& caption) : QLabel(parent), Control(this) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setCaption(caption);
}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    setText(CaptionText(caption));
}

Frame::Frame(QWidget* parent, const QString& caption) : QGroupBox(caption, parent), Control(this) {}

// ---- CommandButton

CommandButton::CommandButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent), Control(this) {
    // Enter on the focused button clicks it; Enter elsewhere is the window's (no default
    // button is pressed for it).
    setAutoDefault(true);
    // The click is the user's command in the button's window: a close it gives that window
    // stops on a refused entry standing there (ui::Form).
    connect(this, &QPushButton::clicked, this, [this] {
        UsersCommand command(this);
        emit Click();
    });
}

void CommandButton::focusInEvent(QFocusEvent* e) {
    QPushButton::focusInEvent(e);
    focusIn(this, hadFocus_, e);
}
void CommandButton::focusOutEvent(QFocusEvent* e) {
    QPushButton::focusOutEvent(e);
    focusOut(this, hadFocus_, e);
}

// ---- CheckBox

CheckBox::CheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent), Control(this) {
    connect(this, &QCheckBox::stateChanged, this, [this](int) { emit Click(); });
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    default: return 2;
    }
}

void CheckBox::setValue(int value) {
    const Qt::CheckState s = value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked;
    if (s == Qt::PartiallyChecked) setTristate(true);
    setCheckState(s); // stateChanged -> Click, only when it changes
}

void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

void CheckBox::setBackColor(const QColor& colour) { fillBack(this, QPalette::Window, colour); }

void CheckBox::focusInEvent(QFocusEvent* e) {
    QCheckBox::focusInEvent(e);
    focusIn(this, hadFocus_, e);
}
void CheckBox::focusOutEvent(QFocusEvent* e) {
    QCheckBox::focusOutEvent(e);
    focusOut(this, hadFocus_, e);
}

// ---- OptionButton

OptionButton::OptionButton(QWidget* parent, const QString& caption) : QRadioButton(caption, parent), Control(this) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) emit Click();
    });
}

void OptionButton::setValue(bool value) {
    if (value == isChecked()) return;
    if (value) {
        setChecked(true); // clears the others of the group; toggled -> Click
    } else {
        // An exclusive button cannot be cleared by itself; the old option could.
        const bool excl = autoExclusive();
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(excl);
    }
}

void OptionButton::setBackColor(const QColor& colour) { fillBack(this, QPalette::Window, colour); }

void OptionButton::focusInEvent(QFocusEvent* e) {
    QRadioButton::focusInEvent(e);
    focusIn(this, hadFocus_, e);
}
void OptionButton::focusOutEvent(QFocusEvent* e) {
    QRadioButton::focusOutEvent(e);
    focusOut(this, hadFocus_, e);
}

// ---- LineBase

LineBase::LineBase(QWidget* parent) : QLineEdit(parent), Control(this) {}

int LineBase::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
int LineBase::SelLength() const { return static_cast<int>(selectedText().size()); }
void LineBase::setSelStart(int start) { setCursorPosition(start); }
void LineBase::setSelLength(int length) {
    const int start = SelStart();
    if (length <= 0)
        setCursorPosition(start);
    else
        setSelection(start, length);
}

void LineBase::setBackColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void LineBase::focusInEvent(QFocusEvent* e) {
    enteringField(!hadFocus_); // first, so that a Tab into the field still selects it all
    QLineEdit::focusInEvent(e);
    focusIn(this, hadFocus_, e);
}

void LineBase::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    leavingField(e->reason());
    NoteFieldLeft(this, e->reason());
    // A refusal handler may have put the focus straight back: then it never left. So too
    // a refused entry kept, whose focus comes back with the window after the message.
    if (!hasFocus() && !ownRefusalStands()) focusOut(this, hadFocus_, e);
}

// ---- TextBox

namespace {
// The old box's limit: the user's typing and pasting stop at MaxLength characters; text
// that is already longer (set by code) is neither cut nor allowed to grow. What an edit
// inserted is told from what it kept of the text before it (the same start and end): the
// insertion is cut to the room left beside the kept text, so pasting over part of a
// longer stored text cannot bring in more than MaxLength allows.
class MaxLengthValidator : public QValidator {
  public:
    MaxLengthValidator(QObject* parent, const int& max, const QString& before, const bool& byCode, const bool& passes)
        : QValidator(parent), max_(max), before_(before), byCode_(byCode), passes_(passes) {}
    State validate(QString& input, int& pos) const override {
        if (byCode_ || passes_ || max_ <= 0 || input.size() <= max_) return Acceptable;
        const qsizetype common = std::min(input.size(), before_.size());
        qsizetype head = 0;
        while (head < common && input[head] == before_[head]) ++head;
        qsizetype tail = 0;
        while (tail < common - head && input[input.size() - 1 - tail] == before_[before_.size() - 1 - tail]) ++tail;
        const qsizetype inserted = input.size() - head - tail;
        const qsizetype room = std::max<qsizetype>(0, max_ - (head + tail));
        if (inserted <= room) return Acceptable; // a deletion, or an insertion that fits
        const qsizetype excess = inserted - room;
        input.remove(head + room, excess);
        if (pos > head + room) pos = static_cast<int>(std::max<qsizetype>(head + room, pos - excess));
        return Acceptable;
    }

  private:
    const int& max_;
    const QString& before_;
    const bool& byCode_;
    const bool& passes_;
};
} // namespace

TextBox::TextBox(QWidget* parent) : LineBase(parent) {
    QLineEdit::setMaxLength(32767);
    setValidator(new MaxLengthValidator(this, maxLength_, before_, byCode_, passesOverflow_));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        before_ = t;
        emit Change();
    });
}

void TextBox::setText(const QString& text) {
    heldText_ = text;
    if (HoldsRefusedEntry(this) || HoldsUntakenEntry(this)) return;
    byCode_ = true;
    QLineEdit::setText(text);
    byCode_ = false;
}

void TextBox::enteringField(bool arriving) {
    // The text the client holds is the one the field is entered with; the focus coming back
    // from a menu, a message or another window (or a save judging the field there) finds
    // the user's typing in it, which is no text the client holds.
    if (arriving && !HoldsRefusedEntry(this)) heldText_ = text();
}

void TextBox::setMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }

// ---- MultiLineTextBox

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent), Control(this) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::Change);
}

void MultiLineTextBox::setText(const QString& text) {
    if (text == toPlainText()) return;
    setPlainText(text);
}

int MultiLineTextBox::room() const {
    if (maxLength_ <= 0) return INT_MAX;
    const int used = static_cast<int>(toPlainText().size() - textCursor().selectedText().size());
    return std::max(0, maxLength_ - used);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    const bool adds = !t.isEmpty() && (t[0].isPrint() || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter);
    if (adds && !isReadOnly() && room() < t.size()) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText() || maxLength_ <= 0) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    insertPlainText(source->text().left(room()));
}

void MultiLineTextBox::setBackColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void MultiLineTextBox::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    focusIn(this, hadFocus_, e);
}
void MultiLineTextBox::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    focusOut(this, hadFocus_, e);
}

// ---- ComboBox

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), Control(this) {
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { emit Click(); });
    connect(this, &QComboBox::editTextChanged, this, [this](const QString&) {
        if (isEditable()) emit Change();
    });
}

void ComboBox::AddItem(const QString& text, int index) {
    const bool none = currentIndex() < 0;
    const bool was = blockSignals(true);
    const int at = index < 0 || index > count() ? count() : index;
    insertItem(at, text);
    // Qt selects the first item added to an empty list; the old list chose nothing.
    if (none) setCurrentIndex(-1);
    blockSignals(was);
    newIndex_ = at;
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) return;
    // Removing the chosen item leaves no choice, and raises no Click.
    const bool chosen = index == currentIndex();
    const bool was = blockSignals(true);
    removeItem(index);
    if (chosen) setCurrentIndex(-1);
    blockSignals(was);
}

void ComboBox::Clear() {
    const bool was = blockSignals(true);
    clear();
    blockSignals(was);
    newIndex_ = -1;
}

void ComboBox::setListIndex(int index) { setCurrentIndex(index < 0 || index >= count() ? -1 : index); }

long ComboBox::ItemData(int index) const { return itemData(index, Qt::UserRole).toLongLong(); }
void ComboBox::setItemData(int index, long data) {
    QComboBox::setItemData(index, QVariant::fromValue<qlonglong>(data), Qt::UserRole);
}

bool ComboBox::SelectText(const QString& text) {
    for (int i = 0; i < count(); ++i)
        if (itemText(i) == text) {
            setCurrentIndex(i);
            return true;
        }
    return false;
}

void ComboBox::focusInEvent(QFocusEvent* e) {
    QComboBox::focusInEvent(e);
    focusIn(this, hadFocus_, e);
}
void ComboBox::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    focusOut(this, hadFocus_, e);
}

// ---- ListBox

ListBox::ListBox(QWidget* parent) : QListWidget(parent), Control(this) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) { emit Click(); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { emit DblClick(); });
}

void ListBox::AddItem(const QString& text, int index) {
    const int at = index < 0 || index > count() ? count() : index;
    const bool was = blockSignals(true);
    insertItem(at, text);
    blockSignals(was);
    newIndex_ = at;
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) return;
    // As the old list: removing the chosen line leaves no line chosen, and removing any
    // line raises no Click (the list would otherwise choose a neighbour and raise it).
    const bool chosen = index == currentRow();
    const bool was = blockSignals(true);
    delete takeItem(index);
    if (chosen) {
        setCurrentRow(-1);
        clearSelection();
    }
    blockSignals(was);
}

void ListBox::Clear() {
    const bool was = blockSignals(true);
    clear();
    blockSignals(was);
    newIndex_ = -1;
}

QString ListBox::List(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void ListBox::setListIndex(int index) { setCurrentRow(index < 0 || index >= count() ? -1 : index); }

long ListBox::ItemData(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->data(Qt::UserRole).toLongLong() : 0;
}

void ListBox::setItemData(int index, long data) {
    if (QListWidgetItem* it = item(index)) it->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(data));
}

QString ListBox::Text() const { return List(currentRow()); }

void ListBox::focusInEvent(QFocusEvent* e) {
    // Arriving in a list with no line chosen chooses none (the item view would make the
    // first line current and raise Click as if the user had picked it).
    const bool none = currentRow() < 0;
    const bool was = none ? blockSignals(true) : signalsBlocked();
    QListWidget::focusInEvent(e);
    if (none) {
        setCurrentRow(-1);
        blockSignals(was);
    }
    focusIn(this, hadFocus_, e);
}
void ListBox::focusOutEvent(QFocusEvent* e) {
    QListWidget::focusOutEvent(e);
    focusOut(this, hadFocus_, e);
}

// ---- Image

Image::Image(QWidget* parent) : QLabel(parent), Control(this) {}

QPixmap Image::Picture() const { return pixmap(); }
void Image::setPicture(const QPixmap& picture) { setPixmap(picture); }

void Image::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

// ---- TabControl

TabControl::TabControl(QWidget* parent) : QTabWidget(parent), Control(this) {
    connect(this, &QTabWidget::currentChanged, this, [this](int now) {
        const int before = previous_;
        previous_ = now;
        // The focus that stood on the page left goes to the page shown (Qt gives it the
        // control it last had there, or the one after the field left): it lands in the
        // page's first field a user types in, as a window coming up does, never in a figure
        // worked out (read-only), on a tick box or an option not chosen. A focus on the tab
        // row itself, or outside the pages, stays where it is.
        QWidget* page = widget(now);
        QWidget* focus = page ? page->window()->focusWidget() : nullptr;
        if (focus && page->isAncestorOf(focus)) FocusFirstFieldOf(page);
        // The first page added becomes current by itself; that is no change of tab.
        if (before >= 0) emit TabChanged(before);
    });
}

QWidget* TabControl::AddTab(const QString& caption) {
    auto* page = new QWidget;
    addTab(page, caption);
    return page;
}

void TabControl::setTab(int index) {
    if (index >= 0 && index < count()) setCurrentIndex(index);
}

} // namespace ui
