#pragma once
// A grid of text cells that the user reads but cannot edit: the schedules of the
// calculators and tools. Row 0 holds the headings (a fixed row); sizes in twips.

#include "platform/ui/Controls.h"

#include <QTableWidget>

namespace ui {

class ReadOnlyGrid : public QTableWidget, public Control {
    Q_OBJECT
  public:
    explicit ReadOnlyGrid(QWidget* parent = nullptr);

    int Rows() const { return rowCount() + 1; } // the heading row counts, as it did
    int Cols() const { return columnCount(); }
    void setRows(int rows); // 1: headings only
    void setCols(int cols);
    // Row 0 is the heading row.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    void setColWidth(int col, int twips);
    int ColWidth(int col) const;
    void setRowHeight(int row, int twips);
    int RowHeight(int row) const;
    void setCentred(bool centred) { centred_ = centred; }
    void setVerticalScrollBar(bool on);
    void Clear(); // empties every cell, headings included

  private:
    bool centred_ = true;
};

} // namespace ui
