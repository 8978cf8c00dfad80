#pragma once
// The program's last resort for an error that no routine handled (a number beyond any
// amount, a database failure where none was expected): the user is told in a message box
// and the program goes on, so the open client's unsaved work can still be saved. Without
// it the error would end the program at once.

#include <QApplication>
#include <functional>

namespace app {

// Runs `deliver` (the delivery of one event, with everything it calls); an error that
// escapes it is reported and the event counts as not handled.
bool DeliverGuarded(const std::function<bool()>& deliver);

// The message shown for an unexpected error.
QString UnexpectedErrorMessage(const QString& what);

// The application object of the program: every event is delivered guarded.
class KelvorApplication : public QApplication {
  public:
    KelvorApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace app
