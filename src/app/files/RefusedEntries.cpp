#include "app/files/RefusedEntries.h"

#include "app/files/ClientSession.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Form.h"

#include <QWidget>

namespace app {

namespace {
auto ofKind(data::Kind kind) {
    return [kind](const QWidget* w) { return ClientOfWindow(w) == kind; };
}
} // namespace

bool TakeEntriesForSave(data::Kind kind) { return ui::TakeEntriesForSave(ofKind(kind)); }

void DropRefusedEntries(data::Kind kind) { ui::DropRefusedEntries(ofKind(kind)); }

QString RefusedEntriesList() {
    QString list;
    for (QWidget* field : ui::RefusedEntryFields()) {
        if (!ClientOfWindow(field)) continue;
        QString window;
        for (QWidget* w = field; w && window.isEmpty(); w = w->parentWidget())
            if (qobject_cast<ui::Form*>(w)) window = w->windowTitle().trimmed();
        // What was typed and told, as the field that refused it holds it (the four boxes of a
        // tax reference stand in the box to correct, which need not be the one typed in).
        list += QStringLiteral("    %1: \"%2\" typed in a field, not taken (refused)\r\n")
                    .arg(window, ui::RefusedEntryText(field).left(40));
    }
    return list;
}

} // namespace app
