#pragma once
// The check of a value typed into a column of the itemisation grid, before the grid takes
// it into the row: descriptions too long, amounts out of their column's range, flags other
// than y or n and source codes outside their list are refused; accepted amounts are
// rounded to whole rand (halves to the even rand), flags stored as 1 or 0 and codes
// written as plain numbers.

#include "individual/itemise_lists.h"

#include <QString>
#include <QVariant>

namespace itemise {

struct CellCheck {
    bool cancel = false;  // the row keeps its stored value
    QString message;      // a sentence to show (empty: nothing shown)
    bool setText = false; // the cell's text becomes `text`
    QString text;
    bool setValue = false; // the cell's value becomes `value` (flags: 1 or 0)
    QVariant value;
};

// One rule on the text the user left in the cell. `oldValue` is what the cell held.
CellCheck CheckRule(const Rule& rule, const QString& text, const QVariant& oldValue);

// The rule of column `column` (0 = the client key) of the list of `tag` and `index`; a
// tag, list or column without a rule lets the edit stand.
CellCheck CheckColumn(const QString& tag, int index, int column, const QString& text, const QVariant& oldValue);

// Reads a text as a number the way the grid does (blanks between digit groups allowed);
// false when it is no number.
bool ReadNumber(const QString& text, double& out);

} // namespace itemise
