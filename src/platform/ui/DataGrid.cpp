#include "platform/ui/DataGrid.h"

#include "platform/db/db.h"
#include "platform/ui/Edits.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {
namespace {

const QDate kDayZero(1899, 12, 30);

bool numeric(db::FieldType t) {
    return t != db::FieldType::Text && t != db::FieldType::Memo && t != db::FieldType::Date;
}

QString grouped(double v, int decimals) {
    QString s = QString::number(std::fabs(v), 'f', decimals);
    int point = s.indexOf(u'.');
    if (point < 0) point = static_cast<int>(s.size());
    for (int i = point - 3; i > 0; i -= 3) s.insert(i, u' ');
    const bool negative = v < 0 && s.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negative ? QStringLiteral("-") + s : s;
}

} // namespace

QString DataGrid::Format(const QVariant& value, const QString& format) {
    if (value.isNull() || !value.isValid()) return {};
    if (format.isEmpty()) {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (ok && value.typeId() != QMetaType::QString) return QString::number(d, 'g', 15);
        return value.toString();
    }
    if (format == QLatin1String("Yes/No")) return value.toDouble() != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    if (format == QLatin1String("Short Date")) {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok) return value.toString();
        return kDayZero.addDays(static_cast<qint64>(std::floor(d))).toString(QStringLiteral("dd/MM/yyyy"));
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || value.typeId() == QMetaType::QString) return value.toString();
    if (format == QLatin1String("General Number")) return QString::number(d, 'g', 15);
    return grouped(d, format.endsWith(QLatin1String(".00")) ? 2 : 0);
}

// ------------------------------------------------------------------------- the row set

class DataGridModel : public QAbstractTableModel {
  public:
    struct Row {
        qint64 id = -1; // rowid; -1 for a row not yet written
        QVariantList values;
        bool pending = false;
    };

    explicit DataGridModel(DataGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }

    std::shared_ptr<db::Database> db;
    QString table;
    QStringList columns;
    std::vector<db::ColumnDef> defs;
    std::vector<DataGrid::Filter> filters;
    std::vector<Row> rows;
    std::vector<QString> formats, captions;
    std::vector<bool> left;

    // The cell whose update event runs, and what the event wrote into it.
    int activeRow = -1, activeCol = -1;
    QString activeText;
    std::optional<QVariant> activeValue;

