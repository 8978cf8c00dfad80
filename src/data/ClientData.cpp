#include "data/ClientData.h"

namespace data {

ClientData& CD() {
    static ClientData instance;
    return instance;
}

const ClientFile& ClientFiles::of(Kind kind) const { return const_cast<ClientFiles*>(this)->slot(kind); }

ClientFile& ClientFiles::slot(Kind kind) {
    switch (kind) {
    case Kind::Trust: return trust_;
    case Kind::Company: return company_;
    case Kind::Person: break;
    }
    return person_;
}

const ClientFile& FileOf(Kind kind) { return CD().files.of(kind); }

} // namespace data
