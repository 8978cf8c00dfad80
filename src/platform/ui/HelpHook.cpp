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
void RequireHelpOpener() {
    if (!Opener()) throw std::logic_error("ui::SetHelpOpener was not called: no help window to open");
}
void OpenHelp(const QString& topic) {
    RequireHelpOpener();
    Opener()(topic);
}

} // namespace ui
