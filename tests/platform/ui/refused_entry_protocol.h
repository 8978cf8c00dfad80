#pragma once
// The steps every refusing field kind is taken through (ui::RefusedEntry): an entry refused
// when the field is left is told once and stands as typed, its text the one the log-off
// lists; a refill of the window by code and the focus coming and going leave it standing
// with nothing told; every save asks it again and stops, the keyboard back where it stands;
// Esc there gives back what the client holds; typing a correction ends it, and the save
// then goes on with nothing told. Messages are scripted (ui::script).
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Modal.h"
#include "ui_keys.h"

#include <QApplication>
#include <QString>
#include <functional>

#include <gtest/gtest.h>

namespace refused_entry_protocol {

struct Case {
    QWidget* typedIn;                     // the box the entry is typed into
    QWidget* away;                        // a control of the window the focus leaves for
    std::function<QWidget*()> standsIn;   // where the refusal stands: the box to correct
    QString refused;                      // typed, and shown as typed while it stands
    QString title;                        // of the field's message (none: every message counts)
    QString accepted;                     // a correction
    std::function<void()> refill;         // the window's refill, by code
    QString givenBack;                    // what the box typed into shows once Esc gave it back
};

inline int toldWith(const QString& title) {
    int n = 0;
    for (const auto& m : ui::script::Record())
        if (title.isEmpty() || m.title == title) ++n;
    return n;
}

inline bool takenForSave() {
    return ui::TakeEntriesForSave([](const QWidget*) { return true; });
}

inline QString shown(QWidget* w) {
    auto* box = qobject_cast<QLineEdit*>(w);
    return box ? box->text() : QStringLiteral("[no text box]");
}

inline void typeAndLeave(const Case& c, const QString& text) {
    ASSERT_TRUE(ui_test::Focus(c.typedIn));
    ui_test::SelectAllText();
    if (text.isEmpty())
        ui_test::Backspace();
    else
        ui_test::Type(text);
    ui_test::Focus(c.away);
}

inline void Run(const Case& c) {
    ui::script::ClearRecord();
    // Refused on leaving: told once, standing as typed.
    typeAndLeave(c, c.refused);
    ASSERT_EQ(toldWith(c.title), 1) << ui::script::MessageTexts().join(" | ").toStdString();
    QWidget* stands = c.standsIn();
    ASSERT_TRUE(ui::HoldsRefusedEntry(stands));
    EXPECT_EQ(shown(c.typedIn), c.refused);
    EXPECT_EQ(ui::RefusedEntryText(stands), c.refused);

    // A refill and the focus coming and going leave it as typed, with nothing told.
    ui_test::Focus(c.away);
    c.refill();
    EXPECT_EQ(shown(c.typedIn), c.refused);
    ui_test::Focus(stands);
    ui_test::Focus(c.away);
    EXPECT_EQ(toldWith(c.title), 1) << ui::script::MessageTexts().join(" | ").toStdString();
    EXPECT_TRUE(ui::HoldsRefusedEntry(stands));

    // Every save asks it again and stops, the keyboard back where it stands.
    for (int again = 2; again <= 3; ++again) {
        ui_test::Focus(c.away);
        EXPECT_FALSE(takenForSave());
        EXPECT_EQ(toldWith(c.title), again);
        EXPECT_TRUE(ui::HoldsRefusedEntry(stands));
        EXPECT_EQ(shown(c.typedIn), c.refused);
        EXPECT_EQ(QApplication::focusWidget(), stands);
    }

    // Esc where it stands gives back what the client holds.
    ASSERT_TRUE(ui_test::Focus(stands));
    ui_test::Esc();
    EXPECT_FALSE(ui::HoldsRefusedEntry(stands));
    EXPECT_TRUE(ui::RefusedEntryText(stands).isEmpty());
    EXPECT_EQ(shown(c.typedIn), c.givenBack);
    ui_test::Focus(c.away);
    EXPECT_TRUE(takenForSave());

    // Refused again, then corrected: the typing ends it, and the save goes on.
    typeAndLeave(c, c.refused);
    EXPECT_TRUE(ui::HoldsRefusedEntry(c.standsIn()));
    const int told = toldWith(c.title);
    typeAndLeave(c, c.accepted);
    EXPECT_TRUE(ui::RefusedEntryFields().empty());
    EXPECT_TRUE(takenForSave());
    EXPECT_EQ(toldWith(c.title), told);
    EXPECT_EQ(shown(c.typedIn), c.accepted);
}

} // namespace refused_entry_protocol