    int rowCount(const QModelIndex& = {}) const override { return db ? static_cast<int>(rows.size()) + 1 : 0; }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(columns.size()); }

    QVariant raw(int r, int c) const {
        if (r < 0 || r >= static_cast<int>(rows.size()) || c < 0 || c >= columnCount()) return {};
        return rows[static_cast<size_t>(r)].values.value(c);
    }
    QString editText(int r, int c) const {
        const QVariant v = raw(r, c);
        const QString& f = formats[static_cast<size_t>(c)];
        if (f == QLatin1String("Yes/No") || f == QLatin1String("Short Date")) return DataGrid::Format(v, f);
        return DataGrid::Format(v, QString());
    }

    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid()) return {};
        const size_t c = static_cast<size_t>(i.column());
        if (role == Qt::DisplayRole) return DataGrid::Format(raw(i.row(), i.column()), formats[c]);
        if (role == Qt::EditRole) return editText(i.row(), i.column());
        if (role == Qt::TextAlignmentRole) {
            const bool right = !left[c] && numeric(defs[c].type);
            return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (o == Qt::Vertical) return section == static_cast<int>(rows.size()) ? QStringLiteral("*") : QString();
        const QString& cap = captions[static_cast<size_t>(section)];
        return cap.isEmpty() ? columns.value(section) : cap;
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        return QAbstractTableModel::flags(i) | Qt::ItemIsEditable;
    }

    // A column of numbers the user types as figures (not a yes/no column).
    bool wholeColumn(int c) const {
        const db::FieldType t = defs[static_cast<size_t>(c)].type;
        return t == db::FieldType::Byte || t == db::FieldType::Integer || t == db::FieldType::Long;
    }
    bool amountColumn(int c) const {
        const db::FieldType t = defs[static_cast<size_t>(c)].type;
        return numeric(t) && t != db::FieldType::Boolean && formats[static_cast<size_t>(c)] != QLatin1String("Yes/No");
    }

    // Text as the column's field holds it; nullopt when it cannot (no number, no date).
    std::optional<QVariant> convert(int c, const QString& text) const {
        const db::ColumnDef& d = defs[static_cast<size_t>(c)];
        const QString t = text.trimmed();
        if (t.isEmpty()) return QVariant();
        if (d.type == db::FieldType::Text || d.type == db::FieldType::Memo) return QVariant(text);
        if (d.type == db::FieldType::Date) {
            double serial = 0; // d/m/yyyy, dd-mm-yyyy, ddmmyyyy, ddmmyy as the date fields
            if (!vb::ParseDate(t, serial) || vb::IsNoDate(serial)) return std::nullopt;
            return QVariant(serial);
        }
        // The screens' amount fields' reading: digits, blanks, one point, a leading minus.
        double v = 0;
        switch (ReadFigure(t, wholeColumn(c), v)) {
        case FigureReading::NotANumber: return std::nullopt;
        case FigureReading::TooLarge: return QVariant(HUGE_VAL); // refused as too large below
        case FigureReading::Figure: break;
        }
        return QVariant(v);
    }

    // A new row: the field defaults of the table, the rest empty.
    Row blank() const {
        Row r;
        for (const auto& d : defs) r.values << (d.defaultValue.isValid() ? d.defaultValue : QVariant());
        r.pending = true;
        return r;
    }
    void ensureRow(int r) {
        if (r < static_cast<int>(rows.size())) return;
        beginInsertRows({}, static_cast<int>(rows.size()) + 1, static_cast<int>(rows.size()) + 1);
        rows.push_back(blank());
        endInsertRows();
        emit headerDataChanged(Qt::Vertical, 0, static_cast<int>(rows.size()));
    }

    bool setData(const QModelIndex& i, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !i.isValid()) return false;
        const int r = i.row(), c = i.column();
        const QString text = value.toString();
        if (text == editText(r, c) && r < static_cast<int>(rows.size())) return true; // nothing changed
        if (r >= static_cast<int>(rows.size()) && text.isEmpty()) return true;
        const QVariant old = raw(r, c);
        activeRow = r;
        activeCol = c;
        activeText = text;
        activeValue.reset();
        bool cancel = false;
        if (grid_->BeforeColUpdate) grid_->BeforeColUpdate(c, old, cancel);
        const QString finalText = activeText;
        const std::optional<QVariant> finalValue = activeValue;
        activeRow = activeCol = -1;
        if (cancel) {
            emit dataChanged(i, i);
            return false;
        }
        std::optional<QVariant> v = finalValue ? finalValue : convert(c, finalText);
        const bool number = amountColumn(c);
        if (!v) {
            // Not a number or a date: the cell keeps its value, and says why.
            if (number)
                MsgBox(NotANumberMessage(finalText, wholeColumn(c)), vbExclamation | vbOKOnly,
                       QString::fromLatin1(kNotANumberTitle));
            else
                Beep();
            grid_->cellRefused_ = true; // the editor keeps the entry as typed (closeEditor)
            EntryRefused();             // a command taking the cell's entry stops
            emit dataChanged(i, i);
            return false;
        }
        if (number && v->isValid() && std::fabs(v->toDouble()) > kLargestAmount) {
            MsgBox(AmountTooLargeMessage(), vbExclamation | vbOKOnly, QString::fromLatin1(kAmountTooLargeTitle));
            grid_->cellRefused_ = true;
            EntryRefused();
            emit dataChanged(i, i);
            return false;
        }
        ensureRow(r);
        Row& row = rows[static_cast<size_t>(r)];
        row.values[c] = *v;
        row.pending = true;
        emit dataChanged(index(r, 0), index(r, columnCount() - 1));
        return true;
    }

    bool write(int r) {
        if (r < 0 || r >= static_cast<int>(rows.size()) || !rows[static_cast<size_t>(r)].pending) return true;
        bool cancel = false;
        activeRow = r;
        activeCol = -1;
        if (grid_->BeforeRowUpdate) grid_->BeforeRowUpdate(cancel);
        activeRow = -1;
        if (cancel) return false;
        Row& row = rows[static_cast<size_t>(r)];
        try {
            QStringList names, marks, sets;
            QVariantList params;
            for (int c = 0; c < columnCount(); ++c) {
                const QString q = db::Quote(columns[c]);
                if (row.id < 0) {
                    if (row.values[c].isNull()) continue; // the field's default fills it
                    names << q;
                    marks << QStringLiteral("?");
                } else {
                    sets << q + QStringLiteral(" = ?");
                }
                params << row.values[c];
            }
            if (row.id < 0) {
                db->Execute(
                    QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(db::Quote(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                    params);
                row.id = db->Scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
            } else {
                params << row.id;
                db->Execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                .arg(db::Quote(table), sets.join(QStringLiteral(", "))),
                            params);
            }
        } catch (const std::exception& e) {
            if (grid_->WriteFailed) grid_->WriteFailed(QString::fromUtf8(e.what()));
            return false;
        }
        row.pending = false;
        emit dataChanged(index(r, 0), index(r, columnCount() - 1));
        return true;
    }

    bool load(QString& error) {
        std::vector<Row> fresh;
        try {
            QStringList sel{QStringLiteral("rowid")};
            for (const QString& c : columns) sel << db::Quote(c);
            QString sql = QStringLiteral("SELECT %1 FROM %2").arg(sel.join(QStringLiteral(", ")), db::Quote(table));
            QVariantList params;
            QStringList conds;
            for (const auto& [col, val] : filters) {
                conds << db::Quote(col) + QStringLiteral(" = ?");
                params << val;
            }
            if (!conds.isEmpty()) sql += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
            sql += QStringLiteral(" ORDER BY rowid");
            const db::QueryResult res = db->Query(sql, params);
            for (const QVariantList& r : res.rows) {
                Row row;
                row.id = r.value(0).toLongLong();
                row.values = r.mid(1);
                fresh.push_back(std::move(row));
            }
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
            return false;
        }
        beginResetModel();
        rows = std::move(fresh);
        endResetModel();
        return true;
    }

    bool remove(int r) {
        if (r < 0 || r >= static_cast<int>(rows.size())) return false;
        if (rows[static_cast<size_t>(r)].id >= 0) {
            try {
                db->Execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db::Quote(table)),
                            {rows[static_cast<size_t>(r)].id});
            } catch (const std::exception& e) {
                if (grid_->WriteFailed) grid_->WriteFailed(QString::fromUtf8(e.what()));
                return false;
            }
        }
        // The view moves its cursor off the line before the line goes, and the move writes
        // the line it leaves: a line typed in this sitting and not yet written would be
        // stored then, out of sight, and counted in the list's total and its next sitting.
        // A line on its way out has nothing left to write.
        rows[static_cast<size_t>(r)].pending = false;
        beginRemoveRows({}, r, r);
        rows.erase(rows.begin() + r);
        endRemoveRows();
        return true;
    }

  private:
    DataGrid* grid_;
};

