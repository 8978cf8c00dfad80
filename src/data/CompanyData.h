#pragma once
// Values of the open company, under the names the screens and stores use, with the
// defaults of a new file as initialisers.

namespace data {

struct Company {
};

} // namespace data
