#pragma once
// Builders of the deductions screen's controls shared by its layout files.

#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"

namespace individual::deduct_parts {

// An amount field 0..max in rand, right-aligned, named.
inline ui::NumberEdit* amount(QWidget* parent, const char* name, int left, int top, int width = 1500,
                              double max = 999999999, const char* mask = "# ##0.00") {
    auto* e = new ui::NumberEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFormat(QString::fromLatin1(mask));
    e->setRange(0, max);
    e->setAlignment(Qt::AlignRight);
    e->Move(left, top, width, 300);
    return e;
}

inline ui::IntegerEdit* count(QWidget* parent, const char* name, int left, int top, int width = 900) {
    auto* e = new ui::IntegerEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setRange(0, 32767);
    e->setAlignment(Qt::AlignRight);
    e->Move(left, top, width, 300);
    return e;
}

inline ui::Label* caption(QWidget* parent, const QString& text, int left, int top, int width, int height = 285) {
    auto* l = new ui::Label(parent, text);
    l->Move(left, top + 15, width, height);
    return l;
}

inline ui::CommandButton* button(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                                 int height = 330) {
    auto* b = new ui::CommandButton(parent, text);
    b->setObjectName(QString::fromLatin1(name));
    b->Move(left, top, width, height);
    return b;
}

} // namespace individual::deduct_parts
