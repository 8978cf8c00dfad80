// Access keys as a person uses them: a window's own buttons take their letters before the
// main window's menu bar; in every window, in every state it can show (each page of its tab
// controls, each panel and frame it raises), every letter it underlines reaches the one
// control in reach that holds it, or with two only moves the focus, and never one covered
// by a panel (the menus' letters are MainWindowTest's).
#include "AppFixture.h"

#include "platform/ui/AccessKeys.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "individual/frmCGTCalcIncome.h"
#include "individual/frmMTC_open.h"
#include "reports/frmFullAss.h"
#include "trust/frmCGTCalcTrust.h"
#include "trust/frmPRICalcTrust.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QStackedWidget>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

using apptest::AppTest;

namespace {

class AccessKeys : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ui::script::QueueModal(&apptest::AcceptDisclaimer);
        ASSERT_EQ(Start(), app::StartupResult::Completed);
        main_->show();
        main_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
        ui::script::ClearRecord();
    }
    // Alt and a letter, pressed where the focus is.
    static void Alt(Qt::Key key) {
        QWidget* to = QApplication::focusWidget();
        ASSERT_NE(to, nullptr);
        QTest::keyClick(to, key, Qt::AltModifier);
        QApplication::processEvents();
    }
    bool AnyMenuOpen() const {
        for (QMenu* m : main_->findChildren<QMenu*>())
            if (m->isVisible()) return true;
        return main_->menuBar()->activeAction() != nullptr;
    }
};

} // namespace

TEST(AccessLetter, IsTheLetterAfterTheAmpersand) {
    const struct {
        const char* caption;
        char letter;
    } cases[] = {
        {"P&revious Page.", 'R'},
        {"&Next Page. ", 'N'},
        {"Header && Footer", 0},
        {"&Header && Footer", 'H'},
        {"Save && &Close", 'C'},
        {"ITR&12 Report", '1'},
        {"OK", 0},
        {"trailing &", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::AccessLetter(QString::fromLatin1(c.caption)), c.letter ? QChar(QLatin1Char(c.letter)) : QChar())
            << c.caption;
}

// In the Full Assessment, Alt+N turns the page (it opened Network Utilities) and Alt+I
// ("Prev&ious Page.", which shared Alt+R with the Reports menu and the print panel's "P&rint
// directly to printer") goes back.
TEST_F(AccessKeys, TheWindowsOwnButtonsTakeTheirLettersBeforeTheMenuBar) {
    main_->RunItem(QStringLiteral("FullAsses"));
    QApplication::processEvents();
    auto& full = ui::Get<reports::frmFullAss>();
    ASSERT_TRUE(full.isVisible());
    full.CSCmdBtn2->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), full.CSCmdBtn2);
    const QString first = full.Label3->text();

    Alt(Qt::Key_N);
    EXPECT_FALSE(AnyMenuOpen());
    EXPECT_EQ(full.Label3->text(), QStringLiteral("Page 2 of 8"));
    Alt(Qt::Key_I);
    EXPECT_FALSE(AnyMenuOpen());
    EXPECT_EQ(full.Label3->text(), first);

    // A letter the window does not use is still the menu bar's.
    Alt(Qt::Key_W);
    EXPECT_TRUE(AnyMenuOpen());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main_.get(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main_.get(), Qt::Key_Escape);
    QApplication::processEvents();
}

namespace {

// A control whose caption marks a letter, and the control the letter reaches (a label's
// field).
struct Holder {
    QWidget* shows;
    QWidget* reaches;
};

// The holders of each letter among the controls the window shows now.
std::map<QChar, std::vector<Holder>> Letters(ui::Form& window) {
    std::map<QChar, std::vector<Holder>> by;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QString caption;
        QWidget* reaches = w;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            caption = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) {
            caption = l->text();
            reaches = l->buddy();
        }
        const QChar letter = ui::AccessLetter(caption);
        if (letter.isNull() || !w->isVisibleTo(&window)) continue;
        by[letter].push_back({w, reaches});
    }
    return by;
}

QString NameOf(QWidget* w) {
    if (!w) return QStringLiteral("nothing");
    if (!w->objectName().isEmpty()) return w->objectName();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return QString::fromLatin1(w->metaObject()->className());
}

