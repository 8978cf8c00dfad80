#pragma once
// The lists that the itemisation grid edits: one row per kind of list, keyed by the
// calling screen's tag and, for the three screens with several lists, the list index.
// Each row names the working database and table, the client key column, the asset or
// property number column that selects the rows of one asset, and, per grid column, its
// field, layout, prompt line and the check that a typed value must pass. The grid, the
// column checks and the totals all read this one table.

#include "data/ClientKind.h"

#include <QString>
#include <initializer_list>
#include <span>
#include <vector>

namespace itemise {

// The check of one grid column.
enum class RuleKind {
    None,      // anything typed stands
    Text,      // at most `length` characters
    Amount,    // within [low, high]; rounded to whole rand halves to even unless !rounded
    YesNo,     // "y", "n", "Y", "N" only; stored as 1 or 0
    Code,      // a revenue-service source code of `length` digits, from `codes` when given
    FixedCode, // always `defaultCode`
};

struct Rule {
    RuleKind kind = RuleKind::None;
    int length = 0;
    double low = 0, high = 0;
    bool rounded = true;
    const char* message = nullptr; // shown when refused; none for flags and codes
    const char* defaultCode = nullptr;
    std::vector<int> codes; // empty: any number of the right length
};

struct Column {
    const char* field;            // the working table's field
    int width = 0;                // twips; 0 keeps the grid's default
    const char* format = nullptr; // "## ### ###", "Yes/No", "Short Date", ...
    bool left = false;
    const char* caption = nullptr; // header; none shows the field name
    const char* prompt = nullptr;  // the line under the grid for this column
    Rule rule;
    bool hidden = false;
};

struct List {
    const char* tag;     // ItemiseCaller
    int index;           // the list index; -1 for the single-list tags
    const char* caption; // the grid window's caption
    data::Kind client;   // whose working lists hold it
    const char* table;                  // the working table
    const char* numberColumn = nullptr; // "CGTAsset Number" / "Property Number" filter
    std::vector<Column> columns;        // from column 1 on; column 0 is the client key
};

// Every list, in the order of the hand-over tables.
std::span<const List> Lists();

// The list of a tag and index; nullptr for a tag not listed or an index without a list.
// The tag is compared exactly, with case. The single-list tags ignore the index.
const List* Find(const QString& tag, int index);

// The list the hand-over fields of the client data name (ItemiseCaller and the index of
// its screen).
const List* Current();

// "DCLNO", "TDCLNO" or "CDCLNO".
const char* KeyColumn(data::Kind client);
// The key the open client's working rows carry (data::ClientFile::listsKey).
double ClientKey(data::Kind client);
// The working database's path from the client data.
QString DatabasePath(data::Kind client);
// The asset or property number handed over for a filtered list (0 for the others).
int HandedNumber(const List& list);

} // namespace itemise
