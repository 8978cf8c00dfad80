#include "platform/ui/HelpHook.h"

#include <stdexcept>

namespace ui {

namespace {
std::function<void(const QString&)>& Opener() {
    static std::function<void(const QString&)> f;
    return f;
}
} // namespace

void SetHelpOpener(std::function<void(const QString& topic)> opener) { Opener() = std::move(opener); }
bool HelpInstalled() { return static_cast<bool>(Opener()); }
void OpenHelp(const QString& topic) {
    if (!Opener()) throw std::logic_error("ui::SetHelpOpener was not called: no help window to open");
    Opener()(topic);
}

} // namespace ui
