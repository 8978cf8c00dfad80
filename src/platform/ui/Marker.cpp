#include "platform/ui/Marker.h"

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

} // namespace ui
