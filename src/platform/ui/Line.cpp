#include "platform/ui/Line.h"

#include "platform/ui/Look.h"

#include <QPainter>

#include <algorithm>

namespace ui {

Line::Line(QWidget* parent) : QWidget(parent), Control(this) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    place();
}

void Line::setPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
}

void Line::setBorderWidth(int pixels) {
    width_ = std::max(1, pixels);
    place();
}

void Line::setBorderColor(const QColor& colour) {
    colour_ = colour;
    update();
}

void Line::place() {
    // The box between the end points, widened by the pen so a level line shows.
    const int l = TwipsToPixelsX(std::min(x1_, x2_));
    const int t = TwipsToPixelsY(std::min(y1_, y2_));
    const int w = TwipsToPixelsX(std::abs(x2_ - x1_)) + width_;
    const int h = TwipsToPixelsY(std::abs(y2_ - y1_)) + width_;
    setGeometry(l, t, w, h);
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(colour_, width_));
    const int l = TwipsToPixelsX(std::min(x1_, x2_));
    const int t = TwipsToPixelsY(std::min(y1_, y2_));
    const int half = width_ / 2;
    painter.drawLine(TwipsToPixelsX(x1_) - l + half, TwipsToPixelsY(y1_) - t + half, TwipsToPixelsX(x2_) - l + half,
                     TwipsToPixelsY(y2_) - t + half);
}

} // namespace ui
