#pragma once
// Windows ("forms") as the screens were written against them.
//
// A window exists once. It is created on first use: ui::Get<frmX>() creates it hidden and
// runs its Form_Load, also when code only touches one of its controls
// (ui::Get<frmX>().txtName->Text()). It stays hidden until Show() (modeless) or
// ShowModal(). Unload() ends it: Form_QueryUnload and Form_Unload may cancel; after an
// unload the next ui::Get<frmX>() creates a fresh window and loads it again.
//
// Events are virtual handlers with the old names:
//   Form_Load()                          once, when the window is created
//   Form_Activate()                      when the window becomes the active window of the
//                                        program (shown, or chosen among the child windows);
//                                        not when the user returns from another program
//   Form_QueryUnload(cancel, unloadMode) before an unload; set cancel to non-zero to keep
//                                        the window; unloadMode tells why (UnloadMode)
//   Form_Unload(cancel)                  the unload itself; may still cancel
//   Form_KeyDown(keyCode, shift)         every key, before the focused control sees it;
//   Form_KeyPress(keyAscii)              set the code to 0 to swallow the key
//   Form_Resize()
//
// A window coming up (Show of a hidden window, ShowModal) opens with the focus on the control
// its constructor or Form_Load gave it, unless that is an option of a group; else in its
// first field in the Tab order, or on the chosen option of a group before it; without
// either, on its OK or Close. Form_Activate may put it elsewhere. A tab page chosen while the
// focus stood on the page left opens likewise in its first field (TabControl). An Enter that neither the focused
// control nor Form_KeyDown/Form_KeyPress took presses the window's OK (else its Close); an
// Esc, its Cancel (else Close), or closes a window that has OK alone as its close box does.
// Either is pressed after the key, as a click presses it (the field left first). A window
// whose handlers give Enter or Esc a meaning of their own swallow the key.
//
// In the program the child windows live in the main window's multiple-document area
// (ui::SetMdiArea); without one (tests) each window stands alone. Geometry is in twips;
// a child window's Left and Top are measured from the top left of the area.

#include <QDialog>
#include <QPointer>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace ui {

// Why a window is being unloaded (Form_QueryUnload's unloadMode).
enum UnloadMode : int {
    vbFormControlMenu = 0, // the user closes it (close box, system menu)
    vbFormCode = 1,        // code unloads it
    vbAppWindows = 2,      // the desktop session is ending
    vbAppTaskManager = 3,  // the program is being ended from outside
    vbFormMDIForm = 4,     // the main window is closing
};

// Window states.
enum WindowStateValue : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// Key codes of Form_KeyDown (the ones the screens test) and shift flags.
enum KeyCodeValue : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyF1 = 112,
};
enum ShiftValue : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

class Form : public QDialog {
    Q_OBJECT
  public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // ---- Life.
    void Show();                              // modeless, activates it and brings it to the front; loads it first
    int ShowModal();                          // through ui::RunModal (scripted under test); returns its result
    void Hide();                              // stays loaded
    bool Unload(int unloadMode = vbFormCode); // false when a handler cancelled
    // A user's close of a window holding a refused entry in a field (its OK, Close or Cancel,
    // its close box, Esc) is refused: Hide and Unload leave it open, and once the command
    // that closed it is over the field tells its message again, its window in front and the
    // focus in it; nothing typed is dropped. A user's close is an Unload for the close box
    // (vbFormControlMenu), or a Hide or Unload run by a command the user gave in the window
    // itself (UsersCommand). Closes by code (a client left after its question, which lets
    // its refused entries go, and the program's end) are never stopped.
    bool IsUnloaded() const { return unloaded_; }
    bool Visible() const; // shown (and not hidden since)
    void ZOrder();        // brings it to the front

    // ---- State and geometry (twips). Left/Top/Width/Height are the outer frame; a child
    // window's position is relative to the multiple-document area. Moving or sizing a
    // minimised or maximised window is refused (the old error 384): the setters return
    // false and change nothing.
    int WindowState() const;
    void SetWindowState(int state);
    bool IsMinimized() const { return WindowState() == vbMinimized; }
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    bool setLeft(int twips);
    bool setTop(int twips);
    bool setWidth(int twips);
    bool setHeight(int twips);
    bool Move(int left, int top, int width = -1, int height = -1);
    // The inner area the controls are laid out on.
    int ScaleWidth() const;
    int ScaleHeight() const;
    void setClientSize(int widthTwips, int heightTwips);

