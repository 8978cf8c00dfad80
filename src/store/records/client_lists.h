#pragma once
// The windows' lists of the clients of a master (Browse, Delete, Retrieve), on either kind
// of master (store/master.h): the rows are read in the order written and sorted here, so a
// server folder and a practice server give the same lines in the same order.
//
// The order is the file engine's NOCASE order, the one the lists have always had: A-Z
// folded to a-z and nothing else, a missing name first, one name in the order saved.

#include "store/records/person_open.h"

#include <QString>
#include <optional>
#include <vector>

namespace store {

// <0, 0 or >0 as `a` sorts before, with or after `b` in the NOCASE order.
int CompareNoCase(const QString& a, const QString& b);

// The places of `names` in the NOCASE order (`missing[i]`: line i has no name at all,
// sorted first); one name keeps the order of the lines.
std::vector<size_t> NoCaseOrder(const std::vector<const QString*>& names, const std::vector<bool>& missing);

// Retrieve's search: every person in the NOCASE order of the surname without the blanks
// around it, and the first whose surname so read is at or after `from` without its blanks
// (none: no match). A surname saved with blanks in front is found by the text it holds.
struct SurnameSearch {
    std::vector<FileListLine> lines;
    std::optional<size_t> found;
};
SurnameSearch SearchSurnames(const QString& masterPath, const QString& from);

// A line of the person Delete list: the person and the tax reference of the person's
// continuation row (Kelv2026Cont; `hasCont` false without one).
struct PersonDeleteListLine {
    FileListLine person;
    bool hasCont = false;
    QString taxRef[4];
};
// Every person in surname order with the reference parts; raises db::Error when the
// master cannot be read.
std::vector<PersonDeleteListLine> ReadPersonDeleteList(const QString& masterPath);

} // namespace store
