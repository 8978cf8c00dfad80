#include "platform/ui/SpinButton.h"

#include <QKeyEvent>
#include <QToolButton>

namespace ui {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent), Control(this) {
    setFocusPolicy(Qt::TabFocus);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    up_->setAutoRepeat(true);
    up_->setFocusPolicy(Qt::NoFocus);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    down_->setAutoRepeat(true);
    down_->setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, &SpinButton::SpinUp);
    connect(down_, &QToolButton::clicked, this, &SpinButton::SpinDown);
}

void SpinButton::ClickUp() { emit SpinUp(); }
void SpinButton::ClickDown() { emit SpinDown(); }

void SpinButton::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Up) {
        ClickUp();
        return;
    }
    if (e->key() == Qt::Key_Down) {
        ClickDown();
        return;
    }
    QWidget::keyPressEvent(e);
}

void SpinButton::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace ui
