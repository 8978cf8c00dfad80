#pragma once
// The controls of the windows, with the behaviour the screens were written against:
//
// - A value set by code raises the same event as the user's change: Change of a text
//   box, Click of a check box or option button whose value changes, Click of a list whose
//   ListIndex changes, TabChanged of a tab control whose tab changes. The screens rely on
//   it to store what activation writes into the controls. Values given while the window
//   is being built (before the handlers are connected) raise nothing.
// - Positions and sizes are in twips, relative to the container (form, frame or tab page).
// - Captions keep the access-key convention: '&' marks the key, "&&" shows one '&'.
// - Visible() and Enabled() are the control's own setting, whatever its container shows.
// - GotFocus and LostFocus follow the focus between the window's controls; moving to
//   another program or opening a menu does not raise them. A field that refuses the entry
//   it is left with keeps it with the focus back and raises no LostFocus.
//
// The numeric, integer and date edits are in Edits.h; windows in Form.h.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace ui {

// Geometry in twips, own visibility and enabled state, focus and back colour: what every
// control has. Mixed into each control class beside its Qt widget.
class Control {
  public:
    explicit Control(QWidget* self) : self_(self) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    // Left, top and (when not negative) width and height, in twips.
    void Move(int left, int top, int width = -1, int height = -1);

    bool Visible() const; // the control's own Visible, even while its window is hidden
    bool Enabled() const; // the control's own Enabled, even inside a disabled frame
    void SetFocus();

    virtual void setBackColor(const QColor& colour);
    void setBackColor(unsigned int vbColour); // &HBBGGRR
    QColor BackColor() const;

  protected:
    QWidget* self_;
};

// A plain caption. Words wrap within the label's width, as the old labels did.
class Label : public QLabel, public Control {
    Q_OBJECT
  public:
    explicit Label(QWidget* parent = nullptr, const QString& caption = QString());
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);

  private:
    QString caption_;
};

// A frame (group box) that groups controls; its option buttons form one group.
class Frame : public QGroupBox, public Control {
    Q_OBJECT
  public:
    explicit Frame(QWidget* parent = nullptr, const QString& caption = QString());
    QString Caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
};

// A command button (also the picture buttons: give it an icon). Enter or Space on the
// focused button clicks it.
class CommandButton : public QPushButton, public Control {
    Q_OBJECT
  public:
    explicit CommandButton(QWidget* parent = nullptr, const QString& caption = QString());
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // Value = True of the old button: runs its Click as a user's click would.
    void DoClick() { click(); }

  signals:
    void Click();
    void GotFocus();
    void LostFocus();

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    bool hadFocus_ = false;
};

// A check box with the values 0 unticked, 1 ticked, 2 grayed. Click is raised whenever the
// value changes, by the user or by code. The user's click goes 0 -> 1 -> 0; a grayed box
// becomes ticked; only code makes a box grayed.
class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
  public:
    explicit CheckBox(QWidget* parent = nullptr, const QString& caption = QString());
    int Value() const;
    void setValue(int value); // 0, 1 or 2; anything else counts as 1
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    void setBackColor(const QColor& colour) override;
    using Control::setBackColor;

  signals:
    void Click();
    void GotFocus();
    void LostFocus();

  protected:
    void nextCheckState() override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    bool hadFocus_ = false;
};

// An option button. The buttons of one container (form, frame, tab page) exclude each
// other. Click is raised when a button becomes selected, by the user or by code
// (setValue(true)); clearing a button or clicking the selected one raises nothing.
class OptionButton : public QRadioButton, public Control {
    Q_OBJECT
  public:
    explicit OptionButton(QWidget* parent = nullptr, const QString& caption = QString());
    bool Value() const { return isChecked(); }
    void setValue(bool value);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    void setBackColor(const QColor& colour) override;
    using Control::setBackColor;

  signals:
    void Click();
    void GotFocus();
    void LostFocus();

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    bool hadFocus_ = false;
};

// Shared by the one-line text box and the numeric, integer and date edits: back colour,
// read-only state, text selection and the focus events.
class LineBase : public QLineEdit, public Control {
    Q_OBJECT
  public:
    explicit LineBase(QWidget* parent = nullptr);
    QString Text() const { return text(); }
    // Read-only: the field shows its value and takes the focus but cannot be typed into;
    // unlike a disabled field it is not grayed. (The old Locked property.)
    bool ReadOnly() const { return isReadOnly(); }
    int SelStart() const;
    int SelLength() const;
    QString SelText() const { return selectedText(); }
    void setSelStart(int start);   // places the cursor, no selection
    void setSelLength(int length); // selects from SelStart
    void setBackColor(const QColor& colour) override;
    using Control::setBackColor;

