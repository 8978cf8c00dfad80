#pragma once
// The pictures the program draws itself, so they look the same on every desktop: the
// marker beside an itemisable amount (a green tick when the amount is the total of its
// items or something is entered, a red cross when it is typed or nothing is), and the
// printer of a "Print directly to printer" button.

class QIcon;
class QPixmap;

namespace ui {

QPixmap ItemisedMarker(bool itemised);
QIcon PrinterIcon();

} // namespace ui
