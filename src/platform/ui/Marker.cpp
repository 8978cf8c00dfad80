#include "platform/ui/Marker.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace ui {

QPixmap ItemisedMarker(bool itemised) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(itemised ? QColor(0, 160, 0) : QColor(200, 0, 0), 2.5));
    if (itemised) {
        painter.drawLine(QPointF(2, 9), QPointF(6, 13));
        painter.drawLine(QPointF(6, 13), QPointF(14, 3));
    } else {
        painter.drawLine(QPointF(3, 3), QPointF(13, 13));
        painter.drawLine(QPointF(13, 3), QPointF(3, 13));
    }
    return pm;
}

// A printer seen from the front: the sheet going in at the top, the grey body with its
// paper slot, the printed sheet coming out below.
QIcon PrinterIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 1.5, 7, 4)); // the sheet going in
    painter.setBrush(QColor(150, 150, 150));
    painter.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1, 1); // the body
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 9.5, 7, 5)); // the printed sheet
    painter.setPen(QPen(QColor(0, 150, 0), 1));
    painter.drawPoint(QPointF(12.5, 7.5)); // the power light
    return QIcon(pm);
}

} // namespace ui
