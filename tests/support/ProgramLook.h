#pragma once
// The application's look (its style, palette and font) is the one state every window test
// of a program shares: a test that applies the program's look and leaves it makes every
// test after it in the same run draw and measure in another font, unhinted and unshaped
// (a toolbar picture drawn then differs from the shipped one by whole pixels). So a test
// applies it only for a scope (ProgramLook), and the mains of the window tests check after
// every test that the look is the one it started with (LookKept), failing the test that
// left it changed.

#include "platform/ui/Look.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <string>

namespace testing_support {

// What the application draws with: the style (its class, as the program's style is a
// proxy of Fusion that names itself "fusion"), the palette and the font.
struct LookState {
    QByteArray styleClass;
    QString styleName;
    QPalette palette;
    QFont font;

    static LookState Now() {
        const QStyle* s = QApplication::style();
        return {s->metaObject()->className(), s->name(), QApplication::palette(), QApplication::font()};
    }
    // "" when `now` is the same look; else what differs, for a test's message.
    std::string DiffersIn(const LookState& now) const {
        QStringList out;
        if (now.styleClass != styleClass || now.styleName != styleName)
            out << QStringLiteral("style %1 \"%2\" (was %3 \"%4\")")
                       .arg(QString::fromLatin1(now.styleClass), now.styleName, QString::fromLatin1(styleClass),
                            styleName);
        if (!(now.palette == palette)) out << QStringLiteral("palette");
        if (!(now.font == font))
            out << QStringLiteral("font %1 (was %2)").arg(now.font.toString(), font.toString());
        return out.join(QStringLiteral(", ")).toStdString();
    }
};

// The program's own look (ui::ApplyApplicationLook: Fusion under the program's icons, its
// standard palette, Liberation Sans 8 pt) for the scope of a test, so that what it measures
// or draws is what the user sees; the test program's style (the same object), palette and
// font come back after. Windows to be measured are created inside the scope.
class ProgramLook {
  public:
    ProgramLook() : style_(QApplication::style()), palette_(QApplication::palette()), font_(QApplication::font()) {
        // Setting a style deletes the one before when the application holds it: taken back
        // here, it lives on to be put back.
        if (style_->parent() == qApp) style_->setParent(nullptr);
        ui::ApplyApplicationLook();
    }
    ~ProgramLook() {
        if (style_) QApplication::setStyle(style_); // takes it back, deletes the program's
        else QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
    }
    ProgramLook(const ProgramLook&) = delete;
    ProgramLook& operator=(const ProgramLook&) = delete;

  private:
    QPointer<QStyle> style_;
    QPalette palette_;
    QFont font_;
};

// Installed by the window tests' mains: after every test the application's look is the
// one the test started with, or the test fails naming what it left changed (and the look
// is put back, so that the tests after it are not failed for it).
class LookKept : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override { before_ = LookState::Now(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::string changed = before_.DiffersIn(LookState::Now());
        if (changed.empty()) return;
        ADD_FAILURE() << "The test left the application's look changed: " << changed
                      << ". A test that applies the program's look holds a testing_support::ProgramLook "
                         "(tests/support/ProgramLook.h), which gives it back.";
        if (QApplication::style()->name() != before_.styleName ||
            QApplication::style()->metaObject()->className() != before_.styleClass)
            QApplication::setStyle(QStyleFactory::create(before_.styleName));
        QApplication::setPalette(before_.palette);
        QApplication::setFont(before_.font);
    }

    // Appended after GoogleTest's printer, so that its test end (called in reverse order)
    // comes first and the failure is printed with the test.
    static void Install() { ::testing::UnitTest::GetInstance()->listeners().Append(new LookKept); }

  private:
    LookState before_;
};

} // namespace testing_support
