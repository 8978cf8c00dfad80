// The person's names over the shared save as new (store::SaveAsNew, file_commands.cpp, over
// RunSaveNew in client_store.cpp, which holds its steps for every kind): the next file
// number of the person master (AllocateFileNumber) and the first save of a person never
// stored (SAVESUB). Save As is SaveAsNew's SaveNewMode::SaveAs, named by its caller.

#include "store/records/file_state.h"
#include "store/records/person_store.h"

#include "data/ClientData.h"
#include "data/schema/schema_tables.h"
#include "data/worktables/WorkTables.h"
#include "platform/db/db.h"
#include "platform/vb/vb.h"
#include "store/records/file_commands.h"
#include "store/sysadmin.h"
#include "store/window_side.h"

#include <QDate>

#include <algorithm>

namespace store {

double AllocateFileNumber(const QString& masterPath) { return AllocateClientNumber(PersonDescriptor(), masterPath); }

SaveOutcome SAVESUB() { return SaveAsNew(data::Kind::Person, SaveNewMode::NewClient); }

} // namespace store
