#pragma once
// The form generator's fourteen standard documents: the name the list shows, the table
// of FormGen.mdb that holds its lines, and the lines of our own wording that a new
// FormGen.mdb is filled with (blanks for the parties and particulars).

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Database;
}

namespace schema {

struct FormGenDocument {
    QString name;  // "Acknowledgment Of Debt"
    QString table; // "AckowledgementOfDebt"
    QStringList lines;
};

// In the order of the list.
const std::vector<FormGenDocument>& FormGenDocuments();

// Writes each document's lines, numbered from 1, into its table when the table is empty;
// a table that holds lines (the practice may have edited them) is left alone.
void FillFormGenDocuments(db::Database& database);

} // namespace schema