// Whether any part of w lies inside the panel's bounds (the panel not being around w): a
// control half under a raised panel is out of reach.
bool UnderPanel(QWidget* w, QWidget* panel, ui::Form& window) {
    if (!panel || panel->isAncestorOf(w)) return false;
    const QRect bounds(panel->mapTo(&window, QPoint(0, 0)), panel->size());
    return bounds.intersects(QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
}

// A state of a window: the page of each tab control, or one panel raised.
struct State {
    QString what;
    QWidget* panel = nullptr; // the panel raised, over the rest
};

// Every state the window can show: as it opens, each page of each tab control, each frame
// it keeps hidden until it raises it (print choices, extra detail, information), on the
// pages that hold it. `look` is called in each; the window is left as it was.
void EveryState(ui::Form& window, const std::function<void(const State&)>& look) {
    look({QStringLiteral("as it opens")});
    for (ui::TabControl* tabs : window.findChildren<ui::TabControl*>()) {
        if (!tabs->isVisibleTo(&window)) continue;
        const int was = tabs->Tab();
        for (int i = 0; i < tabs->Tabs(); ++i) {
            tabs->setTab(i);
            QApplication::processEvents();
            look({QStringLiteral("%1 page %2").arg(NameOf(tabs)).arg(i)});
        }
        tabs->setTab(was);
    }
    for (QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        if (!frame->isHidden() || frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) continue;
        // Into view: the tab pages holding it, the hidden frames around it, and itself on top.
        std::vector<std::pair<ui::TabControl*, int>> pages;
        std::vector<QWidget*> shown;
        for (QWidget* w = frame; w && w != &window; w = w->parentWidget()) {
            auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
            auto* tabs = stack ? qobject_cast<ui::TabControl*>(stack->parentWidget()) : nullptr;
            if (tabs) {
                pages.emplace_back(tabs, tabs->Tab());
                tabs->setTab(tabs->indexOf(w));
            } else if (w->isHidden()) {
                w->setVisible(true);
                w->raise();
                shown.push_back(w);
            }
        }
        QApplication::processEvents();
        if (frame->isVisibleTo(&window)) look({QStringLiteral("%1 raised").arg(NameOf(frame)), frame});
        for (QWidget* w : shown) w->setVisible(false);
        for (auto it = pages.rbegin(); it != pages.rend(); ++it) it->first->setTab(it->second);
        QApplication::processEvents();
    }
}

QMenu* MenuHolding(QAction* a) {
    for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o)) return m;
    return nullptr;
}

// The menus whose items show the windows a client's figures are typed and read in.
bool ShowsWindows(QAction* item) {
    static const QStringList kMenus = {QStringLiteral("EditMnu"),           QStringLiteral("Reports"),
                                       QStringLiteral("mnuTrustEditInput"), QStringLiteral("mnuTrustReport"),
                                       QStringLiteral("mnuCompEditInput"),  QStringLiteral("mnuCompReports"),
                                       QStringLiteral("IrpCheck")};
    for (QMenu* m = MenuHolding(item); m; m = MenuHolding(m->menuAction()))
        if (kMenus.contains(m->objectName())) return true;
    return false;
}

// Captions the windows' layouts give as they stand, each on many windows and panels: a
// panel's "&OK" or "&Cancel" beside its window's, "&Afrikaans print" beside a window's
// "&Add" and "&Extra Detail" beside "&English print", the two answers of each yes/no
// question. Where two of them share a letter in
// one state, the panel's comes first or the focus moves between them; a letter the program
// gave a control of its own shares with none.
const QStringList kCaptionsAsTheyStand = {
    QStringLiteral("&OK"),         QStringLiteral("&Ok"),         QStringLiteral("&Cancel"),
    QStringLiteral("C&ancel"),     QStringLiteral("&Add"),        QStringLiteral("&Afrikaans print"),
    QStringLiteral("&Calculate"),  QStringLiteral("&Calculate Claims"), QStringLiteral("&Amortisation"),
    QStringLiteral("&Yes"),        QStringLiteral("&No"),         QStringLiteral("&English print"),
    QStringLiteral("&Extra Detail"),
};

} // namespace