// Keeps the open editor, so that CommitEdit can end it.
class DataGridDelegate : public QStyledItemDelegate {
  public:
    explicit DataGridDelegate(DataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QWidget* w = QStyledItemDelegate::createEditor(parent, o, i);
        grid_->editor_ = w;
        // A number column's editor takes every character typed: what is no figure is
        // refused whole when the cell is left (setData), never dropped on the way.
        // A refused entry standing in it ends with the user's correction.
        if (auto* line = qobject_cast<QLineEdit*>(w))
            connect(line, &QLineEdit::textEdited, line, [this, line] {
                if (grid_->refusedCell_.StandsIn(line)) grid_->refusedCell_.End();
            });
        return w;
    }
    // The cell's value shown again in its editor (the view does it when the cell's data is
    // told changed) never writes over a refused entry the editor keeps as typed.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (grid_->cellRefused_ || grid_->refusedCell_.StandsIn(editor)) return;
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        grid_->cellRefused_ = false;
        QStyledItemDelegate::setModelData(editor, model, index);
    }
    // A menu's letter (or the Alt key) gives the menu bar the focus from inside its own
    // handling of the key, and a drop-down list takes it for a while: the cell is not left,
    // and its entry is not judged there, where a refusal's message would open inside the
    // menu bar's event. A menu's command takes the entry first (TakeFocusedEntry).
    // A refused entry standing in the editor (told, not corrected) stays as typed whatever
    // takes the focus from it; only a save judges it again.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r == Qt::MenuBarFocusReason || r == Qt::PopupFocusReason) return false;
            if (auto* w = qobject_cast<QWidget*>(o); grid_->refusedCell_.StandsIn(w) && grid_->refusedCell_.KeptOnLeaving())
                return false;
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

  private:
    DataGrid* grid_;
};

