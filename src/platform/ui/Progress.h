#pragma once
// A window that shows how far a long run has come (a search over every client), with a
// Cancel that the run tests between two of its steps. While it stands the window is
// application-modal, so nothing else can be started meanwhile; a step lets the window
// answer the user at most every 50 ms. A short run shows no window at all (half a second).
// Under test (ui::script active) nothing is shown: a queued cancel stops the run at the
// step it names, as if the user had pressed Cancel just then.

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;

namespace ui {

class ProgressWindow {
  public:
    ProgressWindow(const QString& title, const QString& text, int total);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // `done` of the total steps are finished; false once the run is to stop.
    bool Step(int done);
    bool Cancelled() const { return cancelled_; }

  private:
    std::unique_ptr<QProgressDialog> dialog_;
    QString text_;
    int total_;
    bool cancelled_ = false;
    QElapsedTimer sinceEvents_;
};

namespace script {
// The next progress window reports Cancel when its run reaches step `atStep` (1-based).
void QueueProgressCancel(int atStep);
} // namespace script

} // namespace ui
