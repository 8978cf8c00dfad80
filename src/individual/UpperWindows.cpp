#include "individual/UpperWindows.h"

#include "platform/ui/UpperWindowsSlot.h"

namespace individual {

namespace {
ui::UpperWindowsSlot<UpperWindows>& slot() {
    static ui::UpperWindowsSlot<UpperWindows> windows(
        "individual::SetUpperWindows was not called: the admin manager's capture window of the individual is not set");
    return windows;
}
} // namespace

void SetUpperWindows(UpperWindows* windows) { slot().Set(windows); }
UpperWindows& Upper() { return slot().Get(); }

} // namespace individual