// ------------------------------------------------------------------------- the grid

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), model_(new DataGridModel(this)) {
    setModel(model_);
    auto* delegate = new DataGridDelegate(this);
    setItemDelegate(delegate);
    // An editor the user closed (Tab, Return, Esc) is no longer the one CommitEdit ends.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* e) {
        if (editor_ == e && !refusedCell_.StandsIn(e)) editor_.clear();
    });
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setFixedWidth(18);
}

DataGrid::~DataGrid() = default;

bool DataGrid::Bind(std::shared_ptr<db::Database> database, const QString& table, const QStringList& columns,
                    const std::vector<Filter>& filters) {
    Unbind();
    lastError_.clear();
    if (!database) {
        lastError_ = QStringLiteral("The working database is not open.");
        return false;
    }
    std::vector<db::ColumnDef> defs;
    try {
        const auto all = database->Columns(table);
        for (const QString& c : columns) {
            auto it = std::find_if(all.begin(), all.end(),
                                   [&](const db::ColumnDef& d) { return d.name.compare(c, Qt::CaseInsensitive) == 0; });
            if (it == all.end())
                throw db::Error(db::err::IndexNotFound, QStringLiteral("%1 has no field %2").arg(table, c));
            defs.push_back(*it);
        }
    } catch (const std::exception& e) {
        lastError_ = QString::fromUtf8(e.what());
        return false;
    }
    auto& m = *model_;
    m.beginReset();
    m.db = std::move(database);
    m.table = table;
    m.columns = columns;
    m.defs = std::move(defs);
    m.filters = filters;
    m.rows.clear();
    m.formats.assign(static_cast<size_t>(columns.size()), QString());
    m.captions.assign(static_cast<size_t>(columns.size()), QString());
    m.left.assign(static_cast<size_t>(columns.size()), false);
    m.endReset();
    if (!m.load(lastError_)) {
        Unbind();
        return false;
    }
    SetCurrentCell(0, 1);
    return true;
}

void DataGrid::Unbind() {
    auto& m = *model_;
    m.beginReset();
    m.db.reset();
    m.rows.clear();
    m.columns.clear();
    m.defs.clear();
    m.endReset();
}

void DataGrid::Refresh() {
    if (!model_->db) return;
    // A reload would close the editor of a refused entry standing in a cell: the grid stays
    // as it is until the entry is corrected or given back.
    if (!CommitEdit() && HoldsRefusedCell()) return;
    model_->load(lastError_);
    SetCurrentCell(0, currentIndex().isValid() ? currentIndex().column() : 1);
}

int DataGrid::RowCount() const { return static_cast<int>(model_->rows.size()); }
int DataGrid::ColumnCount() const { return model_->columnCount(); }
int DataGrid::CurrentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
QVariant DataGrid::Value(int row, int col) const { return model_->raw(row, col); }
bool DataGrid::RowPending() const {
    const int r = CurrentRow();
    return r >= 0 && r < RowCount() && model_->rows[static_cast<size_t>(r)].pending;
}

QString DataGrid::ColumnText(int col) const {
    if (model_->activeRow >= 0 && col == model_->activeCol) return model_->activeText;
    const int r = model_->activeRow >= 0 ? model_->activeRow : CurrentRow();
    return model_->editText(r, col);
}

void DataGrid::SetColumnText(int col, const QString& text) {
    auto& m = *model_;
    if (m.activeRow >= 0 && col == m.activeCol) {
        m.activeText = text;
        m.activeValue.reset();
        return;
    }
    const int r = m.activeRow >= 0 ? m.activeRow : CurrentRow();
    if (r < 0) return;
    if (auto v = m.convert(col, text)) SetColumnValue(col, *v);
}

void DataGrid::SetColumnValue(int col, const QVariant& value) {
    auto& m = *model_;
    if (m.activeRow >= 0 && col == m.activeCol) {
        m.activeValue = value;
        return;
    }
    const int r = m.activeRow >= 0 ? m.activeRow : CurrentRow();
    if (r < 0 || col < 0 || col >= ColumnCount()) return;
    m.ensureRow(r);
    auto& row = m.rows[static_cast<size_t>(r)];
    if (row.values[col] == value) return;
    row.values[col] = value;
    row.pending = true;
    emit m.dataChanged(m.index(r, col), m.index(r, col));
}

void DataGrid::SetCurrentCell(int row, int col) {
    if (!model_->db) return;
    setCurrentIndex(model_->index(std::clamp(row, 0, RowCount()), std::clamp(col, 0, ColumnCount() - 1)));
}

