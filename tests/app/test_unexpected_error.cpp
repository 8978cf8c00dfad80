// The last resort for an error no routine handled: reported in a message box, and the
// program goes on with the next event.
#include "app/main/UnexpectedError.h"

#include "platform/db/db.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(UnexpectedError, IsReportedAndTheProgramGoesOn) {
    ui::script::Scope scripted;
    struct {
        std::function<bool()> deliver;
        const char* shows;
    } cases[] = {
        {[]() -> bool { return vb::CInt(1e9) != 0; }, "Overflow"},
        {[]() -> bool { throw db::Error(3043, "Disk or network error"); },
         "database error 3043, Disk or network error"},
        {[]() -> bool { throw std::runtime_error("no such thing"); }, "no such thing"},
        {[]() -> bool { throw 42; }, "unknown error"},
    };
    for (const auto& c : cases) {
        ui::script::ClearRecord();
        EXPECT_FALSE(app::DeliverGuarded(c.deliver)) << c.shows;
        ASSERT_EQ(ui::script::Record().size(), 1u) << c.shows;
        EXPECT_EQ(ui::script::Record()[0].title, "Unexpected Error");
        EXPECT_EQ(ui::script::Record()[0].style, ui::vbCritical);
        EXPECT_TRUE(ui::script::Record()[0].text.contains(c.shows)) << ui::script::Record()[0].text.toStdString();
    }
    // An event that raises nothing is delivered as it was, and shows nothing.
    ui::script::ClearRecord();
    EXPECT_TRUE(app::DeliverGuarded([] { return true; }));
    EXPECT_TRUE(ui::script::Record().empty());
}

// What a window's event handler raises comes out where the application delivers the
// event, which is where the program's application object guards it.
TEST(UnexpectedError, AnEventHandlersErrorIsCaughtWhereTheEventIsDelivered) {
    ui::script::Scope scripted;
    struct Raising : QObject {
        int handled = 0;
        bool event(QEvent* e) override {
            if (e->type() != QEvent::User) return QObject::event(e);
            ++handled;
            return vb::CInt(40000.0) != 0; // an age or count beyond an Integer: Overflow
        }
    } target;
    QEvent ev(QEvent::User);
    EXPECT_FALSE(app::DeliverGuarded([&] { return QCoreApplication::sendEvent(&target, &ev); }));
    EXPECT_EQ(target.handled, 1);
    ASSERT_EQ(ui::script::Record().size(), 1u);
    EXPECT_TRUE(ui::script::Record()[0].text.startsWith("An unexpected error occurred: Overflow"));
}
