#pragma once
// The small up/down button that stands beside a number field of the tools. It holds no
// value of its own: the window steps its field on SpinUp and SpinDown.

#include "platform/ui/Controls.h"

#include <QWidget>

class QToolButton;

namespace ui {

class SpinButton : public QWidget, public Control {
    Q_OBJECT
  public:
    explicit SpinButton(QWidget* parent = nullptr);
    // What the arrows do (tests and the keyboard's Up and Down on the button).
    void ClickUp();
    void ClickDown();

  signals:
    void SpinUp();
    void SpinDown();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace ui
