#pragma once
// The data a report is rendered from: a copy of the print tables taken when the report
// runs, so what a preview shows never changes when a later printout rewrites a table.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <vector>

namespace report {

struct Table {
    QString name;
    bool heading = false;           // one row that the template reads as fields
    QStringList columns;            // in stored order ("In Use" left out)
    std::vector<QVariantList> rows; // values in the order of `columns`
};

struct ReportData {
    std::vector<Table> tables;
    std::array<QString, 4> header; // HEADERV0..3 of HeadFoot
    std::array<QString, 4> footer; // footv0..3 of HeadFoot

    const Table* find(const QString& name) const; // without regard to case
    Table* find(const QString& name);
};

// The name under which a column or table is reached from a template tag: every
// character other than a letter, a digit or '_' becomes '_' ("Intermediary Initials"
// is {{Intermediary_Initials}}, "SITE (4101)" is {{SITE__4101_}}); a name that starts
// with a digit gets a leading '_' ("4022PhysDisExp" is {{_4022PhysDisExp}}).
QString TagName(const QString& name);

} // namespace report
