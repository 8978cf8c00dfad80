#pragma once
// A message box answered with a key, as the user answers it: for one step the script is
// off, the real box the step shows gets the key (Esc, say) and closes as it answers it,
// and the box's text is given back (empty when the step showed none). The script is on
// again afterwards, with an empty record.

#include "platform/ui/Modal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace testing_support {

inline QString PressOnTheBox(Qt::Key key, const std::function<void()>& step) {
    ui::script::End();
    QString asked;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        asked = box->text();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    });
    poll.start(0);
    step();
    poll.stop();
    ui::script::Begin();
    return asked;
}

} // namespace testing_support
