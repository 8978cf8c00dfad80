#pragma once
// The refused entries standing in a kind of client's windows (app::ClientWindows), asked
// by every save of the kind and let go by every leave of it without saving. A refused entry
// is its field's own state (ui::RefusedEntry): the save asks every field, whatever has
// the focus and whichever window is active; another kind's entries are not its concern.

#include "data/ClientData.h"

#include <QString>

namespace app {

// Before a save of `kind`'s client: the entry being typed is taken, and a refused entry
// standing in any of the kind's fields brings its window to the front with the focus in it
// and its message told again. True when the save may go on.
bool TakeEntriesForSave(data::Kind kind);

// The kind's client left without saving (as the user answered): its refused entries go.
void DropRefusedEntries(data::Kind kind);

// The refused entries standing in every kind's windows, one line each naming the window and
// the text told of its field's entry; empty when none stands.
QString RefusedEntriesList();

} // namespace app
