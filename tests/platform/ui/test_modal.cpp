// The scripted modal waits: answers come from the queue in order, an empty queue gives
// the default answer, and every wait is recorded.
#include "platform/ui/Modal.h"

#include <QDialog>
#include <gtest/gtest.h>

using namespace ui;

// Each test opens a script::Scope before it queues or asks anything, so the dialog calls return
// from the script instead of waiting for a user. Queued answers are consumed by the calls that
// follow, and the record is then read while the scope is still open, because its end empties both.
TEST(ModalScript, MsgBoxTakesQueuedAnswersThenDefaults) {
    script::Scope scope;
    script::QueueAnswer(vbNo);
    script::QueueAnswer(vbCancel);
    const int style = vbYesNoCancel + vbQuestion;
    EXPECT_EQ(MsgBox("Are you sure you want to exit ?", style, "EXIT ?"), vbNo);
    EXPECT_EQ(MsgBox("second", style, "EXIT ?"), vbCancel);
    // Queue empty: the first button of each set.
    struct {
        int style;
        int answer;
    } defaults[] = {{vbOKOnly, vbOK}, {vbOKCancel, vbOK},       {vbAbortRetryIgnore, vbAbort}, {vbYesNoCancel, vbYes},
                    {vbYesNo, vbYes}, {vbRetryCancel, vbRetry}, {vbCritical + vbOKOnly, vbOK}};
    // The last case adds an icon to the style, which must not change the default button.
    for (const auto& d : defaults) EXPECT_EQ(MsgBox("x", d.style), d.answer) << d.style;

    const auto& rec = script::Record();
    // Two queued answers and seven defaults make nine entries, so a box answered by default is
    // recorded too. The assertion stops the test before the indexing below could run past the end.
    ASSERT_EQ(rec.size(), 2u + std::size(defaults));
    EXPECT_EQ(rec[0].kind, script::Kind::MsgBox);
    EXPECT_EQ(rec[0].text, "Are you sure you want to exit ?");
    EXPECT_EQ(rec[0].title, "EXIT ?");
    EXPECT_EQ(rec[0].style, style);
    EXPECT_EQ(script::MessageTexts().first(), "Are you sure you want to exit ?");
}

TEST(ModalScript, InputBoxAndFileChoices) {
    script::Scope scope;
    script::QueueText("Smith");
    EXPECT_EQ(InputBox("Surname ?", "Find", "S"), "Smith");
    EXPECT_EQ(InputBox("Surname ?", "Find", "S"), "S"); // empty queue: the default text
    script::QueueText("/tmp/a.csv");
    EXPECT_EQ(GetOpenFileName(nullptr, "Import", "/tmp", "*.csv"), "/tmp/a.csv");
    EXPECT_EQ(GetSaveFileName(nullptr, "Export", "/tmp", "*.csv"), ""); // cancelled
    EXPECT_EQ(GetExistingDirectory(nullptr, "Folder", "/tmp"), "");
    const auto& rec = script::Record();
    ASSERT_EQ(rec.size(), 5u);
    EXPECT_EQ(rec[2].kind, script::Kind::OpenFile);
    EXPECT_EQ(rec[3].kind, script::Kind::SaveFile);
    EXPECT_EQ(rec[4].kind, script::Kind::Folder);
    // The two input prompts and three file choices are in the record, but none of them counts as a
    // message text.
    EXPECT_TRUE(script::MessageTexts().isEmpty());
}

TEST(ModalScript, AnswerOfTheWrongKindIsNotTakenByAMessageBox) {
    script::Scope scope;
    script::QueueText("text for an input box");
    EXPECT_EQ(MsgBox("q", vbYesNo), vbYes); // default; the text stays queued
    EXPECT_EQ(InputBox("p"), "text for an input box");
}

TEST(ModalScript, ModalWindowRunsTheCallbackWhileShown) {
    script::Scope scope;
    QDialog d;
    d.setWindowTitle("Disclaimer");
    // This unanswered run is recorded as well, which is why the callback's run is entry 1 below.
    EXPECT_EQ(RunModal(&d), QDialog::Rejected); // nothing queued: cancelled, not blocked
    script::QueueModal([](QDialog* dlg) {
        EXPECT_TRUE(dlg->isVisible());
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(RunModal(&d), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    // A fixed result can be queued in place of a callback when nothing has to be inspected while
    // the window is up.
    script::QueueModalResult(QDialog::Accepted);
    EXPECT_EQ(RunModal(&d), QDialog::Accepted);
    ASSERT_EQ(script::Record().size(), 3u);
    EXPECT_EQ(script::Record()[1].kind, script::Kind::Modal);
    EXPECT_EQ(script::Record()[1].title, "Disclaimer");
}

TEST(ModalScript, ScopeEndClearsEverything) {
    {
        script::Scope scope;
        script::QueueAnswer(vbNo);
        // Two answers are queued and one box shown, so one vbNo is still waiting when the scope
        // closes. Were it to survive, the last box would return vbNo instead of its default vbYes.
        script::QueueAnswer(vbNo);
        MsgBox("x", vbYesNo);
        EXPECT_TRUE(script::Active());
    }
    EXPECT_FALSE(script::Active());
    EXPECT_TRUE(script::Record().empty());
    script::Scope again;
    EXPECT_EQ(MsgBox("y", vbYesNo), vbYes); // the old queued answer is gone
}
