#include "individual/UpperWindows.h"

#include <stdexcept>

namespace individual {

namespace {
UpperWindows*& current() {
    static UpperWindows* windows = nullptr;
    return windows;
}
} // namespace

void SetUpperWindows(UpperWindows* windows) { current() = windows; }

UpperWindows& Upper() {
    if (!current())
        throw std::logic_error("individual::SetUpperWindows was not called: the admin manager's capture window "
                               "of the individual is not set");
    return *current();
}

bool UpperWindowsSet() { return current() != nullptr; }

} // namespace individual
