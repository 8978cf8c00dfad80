#pragma once
// The one question before a delete removes what the user typed (a record of a window, a
// line of a grid): it names what goes, and one click or one key never throws typed figures
// away. "Delete <what> <name> (<kind> n of m)?" under "DELETE !", Yes and No; No and Esc
// (the box answers No) keep everything.

#include <QString>

namespace ui {

// The text asked; a blank name leaves only <what>, and a count of 0 leaves out the place.
QString DeleteQuestionText(const QString& what, const QString& name, const QString& kind = QString(), int number = 0,
                           int count = 0);
// Asks it; true on Yes.
bool ConfirmDelete(const QString& what, const QString& name, const QString& kind = QString(), int number = 0,
                   int count = 0);

inline constexpr const char* kDeleteQuestionTitle = "DELETE !";

} // namespace ui
