// The menu bar's own menus changed one after another while a MDIForm1::MenuBarChanges lives
// (the file commands shut by a window, or given back) are laid out and painted once it goes,
// from every change made, not only the last: their places, their disabled look.
#include "AppFixture.h"

#include "app/files/FileWindows.h"
#include "app/main/MDIForm1.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

class MenuBarChanges : public apptest::AppTest {};

TEST_F(MenuBarChanges, EveryChangeMadeWhileHeldIsLaidOutWhenTheLastHolderGoes) {
    auto& w = Window();
    w.show();
    QApplication::processEvents();
    QMenuBar* bar = w.menuBar();
    const QList<QAction*> menus = bar->actions();
    ASSERT_GE(menus.size(), 3);
    QAction* first = menus[0];
    QAction* second = menus[1];
    const int firstWidth = bar->actionGeometry(first).width();
    const int secondLeft = bar->actionGeometry(second).left();
    {
        const app::MDIForm1::MenuBarChanges outer;
        {
            const app::MDIForm1::MenuBarChanges inner;
            first->setText(first->text() + QStringLiteral(" and a much longer caption"));
        }
        second->setText(second->text() + QStringLiteral(" longer too"));
        // Still held by the outer one: the bar has not been told.
        EXPECT_EQ(bar->actionGeometry(first).width(), firstWidth);
    }
    // Both changes are laid out, the first one's too, though the last one told was the second.
    EXPECT_GT(bar->actionGeometry(first).width(), firstWidth);
    EXPECT_GT(bar->actionGeometry(second).left(), secondLeft);
}

TEST_F(MenuBarChanges, TheFileCommandsShutAndGivenBackShowOnTheBar) {
    auto& w = Window();
    w.show();
    w.resize(1000, 600);
    QApplication::processEvents();
    QMenuBar* bar = w.menuBar();
    const QImage open = bar->grab().toImage();
    auto shut = std::make_unique<app::FileCommandsShut>();
    QApplication::processEvents();
    const QImage shutLook = bar->grab().toImage();
    EXPECT_NE(shutLook, open) << "the shut menus are drawn as they were";
    for (const QString& m : app::FileCommandsShut::Menus()) {
        if (QAction* a = w.Item(m)) {
            EXPECT_FALSE(a->isEnabled()) << m.toStdString();
        }
    }
    shut.reset();
    QApplication::processEvents();
    EXPECT_EQ(bar->grab().toImage(), open) << "the menus given back are drawn as before";
}

} // namespace