// Every window the menus show, and those the windows open (the capital gains calculators,
// the medical credits), in every state it can show, and every letter it underlines:
// - held by one control in reach, Alt+letter acts on that control;
// - held by two or more, Alt+letter only moves the focus (nothing is pressed), in turn;
// - with a panel raised, its own letters act on it, and nothing under it is reached.
TEST_F(AccessKeys, EveryLetterOfEveryWindowInEveryStateReachesTheControlInReach) {
    QStringList faults, shared;
    int windows = 0, states = 0;
    auto walk = [&](ui::Form& window) {
        ++windows;
        const QString title = window.objectName().isEmpty() ? window.Caption() : window.objectName();
        EveryState(window, [&](const State& state) {
            ++states;
            const QString where = QStringLiteral("%1, %2").arg(title, state.what);
            for (const auto& [letter, holders] : Letters(window)) {
                const QString key = QStringLiteral("%1: Alt+%2").arg(where, letter);
                std::vector<Holder> inReach;
                for (const Holder& h : holders)
                    if (h.shows->isEnabled() && h.reaches->isEnabled() && h.reaches->isVisibleTo(&window) &&
                        !UnderPanel(h.shows, state.panel, window))
                        inReach.push_back(h);
                // The letters the program gave are unique among the holders in sight, enabled
                // or not (a disabled one is enabled in another state: an asset added).
                std::vector<Holder> inSight;
                for (const Holder& h : holders)
                    if (!UnderPanel(h.shows, state.panel, window)) inSight.push_back(h);
                if (inSight.size() > 1) {
                    QStringList all;
                    bool asTheyStand = true;
                    for (const Holder& h : inSight) {
                        all << NameOf(h.shows);
                        auto* b = qobject_cast<QAbstractButton*>(h.shows);
                        auto* l = qobject_cast<QLabel*>(h.shows);
                        asTheyStand = asTheyStand && kCaptionsAsTheyStand.contains(b ? b->text() : l->text());
                    }
                    if (!asTheyStand)
                        shared << QStringLiteral("%1 on %2").arg(key, all.join(QLatin1String(", ")));
                }
                // A raised panel's own letters come first.
                std::vector<Holder> panels;
                for (const Holder& h : inReach)
                    if (state.panel && state.panel->isAncestorOf(h.shows)) panels.push_back(h);
                if (!panels.empty()) inReach = panels;

                const ui::AccessKeyHit hit = ui::AccessKeyTarget(window, letter);
                QStringList names;
                for (const Holder& h : inReach) names << NameOf(h.shows);
                if (inReach.empty()) {
                    if (hit) faults << QStringLiteral("%1 reaches %2, which is out of reach").arg(key, NameOf(hit.target));
                    continue;
                }
                if (inReach.size() == 1) {
                    if (hit.target != inReach.front().reaches || hit.shared)
                        faults << QStringLiteral("%1 reaches %2%3, not %4")
                                      .arg(key, NameOf(hit.target), hit.shared ? " (as shared)" : "", names.front());
                    continue;
                }
                if (!hit.shared) {
                    faults << QStringLiteral("%1 presses %2 though %3 share it").arg(key, NameOf(hit.target),
                                                                                   names.join(QLatin1String(", ")));
                    continue;
                }
                // Pressed: the focus goes from the first holder to the next, and nothing is clicked.
                int clicks = 0;
                QObject guard;
                for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
                    QObject::connect(b, &QAbstractButton::clicked, &guard, [&clicks] { ++clicks; });
                inReach.front().reaches->setFocus(Qt::OtherFocusReason);
                if (QApplication::focusWidget() != inReach.front().reaches) continue; // it takes no focus
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(letter.isDigit() ? Qt::Key_0 + (letter.unicode() - '0')
                                                                                      : Qt::Key_A + (letter.unicode() - 'A')),
                                Qt::AltModifier);
                QApplication::processEvents();
                QWidget* now = QApplication::focusWidget();
                if (clicks || now != inReach[1].reaches)
                    faults << QStringLiteral("%1, shared by %2: %3 clicked, the focus on %4")
                                  .arg(key, names.join(QLatin1String(", ")))
                                  .arg(clicks)
                                  .arg(NameOf(now));
            }
        });
    };
    auto walkShown = [&] {
        for (QWidget* w : QApplication::topLevelWidgets() + main_->findChildren<QWidget*>())
            if (auto* f = qobject_cast<ui::Form*>(w); f && f->isVisible()) walk(*f);
        ui::UnloadAllForms(ui::vbFormCode);
        ui::script::ClearRecord();
    };
    for (const QString& name : main_->ItemNames()) {
        QAction* a = main_->Item(name);
        if (!a || a->isSeparator() || main_->Menu(name) || !a->isVisible() || !main_->HasCommand(name)) continue;
        if (!ShowsWindows(a)) continue;
        main_->RunItem(name);
        QApplication::processEvents();
        walkShown();
    }
    // The windows other windows open.
    const std::function<void()> opened[] = {
        [] { ui::Get<individual::frmCGTCalcIncome>().Show(); },
        [] { individual::OpenMedicalCredits(0, 0); },
        [] { ui::Get<trust::frmCGTCalcTrust>().Show(); },
        [] { ui::Get<trust::frmPRICalcTrust>().Show(); },
    };
    for (const auto& open : opened) {
        open();
        QApplication::processEvents();
        walkShown();
    }
    EXPECT_GT(windows, 20);
    EXPECT_GT(states, windows);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // The letters the program gives its own controls are unique in every state; only the
    // captions it keeps as they stand share one.
    shared.removeDuplicates();
    EXPECT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char('\n')).toStdString();
}
