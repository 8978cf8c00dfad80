/*
 * Wraps the delivery of each Qt event in a catch-all, so that an exception escaping a handler ends
 * in one message box instead of leaving the event loop. The overridden notify hands the event to
 * DeliverGuarded, which turns the exception into text for Report and answers false.
 */
#include "app/main/UnexpectedError.h"

#include "platform/db/db.h"
#include "platform/ui/Modal.h"

#include <exception>

namespace app {

namespace {

void Report(const QString& what) {
    // An error while the message is up (its own events pass through here too) is not
    // reported again on top of it.
    static bool reporting = false;
    if (reporting) return;
    reporting = true;
    // A throw from the message box itself is swallowed here, so the flag is still cleared below
    // and later errors are reported again.
    try {
        ui::NormalPointer();
        ui::MsgBox(UnexpectedErrorMessage(what), ui::vbCritical, QStringLiteral("Unexpected Error"));
    } catch (...) {
    }
    reporting = false;
}

} // namespace

QString UnexpectedErrorMessage(const QString& what) {
    return QStringLiteral("An unexpected error occurred: ") + what +
           QStringLiteral("\n\nThe last action was not completed. Kelvor goes on running: save your work, "
                          "and check the figures of the last action.");
}

bool DeliverGuarded(const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const db::Error& e) {
        Report(QStringLiteral("database error %1, %2").arg(e.number()).arg(e.description()));
    } catch (const std::exception& e) {
        Report(QString::fromUtf8(e.what()));
    } catch (...) {
        Report(QStringLiteral("unknown error"));
    }
    return false;
}

bool KelvorApplication::notify(QObject* receiver, QEvent* event) {
    return DeliverGuarded([&] { return QApplication::notify(receiver, event); });
}

} // namespace app
