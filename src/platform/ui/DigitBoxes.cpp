#include "platform/ui/DigitBoxes.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"

#include <QObject>
#include <algorithm>
#include <memory>
#include <numeric>

namespace ui {

namespace {

bool isSeparator(QChar c) { return c == u'/' || c == u'-' || c == u'.' || c.isSpace(); }

QString withoutSeparators(const QString& text) {
    QString s = text;
    s.removeIf(isSeparator);
    return s;
}

struct Link {
    std::vector<TextBox*> boxes;
    std::vector<int> lengths;
    bool spreading = false;

    void edited(size_t i) {
        if (spreading) return;
        TextBox* box = boxes[i];
        const QString text = box->text();
        if (text.size() <= lengths[i]) return;
        spreading = true;
        // The whole number typed or pasted into one box: each group into its own box.
        const QStringList whole = SplitIntoGroups(text, lengths);
        if (!whole.isEmpty()) {
            for (size_t k = 0; k < boxes.size(); ++k) boxes[k]->setText(whole[static_cast<qsizetype>(k)]);
            TextBox* last = boxes.back();
            last->setFocus(Qt::OtherFocusReason);
            last->setCursorPosition(static_cast<int>(last->text().size()));
            spreading = false;
            return;
        }
        // Typing on past a full box: the box keeps its group, the rest moves on into the
        // next box and so on; the cursor goes with it. Typed at the end of the box, it
        // takes the place of what the next box held, as a number typed over a filled
        // reference replaces it; typed inside the box, it goes before what the next box
        // holds, so that a digit put in is not lost.
        int cursor = box->cursorPosition();
        const bool atEnd = cursor >= text.size();
        QString carry = withoutSeparators(text.mid(lengths[i]));
        box->setText(text.left(lengths[i]));
        size_t at = i;
        if (carry.isEmpty() && at + 1 < boxes.size()) {
            // A separator typed after a full group: on to the next box, whose group is
            // then typed over.
            TextBox* next = boxes[at + 1];
            next->setFocus(Qt::OtherFocusReason);
            next->setSelection(0, static_cast<int>(next->text().size()));
            spreading = false;
            return;
        }
        while (!carry.isEmpty() && at + 1 < boxes.size()) {
            cursor -= lengths[at];
            ++at;
            const QString next = atEnd ? carry : carry + boxes[at]->text();
            carry = next.mid(lengths[at]);
            boxes[at]->setText(next.left(lengths[at]));
        }
        if (at != i) {
            boxes[at]->setFocus(Qt::OtherFocusReason);
            boxes[at]->setCursorPosition(std::clamp(cursor, 0, static_cast<int>(boxes[at]->text().size())));
        }
        spreading = false;
        if (!carry.isEmpty()) {
            QStringList groups;
            for (TextBox* b : boxes) groups << b->text();
            MsgBox(DigitBoxesFullMessage(carry, groups), vbExclamation | vbOKOnly,
                   QStringLiteral("Tax Reference Number"));
        }
    }
};

} // namespace

QStringList SplitIntoGroups(const QString& text, const std::vector<int>& lengths) {
    const QString s = withoutSeparators(text);
    const int total = std::accumulate(lengths.begin(), lengths.end(), 0);
    if (s.size() != total) return {};
    QStringList groups;
    int at = 0;
    for (int n : lengths) {
        groups << s.mid(at, n);
        at += n;
    }
    return groups;
}

QString DigitBoxesFullMessage(const QString& leftOver, const QStringList& groups) {
    return QStringLiteral("The boxes are full (%1): \"%2\" was not kept. Correct the number in the boxes.")
        .arg(groups.join(u'/'), leftOver);
}

void LinkDigitBoxes(const std::vector<TextBox*>& boxes) {
    if (boxes.empty()) return;
    auto link = std::make_shared<Link>();
    link->boxes = boxes;
    for (TextBox* b : boxes) {
        link->lengths.push_back(b->MaxLength());
        b->setPassesOverflow(true); // each box takes all that is typed; the link spreads it
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        QObject::connect(boxes[i], &QLineEdit::textEdited, boxes[i], [link, i] { link->edited(i); });
}

} // namespace ui
