#include "platform/ui/Progress.h"

#include "platform/ui/Modal.h"

#include <QApplication>
#include <QProgressDialog>

namespace ui {

namespace {
int& queuedCancel() {
    static int step = 0;
    return step;
}
} // namespace

void script::QueueProgressCancel(int atStep) { queuedCancel() = atStep; }

ProgressWindow::ProgressWindow(const QString& title, const QString& text, int total) : text_(text), total_(total) {
    sinceEvents_.start();
    if (script::Active()) return;
    dialog_ =
        std::make_unique<QProgressDialog>(text.arg(0).arg(total), QStringLiteral("Cancel"), 0, std::max(total, 1));
    dialog_->setWindowTitle(title);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(500);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0);
}

ProgressWindow::~ProgressWindow() {
    if (dialog_) dialog_->close();
}

bool ProgressWindow::Step(int done) {
    if (cancelled_) return false;
    if (script::Active()) {
        if (queuedCancel() > 0 && done >= queuedCancel()) {
            queuedCancel() = 0;
            cancelled_ = true;
        }
        return !cancelled_;
    }
    if (!dialog_) return true;
    if (sinceEvents_.elapsed() < 50 && done < total_) return true;
    sinceEvents_.restart();
    dialog_->setLabelText(text_.arg(done).arg(total_));
    dialog_->setValue(std::min(done, std::max(total_, 1))); // a modal dialog handles the user's events here
    QApplication::processEvents();
    cancelled_ = dialog_->wasCanceled();
    return !cancelled_;
}

} // namespace ui
