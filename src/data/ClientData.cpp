#include "data/ClientData.h"

namespace data {

ClientData& CD() {
    static ClientData instance;
    return instance;
}

const ClientFile& ClientFiles::of(Kind kind) const { return OfKind(kind, person_, trust_, company_); }

ClientFile& ClientFiles::slot(Kind kind) { return OfKind(kind, person_, trust_, company_); }

const ClientFile& FileOf(Kind kind) { return CD().files.of(kind); }

} // namespace data
