// Windows: created on first use, Load once, Activate, QueryUnload and Unload, a fresh
// window after an unload, child windows of the multiple-document area, twips.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Look.h"
#include "platform/ui/Modal.h"

#include "support/ProgramLook.h"
#include "ui_keys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProxyStyle>
#include <gtest/gtest.h>

using namespace ui;

namespace {

struct Log {
    int loads = 0, activates = 0, unloads = 0;
    std::vector<int> queryModes;
    int cancelQuery = 0; // the next QueryUnload cancels
    std::vector<std::string> order;
};

template <int N> class frmSample : public Form {
  public:
    static Log log;
    frmSample() {
        setCaption("Sample");
        txtName = new TextBox(this);
    }
    TextBox* txtName;

  protected:
    void Form_Load() override {
        ++log.loads;
        log.order.push_back("load" + std::to_string(N));
    }
    void Form_Activate() override {
        ++log.activates;
        log.order.push_back("activate" + std::to_string(N));
    }
    void Form_QueryUnload(int& cancel, int mode) override {
        log.queryModes.push_back(mode);
        log.order.push_back("query" + std::to_string(N));
        if (log.cancelQuery) {
            cancel = 1;
            --log.cancelQuery;
        }
    }
    void Form_Unload(int&) override {
        ++log.unloads;
        log.order.push_back("unload" + std::to_string(N));
    }
};
template <int N> Log frmSample<N>::log;

void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

TEST(Twips, FifteenToAPixelAt96DpiAndScaledByTheDpi) {
    EXPECT_EQ(TwipsToPixels(1440, 96), 96);
    EXPECT_EQ(TwipsToPixels(15, 96), 1);
    EXPECT_EQ(PixelsToTwips(1, 96), 15);
    EXPECT_EQ(TwipsToPixels(1440, 120), 120);
    EXPECT_EQ(PixelsToTwips(1, 120), 12);
    EXPECT_EQ(TwipsToPixels(1095, 144), 110);
    EXPECT_EQ(TwipsPerPixelX(), 1440.0 / ScreenDpiX());

    Form f;
    auto* b = new CommandButton(&f, "&OK");
    b->Move(4080, 6050, 1095, 375);
    EXPECT_EQ(b->geometry(), TwipsRect(4080, 6050, 1095, 375));
    if (ScreenDpiX() == 96 && ScreenDpiY() == 96) {
        EXPECT_EQ(b->geometry(), QRect(272, 403, 73, 25));
        EXPECT_EQ(b->Left(), 4080);
        EXPECT_EQ(b->Width(), 1095);
    }
    f.setClientSize(9300, 6495);
    EXPECT_NEAR(f.ScaleWidth(), 9300, TwipsPerPixelX());
    EXPECT_NEAR(f.ScaleHeight(), 6495, TwipsPerPixelY());
}

TEST(Form, CreatedHiddenOnFirstTouchLoadedOnceAndFreshAfterUnload) {
    using F = frmSample<1>;
    Log& log = F::log;
    EXPECT_FALSE(IsLoaded<F>());
    Get<F>().txtName->setText("Smith"); // touching a control creates and loads the window
    EXPECT_TRUE(IsLoaded<F>());
    EXPECT_EQ(log.loads, 1);
    EXPECT_FALSE(Get<F>().Visible());
    EXPECT_EQ(log.activates, 0);
    F* first = &Get<F>();
    EXPECT_EQ(log.loads, 1);

    first->Show();
    EXPECT_TRUE(first->Visible());
    EXPECT_EQ(log.activates, 1);
    first->Show(); // already the active window
    QCoreApplication::processEvents();
    EXPECT_EQ(log.activates, 1);

    log.cancelQuery = 1;
    EXPECT_FALSE(first->Unload());
    EXPECT_TRUE(IsLoaded<F>());
    EXPECT_TRUE(first->Visible());
    EXPECT_EQ(log.unloads, 0);
    EXPECT_EQ(log.queryModes.back(), vbFormCode);

    first->close(); // the close box
    EXPECT_EQ(log.queryModes.back(), vbFormControlMenu);
    EXPECT_EQ(log.unloads, 1);
    EXPECT_FALSE(IsLoaded<F>());
    EXPECT_TRUE(LoadedForms().empty());
    Flush();

    EXPECT_EQ(Get<F>().txtName->Text(), ""); // a fresh window, loaded again
    EXPECT_EQ(log.loads, 2);
    EXPECT_TRUE(Get<F>().Unload());
    Flush();
}

TEST(Form, ActivateWhenAnotherWindowWasActive) {
    using A = frmSample<2>;
    using B = frmSample<3>;
    A::log.order.clear();
    Get<A>().Show();
    Get<B>().Show();
    Get<A>().Show();
    EXPECT_EQ(A::log.activates, 2);
    EXPECT_EQ(B::log.activates, 1);
    EXPECT_EQ(ActiveForm(), &Get<A>());
    Get<A>().Hide();
    EXPECT_EQ(ActiveForm(), nullptr);
    EXPECT_TRUE(IsLoaded<A>()); // hidden, still loaded
    Get<A>().Unload();
    Get<B>().Unload();
    Flush();
}

TEST(Form, UnloadAllAsksEveryWindowFirst) {
    using A = frmSample<4>;
    using B = frmSample<5>;
    Get<A>();
    Get<B>();
    B::log.cancelQuery = 1;
    EXPECT_FALSE(UnloadAllForms(vbFormMDIForm));
    EXPECT_TRUE(IsLoaded<A>());
    EXPECT_TRUE(IsLoaded<B>());
    EXPECT_EQ(A::log.unloads, 0);
    A::log.order.clear();
    B::log.order.clear();
    EXPECT_TRUE(UnloadAllForms(vbFormMDIForm));
    EXPECT_FALSE(IsLoaded<A>());
    EXPECT_FALSE(IsLoaded<B>());
    EXPECT_EQ(A::log.order, (std::vector<std::string>{"query4", "unload4"}));
    EXPECT_EQ(A::log.queryModes.back(), vbFormMDIForm);
    Flush();
}

TEST(Form, ModalWindowThroughTheScript) {
    using M = frmSample<6>;
    script::Scope scope;
    Get<M>().setMdiChild(false);
    script::QueueModal([](QDialog* d) {
        auto* f = qobject_cast<Form*>(d);
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(M::log.activates, 1);
        f->Unload(); // its OK button
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(Get<M>().ShowModal(), QDialog::Accepted);
    EXPECT_FALSE(IsLoaded<M>());
    ASSERT_EQ(script::Record().size(), 1u);
    EXPECT_EQ(script::Record()[0].kind, script::Kind::Modal);
    EXPECT_EQ(script::Record()[0].title, "Sample");
    Flush();
}

TEST(Form, ChildWindowOfTheMainWindow) {
    using C = frmSample<7>;
    using D = frmSample<8>;
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(1000, 700);
    main.show();
    SetMdiArea(area);

    Get<C>().setClientSize(3000, 2000);
    ASSERT_NE(Get<C>().SubWindow(), nullptr);
    EXPECT_FALSE(Get<C>().SubWindow()->isVisible()); // created hidden inside the area
    EXPECT_TRUE(Get<C>().Move(0, 0));
    Get<C>().Show();
    EXPECT_TRUE(Get<C>().Visible());
    EXPECT_EQ(Get<C>().SubWindow()->pos(), QPoint(0, 0));
    EXPECT_NEAR(Get<C>().ScaleWidth(), 3000, TwipsPerPixelX());
    EXPECT_GT(Get<C>().Width(), Get<C>().ScaleWidth()); // the frame is outside the client area
    EXPECT_EQ(C::log.activates, 1);

    Get<D>().Show();
    EXPECT_EQ(D::log.activates, 1);
    area->setActiveSubWindow(Get<C>().SubWindow()); // the user clicks the first one
    EXPECT_EQ(C::log.activates, 2);

    Get<C>().SetWindowState(vbMinimized);
    EXPECT_TRUE(Get<C>().IsMinimized());
    EXPECT_FALSE(Get<C>().setLeft(600)); // a minimised window cannot be moved
    Get<C>().SetWindowState(vbNormal);
    EXPECT_TRUE(Get<C>().setLeft(600));
    EXPECT_NEAR(Get<C>().Left(), 600, TwipsPerPixelX());

    C::log.cancelQuery = 1;
    Get<C>().SubWindow()->close(); // the child's close box, refused
    EXPECT_TRUE(IsLoaded<C>());
    EXPECT_EQ(C::log.queryModes.back(), vbFormControlMenu);
    Get<C>().SubWindow()->close();
    EXPECT_FALSE(IsLoaded<C>());
    Flush();
    EXPECT_EQ(area->subWindowList().size(), 1);

    // A window shown modally leaves the area and stands over the main window.
    using E = frmSample<9>;
    Get<E>();
    ASSERT_NE(Get<E>().SubWindow(), nullptr);
    script::Scope scope;
    static QWidget* mainWindow;
    mainWindow = &main;
    script::QueueModal([](QDialog* d) {
        EXPECT_TRUE(d->isWindow());
        EXPECT_EQ(d->parentWidget(), mainWindow);
        EXPECT_TRUE(d->isVisible());
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(Get<E>().ShowModal(), QDialog::Accepted);
    EXPECT_EQ(Get<E>().SubWindow(), nullptr);

    EXPECT_TRUE(UnloadAllForms());
    Flush();
    SetMdiArea(nullptr);
}

TEST(Look, FusionAndLiberationSansEightPoint) {
    testing_support::ProgramLook look; // ApplyApplicationLook(), given back after
    // Fusion, under the program's own icons of the style's (read when first shown).
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_TRUE(style);
    EXPECT_EQ(style->baseStyle()->name().toLower(), "fusion");
    const QIcon arrow = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_FALSE(arrow.isNull());
    // Made under one style, drawn after the look was applied again (the first style gone).
    const QIcon close = style->standardIcon(QStyle::SP_TitleBarCloseButton);
    ApplyApplicationLook();
    EXPECT_FALSE(arrow.pixmap(16, 16).isNull()); // the style's picture, read now
    EXPECT_FALSE(close.pixmap(16, 16).isNull());
    EXPECT_EQ(QApplication::font().family(), "Liberation Sans");
    EXPECT_EQ(QApplication::font().pointSize(), 8);
    EXPECT_TRUE(FixedFont(10).fixedPitch());
}

TEST(Form, ChildCreatedBeforeTheMainWindowShowsStaysHidden) {
    using C = frmSample<10>;
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    SetMdiArea(area);
    Get<C>(); // created at start-up, before the main window is shown
    main.show();
    EXPECT_FALSE(Get<C>().Visible());
    EXPECT_FALSE(Get<C>().SubWindow()->isVisible());
    EXPECT_EQ(C::log.activates, 0);
    Get<C>().Show();
    EXPECT_TRUE(Get<C>().SubWindow()->isVisible());
    EXPECT_EQ(C::log.activates, 1);
    Get<C>().Unload();
    Flush();
    SetMdiArea(nullptr);
}

// A child window opens at the same place at every loading: the top left corner of the area
// unless its opener moves it, whatever other windows are open and wherever the user had
// moved it before it was closed. (The area's own placement put a new window where it
// overlapped the open ones least, so a window reopened elsewhere each time.)
TEST(Form, AChildWindowReopensWhereItOpenedTheFirstTime) {
    using C = frmSample<11>;
    using D = frmSample<12>;
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(1000, 700);
    main.show();
    SetMdiArea(area);

    Get<D>().setClientSize(2000, 1500);
    Get<D>().Show(); // another window open in the corner
    Get<C>().setClientSize(3000, 2000);
    Get<C>().Show();
    EXPECT_EQ(Get<C>().SubWindow()->pos(), QPoint(0, 0));

    struct Step {
        const char* what;
        QPoint userMovedTo;
    } steps[] = {{"moved right and down", {200, 150}}, {"moved further", {400, 300}}, {"left where it was", {0, 0}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Get<C>().SubWindow()->move(s.userMovedTo); // the user drags it
        Get<C>().Unload();
        Flush();
        Get<C>().setClientSize(3000, 2000);
        Get<C>().Show();
        EXPECT_EQ(Get<C>().SubWindow()->pos(), QPoint(0, 0));
    }
    // An opener that places the window still places it.
    Get<C>().Unload();
    Flush();
    Get<C>().setClientSize(3000, 2000);
    EXPECT_TRUE(Get<C>().Move(600, 450));
    Get<C>().Show();
    EXPECT_NEAR(Get<C>().Left(), 600, TwipsPerPixelX());
    EXPECT_NEAR(Get<C>().Top(), 450, TwipsPerPixelY());

    EXPECT_TRUE(UnloadAllForms());
    Flush();
    SetMdiArea(nullptr);
}

namespace {
// A window of fields and options before its buttons, as the input windows are laid out;
// `okOnly` leaves Cancel out.
class KeysWindow : public ui::Form {
  public:
    explicit KeysWindow(QStringList* log, bool okOnly = false) : pressed(*log) {
        setObjectName("frmKeys");
        unchosen = new ui::OptionButton(this, "Basic");
        chosen = new ui::OptionButton(this, "Small business");
        field = new ui::TextBox(this);
        notes = new ui::MultiLineTextBox(this);
        ok = new ui::CommandButton(this, "&OK");
        if (!okOnly) cancel = new ui::CommandButton(this, "&Cancel");
        int top = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{unchosen, chosen, field, notes, ok}) {
            w->setGeometry(0, top, 120, 24);
            top += 30;
        }
        if (cancel) cancel->setGeometry(130, top - 30, 120, 24);
        connect(ok, &QPushButton::clicked, this, [this] { pressed << "OK", Unload(); });
        if (cancel) connect(cancel, &QPushButton::clicked, this, [this] { pressed << "Cancel", Unload(); });
    }
    void choose(bool second) { (second ? chosen : unchosen)->setValue(true); }
    ui::OptionButton *unchosen, *chosen;
    ui::TextBox* field;
    ui::MultiLineTextBox* notes;
    ui::CommandButton* ok;
    ui::CommandButton* cancel = nullptr;
    QStringList& pressed;
};
} // namespace

// The focus a window opens with: its first field, or the chosen option of a group before
// it, never an option a Space would choose; a window the focus was given by its making
// keeps that choice.
TEST(Form, AWindowOpensOnItsFirstFieldOrItsChosenOption) {
    const struct {
        const char* name;
        int chosen; // -1 none, 0 the first option, 1 the second
        bool fieldEnabled;
        const char* expected;
    } cases[] = {
        {"no option chosen", -1, true, "field"},
        {"the first option chosen", 0, true, "unchosen"},
        {"the second option chosen", 1, true, "chosen"},
        {"the field disabled, no option chosen", -1, false, "notes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList log;
        auto* w = new KeysWindow(&log);
        if (c.chosen >= 0) w->choose(c.chosen == 1);
        w->field->setEnabled(c.fieldEnabled);
        w->Show();
        QApplication::processEvents();
        QWidget* expected = QString(c.expected) == "field"      ? static_cast<QWidget*>(w->field)
                            : QString(c.expected) == "unchosen" ? static_cast<QWidget*>(w->unchosen)
                            : QString(c.expected) == "chosen"   ? static_cast<QWidget*>(w->chosen)
                                                                : static_cast<QWidget*>(w->notes);
        EXPECT_EQ(w->focusWidget(), expected) << (w->focusWidget() ? w->focusWidget()->objectName().toStdString() : "");
        // Shown again after a hide: the first field again, not where the user left it.
        w->ok->setFocus();
        w->Hide();
        w->Show();
        QApplication::processEvents();
        EXPECT_EQ(w->focusWidget(), expected);
        w->Unload();
    }
}

// Return and Esc that the focused control does not take: Return presses OK, Esc presses
// Cancel, or closes a window with OK alone as its close box would; Return in a multi-line
// box is a new line there.
TEST(Form, ReturnPressesOKAndEscCancelOrTheCloseBox) {
    const struct {
        const char* name;
        bool okOnly;
        const char* focus; // "field", "notes", "ok", "option"
        Qt::Key key;
        const char* pressed; // the button pressed, "" for none
        bool closes;
    } cases[] = {
        {"Return in a field", false, "field", Qt::Key_Return, "OK", true},
        {"Enter in a field", false, "field", Qt::Key_Enter, "OK", true},
        {"Return on an option", false, "option", Qt::Key_Return, "OK", true},
        {"Return on OK", false, "ok", Qt::Key_Return, "OK", true},
        {"Esc in a field", false, "field", Qt::Key_Escape, "Cancel", true},
        {"Esc on OK", false, "ok", Qt::Key_Escape, "Cancel", true},
        {"Return in the notes", false, "notes", Qt::Key_Return, "", false},
        {"Esc in a window with OK alone", true, "field", Qt::Key_Escape, "", true},
        {"Return in a window with OK alone", true, "field", Qt::Key_Return, "OK", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList pressed;
        QPointer<KeysWindow> w = new KeysWindow(&pressed, c.okOnly);
        w->choose(true);
        w->Show();
        const QString focus = c.focus;
        QWidget* target = focus == "field"   ? static_cast<QWidget*>(w->field)
                          : focus == "notes" ? static_cast<QWidget*>(w->notes)
                          : focus == "ok"    ? static_cast<QWidget*>(w->ok)
                                             : static_cast<QWidget*>(w->chosen);
        ASSERT_TRUE(ui_test::Focus(target));
        const bool unloadedBefore = w->IsUnloaded();
        ASSERT_FALSE(unloadedBefore);
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.key == Qt::Key_Escape ? "\x1b" : "\r");
        QApplication::sendEvent(target, &press);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_EQ(pressed.join(","), QString(c.pressed));
        EXPECT_EQ(!w || w->IsUnloaded(), c.closes);
        if (w && !c.closes) {
            EXPECT_EQ(w->notes->toPlainText(), "\n");
        }
        if (w && !w->IsUnloaded()) w->Unload();
    }
}
