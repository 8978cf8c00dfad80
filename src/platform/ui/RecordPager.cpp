#include "platform/ui/RecordPager.h"

#include "platform/ui/FocusedEntry.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace ui {

RecordPager::RecordPager(QWidget* window, std::function<bool(const QWidget*)> ofRecord)
    : window_(window), ofRecord_(std::move(ofRecord)) {}

bool RecordPager::OfRecord(const QWidget* field) const {
    if (!field || !window_ || !window_->isAncestorOf(field)) return false;
    return !ofRecord_ || ofRecord_(field);
}

bool RecordPager::standing() const {
    const std::vector<QWidget*> refused = RefusedEntryFields();
    return std::any_of(refused.begin(), refused.end(), [this](const QWidget* f) { return OfRecord(f); });
}

// Typing left in one of the record's fields for a while (the menu bar, another window):
// an entry of the record shown that is not yet the record's.
bool RecordPager::waiting() const {
    const QList<QWidget*> fields = window_->findChildren<QWidget*>();
    return std::any_of(fields.begin(), fields.end(),
                       [this](const QWidget* f) { return HoldsUntakenEntry(f) && OfRecord(f); });
}

bool RecordPager::Leaves(const std::function<void()>& change) {
    if (!window_ || changing_) return true;
    if (telling_) return false; // the change asked for first waits already
    if (!standing()) {
        // The field the focus is still in (a command reached without leaving it) is left as
        // Tab leaves it: its own check judges the entry there and then.
        if (OfRecord(QApplication::focusWidget()) && !TakeFocusedEntry(Taking::Command)) return false;
        if (!standing() && !waiting()) return true;
    }
    telling_ = true;
    QTimer::singleShot(0, window_, [this, change] {
        telling_ = false;
        if (!window_->isVisible()) return;
        // Taken as a save takes it: a refused entry is told again with its window in front
        // and the focus in the field, and the record shown stays.
        if (!TakeEntriesForSave([this](const QWidget* w) { return OfRecord(w); }) || !change) return;
        // The entry taken, the focus is back in its field: the change runs from here.
        changing_ = true;
        change();
        changing_ = false;
    });
    return false;
}

void RecordPager::FocusFirstField(QWidget* first) {
    if (!first) return;
    first->setEnabled(true);
    // The pages and frames over it are the record's own: enabled with it.
    for (QWidget* w = first->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (!w->isEnabled()) w->setEnabled(true);
    first->setFocus(Qt::OtherFocusReason);
}

bool RecordPager::HoldsRefusedEntryIn(const QWidget* window) {
    const std::vector<QWidget*> refused = RefusedEntryFields();
    return window &&
           std::any_of(refused.begin(), refused.end(), [window](const QWidget* f) { return window->isAncestorOf(f); });
}

int RecordPager::NeighbourOf(int deleted, int left) {
    if (left <= 0) return 0;
    return std::clamp(deleted - 1, 1, left);
}

} // namespace ui
