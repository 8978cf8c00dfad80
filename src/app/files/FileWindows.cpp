#include "app/files/FileWindows.h"
#include "app/files/ClientSession.h"

#include "app/files/ClientFileCommands.h"
#include "app/main/MDIForm1.h"
#include "app/files/PersonFileCommands.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Timer.h"
#include "store/records/person_open.h"

#include <QAction>
#include <QPointer>
#include <QApplication>

#include <algorithm>
#include <map>

namespace app {

const std::vector<QString>& FileCommandsShut::Menus() {
    static const std::vector<QString> m{"FileMnu", "mnuTrust", "mnuCompanyTax"};
    return m;
}

const std::vector<int>& FileCommandsShut::ToolbarPositions() {
    static const std::vector<int> p{1, 2, 3, 19, 20, 21, 23, 24, 25};
    return p;
}

FileCommandsShut::FileCommandsShut() : FileCommandsShut(Menus(), ToolbarPositions()) {}

namespace {

// The one owner of the shuts: per action, how many shuts hold it and its state before the
// first of them.
struct ShutCount {
    QPointer<QAction> action; // null once the main window and its actions are gone
    int holders = 0;
    bool enabledBefore = false;
};
std::map<const QAction*, ShutCount>& ShutCounts() {
    static std::map<const QAction*, ShutCount> counts;
    return counts;
}

} // namespace

FileCommandsShut::FileCommandsShut(const std::vector<QString>& menus, const std::vector<int>& toolbarPositions) {
    MDIForm1* main = MDIForm1::Instance();
    if (!main) return;
    const MDIForm1::MenuBarChanges together; // the menus shut at once, not one by one
    auto shut = [this](QAction* a) {
        if (!a || std::find(held_.begin(), held_.end(), a) != held_.end()) return;
        ShutCount& c = ShutCounts()[a];
        if (c.holders++ == 0) {
            c.action = a;
            c.enabledBefore = a->isEnabled();
        }
        held_.push_back(a);
        a->setEnabled(false);
    };
    for (const QString& m : menus) shut(main->Item(m));
    for (int pos : toolbarPositions) shut(main->ToolbarButton(pos));
}

FileCommandsShut::~FileCommandsShut() {
    const MDIForm1::MenuBarChanges together; // the menus given back at once
    auto& counts = ShutCounts();
    for (QAction* a : held_) {
        auto it = counts.find(a);
        if (it == counts.end() || --it->second.holders > 0) continue;
        // The last shut of this action: the state it had before the first comes back.
        if (it->second.action && MDIForm1::Instance()) it->second.action->setEnabled(it->second.enabledBefore);
        counts.erase(it);
    }
}

bool Countdown::tick(ui::Timer& timer, ui::Label& seconds, ui::Label& notice, ui::Form& window) {
    TimeLeftMs -= timer.Interval();
    seconds.setCaption(QString::number(TimeLeftMs / 1000));
    if (TimeLeftMs > 0) return false;
    notice.setCaption("Times Up");
    timer.setEnabled(false);
    ui::Beep();
    window.Unload();
    return true;
}

void OpenWithCountdownPaused(ui::Timer& timer, const std::function<bool()>& open) {
    timer.setEnabled(false);
    if (!open()) timer.setEnabled(true);
}

bool EnterPressesTheFocusedButton(int& keyCode) {
    if (keyCode != ui::vbKeyReturn) return false;
    keyCode = 0;
    if (auto* focused = qobject_cast<ui::CommandButton*>(QApplication::focusWidget())) {
        focused->DoClick();
        return false;
    }
    return true;
}

void ShowOpenNetworkMessage() {
    ui::MsgBox("It appears that there is a problem with the Network!\r\nRe-establish the network link and try again?",
               ui::vbOKOnly | ui::vbExclamation, "Network Error!");
}

bool OpenChosenPerson(double key, ui::Form& window) {
    return ClientSession::Of(data::Kind::Person).openChosen(key, window, kRetrieveQuestion, "BROWSE ?");
}

} // namespace app
