// The four boxes of the tax reference number (4, 3, 2 and 1 digits): a number typed or
// pasted into any box as it is written is spread over them; typing on past a full box
// moves on; nothing is cut off silently.
#include "platform/ui/DigitBoxes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "ui_keys.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace ui;
using namespace ui_test;

namespace {

struct RefBoxes {
    Form form;
    std::vector<TextBox*> boxes;
    RefBoxes() {
        for (int n : {4, 3, 2, 1}) {
            auto* b = new TextBox(&form);
            b->setMaxLength(n);
            boxes.push_back(b);
        }
        LinkDigitBoxes(boxes);
    }
    QStringList texts() const {
        QStringList t;
        for (TextBox* b : boxes) t << b->text();
        return t;
    }
};

} // namespace

TEST(DigitBoxes, TheNumberIsTakenInAnyBoxAsItIsWritten) {
    enum How { Typed, Pasted };
    struct {
        int box;
        How how;
        const char* entry;
        QStringList shown;
        int focusedBox; // the box the cursor ends in
        bool told;
    } cases[] = {
        {0, Typed, "0123456789", {"0123", "456", "78", "9"}, 3, false},
        {0, Pasted, "0123456789", {"0123", "456", "78", "9"}, 3, false},
        {2, Pasted, "0123456789", {"0123", "456", "78", "9"}, 3, false},
        {1, Pasted, "0123/456/78/9", {"0123", "456", "78", "9"}, 3, false},
        {3, Pasted, "0123 456 789", {"0123", "456", "78", "9"}, 3, false},
        {0, Typed, "0123/456/78/9", {"0123", "456", "78", "9"}, 3, false},
        {0, Typed, "01234", {"0123", "4", "", ""}, 1, false}, // typing on past a full box moves on
        {0, Typed, "0123/", {"0123", "", "", ""}, 1, false},  // so does the separator after a full group
        {0, Typed, "012", {"012", "", "", ""}, 0, false},
        {2, Typed, "7890", {"", "", "78", "9"}, 3, true}, // what the last box cannot hold is told
    };
    for (const auto& k : cases) {
        script::Scope scripted;
        RefBoxes r;
        ASSERT_TRUE(Focus(r.boxes[static_cast<size_t>(k.box)]));
        if (k.how == Typed) {
            Type(QString::fromLatin1(k.entry));
        } else {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(k.entry));
            Key(Qt::Key_V, QString(), Qt::ControlModifier);
        }
        EXPECT_EQ(r.texts(), k.shown) << k.entry;
        EXPECT_EQ(QApplication::focusWidget(), r.boxes[static_cast<size_t>(k.focusedBox)]) << k.entry;
        EXPECT_EQ(script::MessageTexts().size(), k.told ? 1 : 0) << k.entry;
        if (k.told && !script::MessageTexts().isEmpty()) {
            EXPECT_TRUE(script::MessageTexts()[0].contains("\"0\" was not kept")) << k.entry;
        }
        EXPECT_EQ(r.boxes[0]->MaxLength(), 4); // the group's length stays the box's own
    }
}

TEST(DigitBoxes, TheGroupsOfANumber) {
    const std::vector<int> ref{4, 3, 2, 1};
    EXPECT_EQ(SplitIntoGroups("0123456789", ref), (QStringList{"0123", "456", "78", "9"}));
    EXPECT_EQ(SplitIntoGroups(" 0123/456/78/9 ", ref), (QStringList{"0123", "456", "78", "9"}));
    EXPECT_TRUE(SplitIntoGroups("012345678", ref).isEmpty());
    EXPECT_TRUE(SplitIntoGroups("", ref).isEmpty());
}
