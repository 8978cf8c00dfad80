/*
 * Holds the one window interface in a single slot that SetUpperWindows fills and Upper reads.
 */
#include "reports/UpperWindows.h"

#include "platform/ui/UpperWindowsSlot.h"

namespace reports {

namespace {
ui::UpperWindowsSlot<UpperWindows>& slot() {
    // Built on first use, so even a call during static initialisation finds it constructed.
    static ui::UpperWindowsSlot<UpperWindows> windows(
        "reports::SetUpperWindows was not called: the intermediary's question of the final client report is not set");
    return windows;
}
} // namespace

void SetUpperWindows(UpperWindows* windows) { slot().Set(windows); }
UpperWindows& Upper() { return slot().Get(); }

} // namespace reports