  signals:
    void Change();
    void GotFocus();
    void LostFocus();

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Hooks for the edits: the focus arrives (before GotFocus) and leaves (before
    // LostFocus), for any reason (also a change of window, which raises no event).
    // arriving: the focus comes from elsewhere (not back from another program or a menu).
    virtual void enteringField(bool arriving) { (void)arriving; }
    virtual void leavingField(Qt::FocusReason reason) { (void)reason; }
    // Whether the field's own judging (before LostFocus, the edits') refused the entry it
    // was left with and keeps it standing, the focus given back to it: then it was never
    // left, and LostFocus is not raised, even while the focus is still on its way back (a
    // message box just closed leaves the window inactive until the window system gives it
    // back). The window's own LostFocus handlers (a recalculation, a refill) thus run only on
    // an accepted entry. A refusal told by a LostFocus handler (ui::CheckOnLeaving) is no
    // field's own: that handler is asked again on each leave.
    virtual bool ownRefusalStands() const { return false; }

  private:
    bool hadFocus_ = false;
};

// A one-line text box. Change is raised for every change of the text, typed or set by
// code. MaxLength (0: no limit) stops the user's typing and pasting; a longer text set by
// code is kept whole, as the old box did, so loading a long stored value loses nothing.
// A text set by code while a refused entry stands in the box (ui::RefusedEntry) is
// held for Esc to give back, and the box goes on showing the entry as typed.
class TextBox : public LineBase {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr);
    void setText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    // The user's typing and pasting past MaxLength is let in, for LinkDigitBoxes to move
    // it on into the next box (nothing is cut on the way).
    void setPassesOverflow(bool on) { passesOverflow_ = on; }
    // The text the client holds for the field: the one it was entered with, or one set by
    // code while a refused entry stands in it (a window's refill never writes over that:
    // it stays as typed until corrected or given back with Esc).
    QString HeldText() const { return heldText_; }

  protected:
    void enteringField(bool arriving) override;

  private:
    int maxLength_ = 0;
    QString heldText_;
    QString before_;      // the text before the user's change, for the limit
    bool byCode_ = false; // a text set by code is not limited
    bool passesOverflow_ = false;
};

// A multi-line text box (notes, information texts); the same behaviour as TextBox.
// Tab moves to the next control.
class MultiLineTextBox : public QPlainTextEdit, public Control {
    Q_OBJECT
  public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);
    QString Text() const { return toPlainText(); }
    void setText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }
    bool ReadOnly() const { return isReadOnly(); }
    void setBackColor(const QColor& colour) override;
    using Control::setBackColor;

  signals:
    void Change();
    void GotFocus();
    void LostFocus();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    int room() const; // characters the user may still add
    int maxLength_ = 0;
    bool hadFocus_ = false;
};

// A drop-down list (the user chooses an item) or, with setEditable(true), a combo box
// whose text can be typed. ListIndex -1 is no choice. Adding items selects nothing.
class ComboBox : public QComboBox, public Control {
    Q_OBJECT
  public:
    explicit ComboBox(QWidget* parent = nullptr);
    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    void Clear(); // raises no Click
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);              // -1 clears the choice
    int NewIndex() const { return newIndex_; } // index of the item added last
    long ItemData(int index) const;
    void setItemData(int index, long data);
    QString Text() const { return currentText(); }
    // Selects the item whose text equals text exactly; false (and no change) when none.
    bool SelectText(const QString& text);

  signals:
    void Click();  // the choice changed
    void Change(); // the typed text of an editable box changed
    void GotFocus();
    void LostFocus();

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    int newIndex_ = -1;
    bool hadFocus_ = false;
};

// A list of lines with one selected (ListIndex, -1 none).
class ListBox : public QListWidget, public Control {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent = nullptr);
    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    void Clear(); // raises no Click
    int ListCount() const { return count(); }
    QString List(int index) const;
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index);
    int NewIndex() const { return newIndex_; }
    long ItemData(int index) const;
    void setItemData(int index, long data);
    QString Text() const; // the selected line, "" when none

  signals:
    void Click(); // the selected line changed
    void DblClick();
    void GotFocus();
    void LostFocus();

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    int newIndex_ = -1;
    bool hadFocus_ = false;
};

// A picture (status ticks and crosses, logos). Pictures are copied between images by
// value: img->setPicture(other->Picture()).
class Image : public QLabel, public Control {
    Q_OBJECT
  public:
    explicit Image(QWidget* parent = nullptr);
    QPixmap Picture() const;
    void setPicture(const QPixmap& picture);
    void setStretch(bool stretch) { setScaledContents(stretch); }

  signals:
    void Click();

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A tab control whose pages hold controls. Tab() is the page showing (0 first).
// TabChanged(previousTab) is raised whenever the page changes, by the user or by code,
// after the new page shows. Tab controls may sit on the pages of another.
class TabControl : public QTabWidget, public Control {
    Q_OBJECT
  public:
    explicit TabControl(QWidget* parent = nullptr);
    // Adds a page with its caption ('&' access key, "&&" one ampersand); returns the page
    // to put controls on.
    QWidget* AddTab(const QString& caption);
    QWidget* Page(int index) const { return widget(index); }
    int Tabs() const { return count(); }
    int Tab() const { return currentIndex(); }
    void setTab(int index);
    QString TabCaption(int index) const { return tabText(index); }
    void setTabCaption(int index, const QString& caption) { setTabText(index, caption); }

  signals:
    void TabChanged(int previousTab);

  private:
    int previous_ = -1;
};

} // namespace ui
