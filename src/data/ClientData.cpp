#include "data/ClientData.h"

namespace data {

ClientData& CD() {
    static ClientData instance;
    return instance;
}

} // namespace data
