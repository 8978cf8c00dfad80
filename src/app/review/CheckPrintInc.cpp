#include "app/review/CheckPrintInc.h"

#include "data/ClientData.h"
#include "reports/itemised/itemised_lists.h"

namespace app {

void CheckPrintInc() {
    auto& person = data::CD().person;
    person.AnyItemised = static_cast<int16_t>(itemised::AnyListItemised(person, person.AnyItemised));
}

} // namespace app