bool DataGrid::EnterText(int row, int col, const QString& text) {
    SetCurrentCell(row, col);
    bool cancel = false;
    if (BeforeColEdit) BeforeColEdit(col, cancel);
    if (cancel) return false;
    emit CellTyped();
    return model_->setData(model_->index(row, col), text, Qt::EditRole);
}

bool DataGrid::CommitEdit() {
    bool ok = true;
    if (editor_) {
        QWidget* e = editor_;
        // A refused entry standing in the cell was told: a command stops on it without a
        // second word, a save tells it again.
        if (refusedCell_.StandsIn(e) && refusedCell_.KeptOnLeaving()) return false;
        commitData(e);
        closeEditor(e, QAbstractItemDelegate::NoHint);
        if (refusedCell_.StandsIn(e)) return false; // refused: the editor keeps it as typed
        editor_.clear();
    }
    const int r = CurrentRow();
    if (r >= 0) ok = model_->write(r);
    for (int i = 0; i < RowCount(); ++i) ok = model_->write(i) && ok;
    return ok;
}

void DataGrid::SetColumnWidthTwips(int col, int twips) { setColumnWidth(col, twips / 15); }
void DataGrid::SetColumnFormat(int col, const QString& format) {
    if (col >= 0 && col < ColumnCount()) model_->formats[static_cast<size_t>(col)] = format;
    viewport()->update();
}
void DataGrid::SetColumnCaption(int col, const QString& caption) {
    if (col >= 0 && col < ColumnCount()) model_->captions[static_cast<size_t>(col)] = caption;
    emit model_->headerDataChanged(Qt::Horizontal, col, col);
}
void DataGrid::SetColumnLeft(int col, bool left) {
    if (col >= 0 && col < ColumnCount()) model_->left[static_cast<size_t>(col)] = left;
    viewport()->update();
}
void DataGrid::SetColumnHiddenState(int col, bool hidden) { setColumnHidden(col, hidden); }

void DataGrid::focusInEvent(QFocusEvent* e) {
    QTableView::focusInEvent(e);
    if (GotFocus && e->reason() != Qt::PopupFocusReason) GotFocus();
}

void DataGrid::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
        const int r = CurrentRow();
        if (r >= 0 && r < RowCount()) {
            bool cancel = !BeforeDelete;
            if (BeforeDelete) BeforeDelete(r, cancel);
            if (!cancel) model_->remove(r);
            return;
        }
    }
    QTableView::keyPressEvent(e);
}

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (trigger != QAbstractItemView::NoEditTriggers && state() != QAbstractItemView::EditingState && index.isValid() &&
        BeforeColEdit) {
        bool cancel = false;
        BeforeColEdit(index.column(), cancel);
        if (cancel) return false;
    }
    return QTableView::edit(index, trigger, event);
}

bool DataGrid::HoldsRefusedCell() const { return editor_ && refusedCell_.StandsIn(editor_); }

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (cellRefused_ && editor && editor == editor_) {
        // The refused entry is the cell's own state: the editor stays open with it as typed,
        // shown as refused, the keyboard in it, until it is corrected or Esc gives back the
        // cell's value (the editor closed, the value unchanged).
        cellRefused_ = false;
        QPointer<QWidget> e = editor;
        const auto* line = qobject_cast<const QLineEdit*>(editor);
        refusedCell_.Stand(editor, line ? line->text() : QString(), [this, e] {
            if (!e) return;
            QTableView::closeEditor(e, QAbstractItemDelegate::RevertModelCache);
            if (editor_ == e) editor_.clear();
            setFocus(Qt::OtherFocusReason);
        });
        if (editor->isVisible()) editor->setFocus(Qt::OtherFocusReason);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (keepingCell_) return;
    if (HoldsRefusedCell() && previous.isValid() && current != previous) {
        // The cursor stays on the cell whose refused entry stands (a click or an arrow
        // elsewhere would close its editor): it moves once the entry is corrected or given
        // back.
        keepingCell_ = true;
        selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
        keepingCell_ = false;
        if (editor_) editor_->setFocus(Qt::OtherFocusReason);
        return;
    }
    QTableView::currentChanged(current, previous);
    if (previous.isValid() && previous.row() != current.row()) model_->write(previous.row());
    if (RowColChange) RowColChange(previous.row(), previous.column());
}

} // namespace ui
