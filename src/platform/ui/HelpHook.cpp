#include "platform/ui/HelpHook.h"

namespace ui {

namespace {
std::function<void()>& Opener() {
    static std::function<void()> f;
    return f;
}
} // namespace

void SetHelpOpener(std::function<void()> opener) { Opener() = std::move(opener); }
bool HelpInstalled() { return static_cast<bool>(Opener()); }
void OpenHelp() {
    if (Opener()) Opener()();
}

} // namespace ui
