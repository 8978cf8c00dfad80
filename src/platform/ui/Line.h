#pragma once
// A line drawn on a window between two points (the old Line control): it takes no focus
// and no clicks. The end points are in twips in its container, like every other control's
// position; the widget covers the box between them.

#include "platform/ui/Controls.h"

#include <QWidget>

namespace ui {

class Line : public QWidget, public Control {
    Q_OBJECT
  public:
    explicit Line(QWidget* parent = nullptr);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    // Both end points (twips).
    void setPoints(int x1, int y1, int x2, int y2);
    int BorderWidth() const { return width_; } // pixels
    void setBorderWidth(int pixels);
    QColor BorderColor() const { return colour_; }
    void setBorderColor(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void place();
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int width_ = 1;
    QColor colour_ = Qt::black;
};

} // namespace ui
