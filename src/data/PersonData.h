#pragma once
// Values of the open person, under the names the screens and stores use, with the
// defaults of a new file as initialisers.

namespace data {

struct Person {
};

} // namespace data
