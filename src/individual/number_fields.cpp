#include "individual/number_fields.h"

#include "individual/identity_numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DigitBoxes.h"
#include "platform/ui/FieldCheck.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"

#include <QApplication>
#include <algorithm>
#include <memory>

namespace individual {

void CheckIdentityNumberField(ui::TextBox* box, std::function<double()> knownBirth) {
    ui::CheckOnLeaving(
        box,
        [knownBirth](const QString& text) {
            const double known = knownBirth ? knownBirth() : vb::NoDate;
            const IdentityNumberReading r = ReadIdentityNumber(text, known);
            if (r.fault != IdentityNumberReading::None) return r.message;
            return IdentityBirthDisagreement(text, r.birth, known, 0, -1);
        },
        QString::fromLatin1(kIdentityNumberTitle));
}

void CheckTaxReferenceField(ui::TextBox* box, const QString& where, std::function<void(const QString&)> keep,
                            std::function<QString()> kept) {
    QObject::connect(box, &ui::TextBox::Change, box, [box, keep] {
        if (TaxReferenceFault(box->Text(), QString()).isEmpty()) keep(box->Text());
    });
    std::function<void()> again;
    if (kept) again = [box, kept] { box->setText(kept()); };
    ui::CheckOnLeaving(
        box, [where](const QString& text) { return TaxReferenceFault(text, where); },
        QString::fromLatin1(kTaxReferenceTitle), again);
}

int TaxReferenceBoxToCorrect(const QStringList& typed, const std::vector<int>& lengths) {
    for (qsizetype i = 0; i < typed.size(); ++i)
        if (std::any_of(typed[i].cbegin(), typed[i].cend(), [](QChar c) { return c < u'0' || c > u'9'; }))
            return static_cast<int>(i);
    for (qsizetype i = 0; i < typed.size() && i < static_cast<qsizetype>(lengths.size()); ++i)
        if (typed[i].size() < lengths[static_cast<size_t>(i)]) return static_cast<int>(i);
    return 0;
}

void CheckTaxReferenceBoxes(const std::vector<ui::TextBox*>& boxes, const QString& where,
                            std::function<void(const QString&)> keep, std::function<QString()> kept) {
    struct Entry {
        bool typed = false;               // a box typed into since the reference was last taken or shown
        ui::TextBox* typedIn = nullptr;   // the box typed into last
        ui::RefusedEntry refusal;         // the reference last told, while it stands (in the box to correct)
        QString groups;                   // the boxes' texts as told, joined by '/'
    };
    auto entry = std::make_shared<Entry>();
    auto written = [boxes] {
        QStringList typed;
        for (ui::TextBox* b : boxes) typed << b->Text();
        return typed;
    };
    for (ui::TextBox* box : boxes) {
        // Only the user's typing (and pasting) marks the boxes: a reference shown in them by
        // the window is no entry, and merely tabbing through them judges nothing.
        QObject::connect(box, &QLineEdit::textEdited, box, [entry, box] {
            entry->typed = true;
            entry->typedIn = box;
        });
        // Changed from what was told, the refused reference ends: what is typed next is a new
        // entry, judged afresh when the boxes are left (the same wrong number typed again is
        // told again and stands again).
        QObject::connect(box, &ui::TextBox::Change, box, [written, entry] {
            if (entry->refusal.Stands() && written().join(u'/') != entry->groups) entry->refusal.End();
        });
        QObject::connect(box, &ui::TextBox::LostFocus, box, [boxes, where, keep, kept, entry, written] {
            if (ui::FieldMessageShowing()) return;
            QWidget* next = QApplication::focusWidget();
            if (std::find(boxes.begin(), boxes.end(), next) != boxes.end()) return;
            const QStringList typed = written();
            const QString text = typed.join(u'/');
            // The told reference stands as typed, whatever leaves the boxes, until it is
            // corrected or given back with Esc; a save tells it again (below).
            if (entry->refusal.KeptOnLeaving() && text == entry->groups) return;
            entry->refusal.End();
            if (!entry->typed) return;
            const QString why = TaxReferenceFault(text, where);
            // Left because their window is being hidden (its unload): a whole reference is
            // taken; a refused one is not told inside the window's hiding, where nothing is
            // left to correct it in (a command closing the window took the entry before).
            // Left because the user chose another page of the window, the boxes are judged
            // as on any leave: a refused reference is told and stands on its page.
            if (!ui::FieldsWindowShown(boxes.front())) {
                if (why.isEmpty()) keep(TaxReferenceDigits(text));
                entry->typed = false;
                return;
            }
            if (why.isEmpty()) {
                // Ten digits, or none: the reference, taken whole as the boxes are left.
                entry->typed = false;
                keep(TaxReferenceDigits(text));
                return;
            }
            std::vector<int> lengths;
            for (ui::TextBox* b : boxes) lengths.push_back(b->MaxLength());
            // The box to correct: the first with a character that is no digit, else the first
            // not full. What was typed is the text of the box typed into, which need not be
            // the box to correct.
            ui::TextBox* again = boxes[static_cast<size_t>(TaxReferenceBoxToCorrect(typed, lengths))];
            entry->groups = text;
            const QString typedText = (entry->typedIn ? entry->typedIn : again)->Text();
            Entry* told = entry.get(); // the give-back lives in the entry it gives back
            entry->refusal.Stand(again, typedText, [boxes, kept, told] {
                // Esc: the boxes show the number the client holds again.
                told->typed = false;
                const QString number = kept ? kept() : QString();
                QStringList groups = ui::SplitIntoGroups(number, {4, 3, 2, 1});
                if (number.isEmpty()) groups = QStringList{QString(), QString(), QString(), QString()};
                if (groups.size() == static_cast<qsizetype>(boxes.size()))
                    for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(groups[static_cast<qsizetype>(i)]);
            });
            entry->refusal.Tell(
                [&] { ui::MsgBox(why, ui::vbExclamation | ui::vbOKOnly, QString::fromLatin1(kTaxReferenceTitle)); });
            if (again->isVisible() && again->isEnabled()) again->SetFocus();
        });
    }
}

} // namespace individual
