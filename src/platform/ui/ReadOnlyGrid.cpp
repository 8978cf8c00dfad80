#include "platform/ui/ReadOnlyGrid.h"

#include "platform/ui/Look.h"

#include <QHeaderView>

namespace ui {

ReadOnlyGrid::ReadOnlyGrid(QWidget* parent) : QTableWidget(parent), Control(this) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ReadOnlyGrid::setRows(int rows) { setRowCount(rows > 1 ? rows - 1 : 0); }

void ReadOnlyGrid::setCols(int cols) { setColumnCount(cols > 0 ? cols : 0); }

QString ReadOnlyGrid::TextMatrix(int row, int col) const {
    if (row == 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* it = item(row - 1, col);
    return it ? it->text() : QString();
}

void ReadOnlyGrid::setTextMatrix(int row, int col, const QString& text) {
    auto* it = new QTableWidgetItem(text);
    it->setTextAlignment(centred_ ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    if (row == 0)
        setHorizontalHeaderItem(col, it);
    else
        setItem(row - 1, col, it);
}

void ReadOnlyGrid::setColWidth(int col, int twips) { setColumnWidth(col, TwipsToPixelsX(twips)); }
int ReadOnlyGrid::ColWidth(int col) const { return PixelsToTwipsX(columnWidth(col)); }

void ReadOnlyGrid::setRowHeight(int row, int twips) {
    if (row == 0)
        horizontalHeader()->setFixedHeight(TwipsToPixelsY(twips));
    else if (row - 1 < rowCount())
        QTableWidget::setRowHeight(row - 1, TwipsToPixelsY(twips));
}

int ReadOnlyGrid::RowHeight(int row) const {
    if (row == 0) return PixelsToTwipsY(horizontalHeader()->height());
    return PixelsToTwipsY(rowHeight(row - 1));
}

void ReadOnlyGrid::setVerticalScrollBar(bool on) {
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void ReadOnlyGrid::Clear() {
    clearContents();
    for (int c = 0; c < columnCount(); ++c)
        if (QTableWidgetItem* h = horizontalHeaderItem(c)) h->setText(QString());
}

} // namespace ui
