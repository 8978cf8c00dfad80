#pragma once
// The marker beside an itemisable amount: a green tick when the amount is the total of
// its items (or something is entered), a red cross when it is typed (or nothing is).

class QPixmap;

namespace ui {

QPixmap ItemisedMarker(bool itemised);

} // namespace ui
