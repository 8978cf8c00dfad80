#include "platform/ui/FieldCheck.h"

#include "platform/ui/Controls.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Modal.h"

#include <memory>

namespace ui {

namespace {
bool showing = false;
} // namespace

bool FieldMessageShowing() { return showing; }

void CheckOnLeaving(TextBox* box, std::function<QString(const QString&)> fault, const QString& title,
                    std::function<void()> again) {
    auto refusal = std::make_shared<RefusedEntry>(); // the text last told, while it stands
    QObject::connect(box, &TextBox::Change, box, [box, refusal] {
        if (refusal->Stands() && box->text() != refusal->Text()) refusal->End();
    });
    QObject::connect(box, &TextBox::LostFocus, box, [box, fault, title, again, refusal] {
        if (showing) return;
        const QString text = box->text();
        // The told entry stands as typed, whatever leaves it, until it is corrected or given
        // back with Esc; a save tells it again.
        if (refusal->KeptOnLeaving(text)) return;
        const QString why = fault(text);
        if (why.isEmpty()) {
            refusal->End(); // asked again by a save, a text its check now takes
            return;
        }
        refusal->Stand(box, text, [box, again] {
            // Esc: the text the client holds, shown again.
            box->setText(box->HeldText());
            if (again) again();
        });
        refusal->Tell([&] {
            showing = true;
            MsgBox(why, vbExclamation | vbOKOnly, title);
            showing = false;
        });
        if (box->isVisible() && box->isEnabled()) box->SetFocus();
    });
}

} // namespace ui
