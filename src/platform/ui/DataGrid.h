#pragma once
// A grid bound to rows of one table: an updatable row set over chosen columns, limited to
// the rows whose filter columns hold bound values, with a line for a new row at the
// bottom. A cell's entry that is no figure (or no date) is refused with its message and
// stays in the cell's open editor as typed, the cell's own state, until it is corrected or
// Esc gives back the cell's value; the cursor, a reload and the cell's data shown again
// leave it. A changed row is written when the user leaves it (or CommitEdit is called); the
// Delete key removes the selected row once BeforeDelete lets it. The events keep the old
// grid's order:
//
//   GotFocus                    the grid receives the focus
//   RowColChange(row, col)      the current cell moved; the previous row and column
//   BeforeColEdit(col, cancel)  a cell is about to enter edit mode
//   BeforeColUpdate(col, old, cancel)
//                               the user leaves a cell whose text he changed, before the
//                               value goes into the row; ColumnText/SetColumnText/
//                               SetColumnValue work on that cell; cancel keeps `old`
//   BeforeRowUpdate(cancel)     before a new or changed row is written; SetColumnValue
//                               stamps the row being written; cancel keeps it unwritten
//   BeforeDelete(row, cancel)   the Delete key is about to remove a row (its owner asks);
//                               cancel keeps it. Without the event the row stays: a key
//                               never removes a typed row unasked
//
// Display formats: "## ### ###" and kin (whole rand, blanks between thousands),
// "# ### ##0.00" and kin (two decimals), "General Number", "Short Date" (dd/mm/yyyy) and
// "Yes/No" (0 "No", anything else "Yes").

#include "platform/ui/FocusedEntry.h"

#include <QPointer>
#include <QTableView>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace db {
class Database;
}

namespace ui {

class DataGridModel;

class DataGrid : public QTableView {
    Q_OBJECT
  public:
    explicit DataGrid(QWidget* parent = nullptr);
    using QTableView::edit; // edit(index): opens the cell editor
    ~DataGrid() override;

    using Filter = std::pair<QString, QVariant>; // column = value
    // Binds the grid; false (and an empty grid) when the table cannot be read; the reason
    // is in LastError().
    bool Bind(std::shared_ptr<db::Database> database, const QString& table, const QStringList& columns,
              const std::vector<Filter>& filters);
    void Unbind();
    // Reads the rows again and goes to the first row (a pending row is written first).
    void Refresh();
    QString LastError() const { return lastError_; }

    int RowCount() const; // stored rows, without the new-row line
    int ColumnCount() const;
    int CurrentRow() const; // -1 when none
    QVariant Value(int row, int col) const;
    bool RowPending() const; // the current row has changes not yet written

    // The current cell or row, as the events use them.
    QString ColumnText(int col) const;
    void SetColumnText(int col, const QString& text);
    void SetColumnValue(int col, const QVariant& value);
    // Puts the cursor on a cell (the new-row line is row RowCount()).
    void SetCurrentCell(int row, int col);
    // Types `text` into a cell as the user would and leaves it (tests and scripts).
    bool EnterText(int row, int col, const QString& text);

    // Ends a cell edit in progress and writes a pending row; false when either was
    // refused (the row stays pending).
    bool CommitEdit();
    // A refused entry stands in the open cell editor: told, kept as typed until it is
    // corrected or Esc gives back the cell's value (the grid's RefusedEntry).
    bool HoldsRefusedCell() const;
    // A cell editor is open (an entry typed, not yet ended).
    bool Editing() const { return editor_ && state() == QAbstractItemView::EditingState; }

    // Layout.
    void SetColumnWidthTwips(int col, int twips);
    void SetColumnFormat(int col, const QString& format);
    void SetColumnCaption(int col, const QString& caption);
    void SetColumnLeft(int col, bool left);
    void SetColumnHiddenState(int col, bool hidden);

    std::function<void()> GotFocus;

  signals:
    // A cell typed through EnterText, as the user types it (keys typed into the grid are
    // seen as keys).
    void CellTyped();

  public:
    std::function<void(int lastRow, int lastCol)> RowColChange;
    std::function<void(int col, bool& cancel)> BeforeColEdit;
    std::function<void(int col, const QVariant& oldValue, bool& cancel)> BeforeColUpdate;
    std::function<void(bool& cancel)> BeforeRowUpdate;
    std::function<void(int row, bool& cancel)> BeforeDelete;
    // A row the table refused (a value it cannot hold); the row stays pending.
    std::function<void(const QString& reason)> WriteFailed;

    static QString Format(const QVariant& value, const QString& format);

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    friend class DataGridModel;
    DataGridModel* model_;
    QPointer<QWidget> editor_;
    QString lastError_;
    bool moving_ = false;
    bool cellRefused_ = false; // the cell's entry just refused: its editor stays open with it
    RefusedEntry refusedCell_; // the refused entry standing in the open editor, as typed
    bool keepingCell_ = false; // the cursor put back on a cell holding a refused entry
    friend class DataGridDelegate;
};

} // namespace ui
