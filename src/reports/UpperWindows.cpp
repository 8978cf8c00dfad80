#include "reports/UpperWindows.h"

#include <stdexcept>

namespace reports {

namespace {
UpperWindows*& current() {
    static UpperWindows* windows = nullptr;
    return windows;
}
} // namespace

void SetUpperWindows(UpperWindows* windows) { current() = windows; }

UpperWindows& Upper() {
    if (!current())
        throw std::logic_error("reports::SetUpperWindows was not called: the intermediary's question of the final "
                               "client report is not set");
    return *current();
}

} // namespace reports