    // A child window of the main window (the default) or a window of its own (the
    // start-up disclaimer, modal windows). Set in the constructor.
    bool MdiChild() const { return mdiChild_; }
    void setMdiChild(bool child) { mdiChild_ = child; }
    // The frame of a child window in the multiple-document area; null standing alone.
    QMdiSubWindow* SubWindow() const;

    // Esc in a numeric, integer or date edit puts back the value the field had when it got
    // the focus (the calculators' key), unless Form_KeyDown swallowed the key. Off unless
    // a window turns it on.
    void setEscRestoresField(bool on) { escRestores_ = on; }

    // F1 opens this window's own section of the manual (ui::OpenHelp with its object name),
    // unless Form_KeyDown swallowed the key: for the windows that tell the user to press
    // it. Off unless a window turns it on.
    void setF1OpensHelp(bool on) { f1Help_ = on; }

    // Runs Form_Load if it has not run yet (ui::Get does it on creation).
    void EnsureLoaded();

  protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) { (void)cancel, (void)unloadMode; }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_KeyDown(int& keyCode, int shift) { (void)keyCode, (void)shift; }
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void Form_Resize() {}

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    friend class FormKeys;
    friend void NoteActivated(Form* f);
    friend bool UnloadAllForms(int unloadMode);
    bool previewKey(QKeyEvent* e); // true when a handler swallowed it
    void ensureContainer();
    QWidget* outer() const;
    bool movable() const;
    void finishUnload();
    void hideNow();
    // A close the user asked for (its button, its close box, a key) while a refused entry
    // stands in the window: the close stops, and the entry is told once the command is over.
    bool closeStopsOnRefusedEntry(int unloadMode);
    void focusFirstField();
    void pressLater(bool enter); // Enter's button (true) or Esc's

    bool loaded_ = false;
    bool unloaded_ = false;
    bool unloading_ = false;
    bool mdiChild_ = true;
    bool escRestores_ = false;
    bool f1Help_ = false;
    bool showingModal_ = false;
    QPointer<QWidget> sub_; // the QMdiSubWindow
    QPointer<QWidget> openingFocus_; // the control the window's making gave the focus
    bool refusalToTell_ = false;     // a stopped close's message is still to be told
};

// A command the user gives in a window: a click of one of its buttons (by the mouse, a key,
// or code pressing it as a user would) or a key its handlers take. While it runs, a Hide or
// Unload of that window is the user's close of it.
class UsersCommand {
  public:
    explicit UsersCommand(const QWidget* control);
    ~UsersCommand();
    UsersCommand(const UsersCommand&) = delete;
    UsersCommand& operator=(const UsersCommand&) = delete;

  private:
    QPointer<Form> outer_; // the window of the command this one runs inside, if any
};

// A field that takes what is typed (not read-only), a drop-down list or list, or the chosen
// option of a group: the focus there loses no key and a Space changes nothing.
bool TakesTyping(const QWidget* w);
// Gives the keyboard to the first such field of `page` the user can reach, in the Tab order,
// as a window coming up finds its first field; false, the focus left as it is, without one.
bool FocusFirstFieldOf(QWidget* page);

// The multiple-document area of the main window; child windows created or shown after
// this live in it. nullptr: none (windows stand alone).
void SetMdiArea(QMdiArea* area);
QMdiArea* MdiArea();

// Every loaded window, in the order they were created.
std::vector<Form*> LoadedForms();
// The window that was activated last (null when it was hidden or unloaded).
Form* ActiveForm();
// Closing the main window: Form_QueryUnload of every loaded window first (any cancel
// stops here and returns false, nothing unloaded), then each window's unload.
bool UnloadAllForms(int unloadMode = vbFormMDIForm);

namespace detail {
Form& acquire(QPointer<Form>& slot, Form* (*make)());
bool loaded(const QPointer<Form>& slot);
template <class T> QPointer<Form>& slot() {
    static QPointer<Form> s;
    return s;
}
template <class T> Form* make() { return new T; }
} // namespace detail

// The one window of type T, created hidden and loaded on first use.
template <class T> T& Get() { return static_cast<T&>(detail::acquire(detail::slot<T>(), &detail::make<T>)); }
// Whether the window of type T exists now (without creating it).
template <class T> bool IsLoaded() { return detail::loaded(detail::slot<T>()); }

} // namespace ui
