// The one opener behind every window's Help button: a set opener gets the window's topic;
// a Help reached with none set is a wiring fault that throws instead of doing nothing.
#include "platform/ui/HelpHook.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class HelpHook : public ::testing::Test {
  protected:
    void TearDown() override { ui::SetHelpOpener(nullptr); }
};

TEST_F(HelpHook, ASetOpenerGetsTheTopicOfEachHelp) {
    QStringList asked;
    ui::SetHelpOpener([&asked](const QString& topic) { asked << topic; });
    EXPECT_NO_THROW(ui::RequireHelpOpener());
    ui::OpenHelp(QStringLiteral("frmTrustIncExp"));
    ui::OpenHelp(); // the table of contents
    EXPECT_EQ(asked, (QStringList{QStringLiteral("frmTrustIncExp"), QString()}));
}

TEST_F(HelpHook, AHelpReachedWithNoOpenerSetThrowsInsteadOfDoingNothing) {
    ui::SetHelpOpener(nullptr);
    EXPECT_THROW(ui::RequireHelpOpener(), std::logic_error); // the main window's check of its wiring
    for (const QString& topic : {QString(), QStringLiteral("frmCompCar"), QStringLiteral("frmCompanyDetails")}) {
        SCOPED_TRACE(topic.toStdString());
        EXPECT_THROW(ui::OpenHelp(topic), std::logic_error);
    }
}

} // namespace
