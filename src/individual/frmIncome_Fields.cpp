// The income screen's layout and its field map: building every field from the map,
// filling a field from the person and storing a change back.
#include "individual/frmIncome.h"

#include "data/ClientData.h"
#include "individual/income_field_map.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Look.h"

#include <algorithm>
#include <vector>

namespace individual {

namespace {

constexpr int kRow = 330;

// Where the fields of one container go: columns of caption and field.
struct Grid {
    int left, top, captionWidth, editWidth, columnWidth, bottom, gap = 30;
};

Grid gridOf(int where) {
    switch (where) {
    case InInterest: return {120, 300, 3600, 1700, 0, 100000};
    case InTFI: return {120, 300, 4800, 1700, 0, 100000};
    case InForeign: return {120, 180, 4200, 1700, 0, 100000};
    case InCapitalGain: return {120, 270, 4200, 1700, 0, 100000, 0};
    case InOther: return {120, 270, 4200, 1700, 0, 100000, 0};
    case InNonTaxable: return {120, 270, 4200, 1700, 0, 100000, 0};
    default: return {120, 420, 3660, 1500, 5760, 6100}; // a statement page
    }
}

ui::NumberEdit* amountField(QWidget* parent, Conv conv) {
    auto* e = new ui::NumberEdit(parent);
    e->setRange(-1e12, 1e12);
    e->setAlignment(Qt::AlignRight);
    e->setFormat(conv == Conv::Ident ? QString() : QStringLiteral("# ##0.00"));
    return e;
}

} // namespace

QWidget* frmIncome::container(int where) const { return containers_.at(where); }

void frmIncome::buildFields() {
    for (const FieldBinding& b : IncomeFieldMap()) {
        QWidget* parent = container(b.where);
        const Grid g = gridOf(b.where);
        int& y = nextRow_[b.where];
        if (y == 0) y = g.top;
        const bool longCaption = QString::fromUtf8(b.caption).size() * 70 > g.captionWidth && !b.wide;
        const int height = longCaption ? 2 * kRow : kRow;
        // A statement page fills its first column, then its second.
        int column = 0;
        if (g.columnWidth > 0 && y + height > g.bottom && nextRow_[b.where + 100] == 0) {
            nextRow_[b.where + 100] = 1;
            y = std::max(g.top, nextRow_[b.where + 200]); // below a row that spans both columns
        }
        if (g.columnWidth > 0 && nextRow_[b.where + 100] == 1) column = 1;
        const int x = g.left + column * g.columnWidth;
        const int editLeft = x + g.captionWidth + 60;
        const int editWidth = b.wide ? g.columnWidth * 2 - g.captionWidth - 300 : g.editWidth;

        auto* caption = new ui::Label(parent, QString::fromUtf8(b.caption));
        caption->setWordWrap(longCaption);
        caption->Move(x, y + 30, g.captionWidth, height - 30);
        controls_[QStringLiteral("lbl:") + QString::fromLatin1(b.control)] = caption;
        if (b.statement()) statementGroup_.push_back(caption);

        QWidget* field = nullptr;
        switch (b.conv) {
        case Conv::Amount:
        case Conv::Ident:
        case Conv::Shown: {
            auto* e = amountField(parent, b.conv);
            e->Move(editLeft, y, editWidth, 315);
            if (b.refusesNegative())
                refuseNegativeEntries(e, NegativeAmountMessage(b), QString::fromLatin1(kNegativeAmountTitle));
            // A worked-out figure cannot be typed over: nothing would keep what was typed.
            if (b.conv == Conv::Shown) e->setReadOnly(true);
            connect(e, &ui::NumberEdit::Change, this, [this, &b] { store(b); });
            field = e;
            break;
        }
        case Conv::Code: {
            auto* e = new ui::IntegerEdit(parent);
            e->setRange(0, 9999);
            e->setAlignment(Qt::AlignRight);
            e->Move(editLeft, y, 900, 315);
            connect(e, &ui::IntegerEdit::Change, this, [this, &b] { store(b); });
            field = e;
            break;
        }
        case Conv::Text: {
            auto* t = new ui::TextBox(parent);
            if (b.maxLength > 0) t->setMaxLength(b.maxLength);
            t->Move(editLeft, y, b.wide ? editWidth : g.editWidth + 500, 315);
            connect(t, &ui::TextBox::Change, this, [this, &b] { store(b); });
            field = t;
            break;
        }
        case Conv::Check: {
            auto* c = new ui::CheckBox(parent, QString());
            c->Move(editLeft, y, 400, 315);
            connect(c, &ui::CheckBox::Click, this, [this, &b] { store(b); });
            field = c;
            caption->setWordWrap(true);
            break;
        }
        case Conv::YesNoText:
        case Conv::YesNoCode: {
            auto* pair = new ui::Frame(parent);
            pair->setFlat(true);
            pair->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
            pair->Move(editLeft, y, 1700, 315);
            auto* yes = new ui::OptionButton(pair, QString::fromUtf8(b.yesCaption));
            auto* no = new ui::OptionButton(pair, QString::fromUtf8(b.noCaption));
            const bool wideCaptions = QString::fromUtf8(b.yesCaption).size() > 1;
            yes->Move(0, 0, wideCaptions ? 840 : 600, 315);
            no->Move(wideCaptions ? 840 : 600, 0, wideCaptions ? 840 : 600, 315);
            yes->setObjectName(QString::fromLatin1(b.control));
            no->setObjectName(QString::fromLatin1(b.noControl));
            controls_[QString::fromLatin1(b.control)] = yes;
            controls_[QString::fromLatin1(b.noControl)] = no;
            const QString yesName = QString::fromLatin1(b.control);
            const QString noName = QString::fromLatin1(b.noControl);
            connect(yes, &ui::OptionButton::Click, this, [this, yesName] { onStatementOption(yesName); });
            connect(no, &ui::OptionButton::Click, this, [this, noName] { onStatementOption(noName); });
            if (b.statement()) {
                statementGroup_.push_back(yes);
                statementGroup_.push_back(no);
            }
            break;
        }
        }
        if (field) {
            field->setObjectName(QString::fromLatin1(b.control));
            controls_[QString::fromLatin1(b.control)] = field;
            if (b.statement()) statementGroup_.push_back(field);
        }
        y += height + g.gap;
        if (b.wide) nextRow_[b.where + 200] = y;
    }
    // Tab goes through a page as it reads, one frame after another from the top (the order
    // of Where), each frame's fields in the map's order, so a page chosen opens in its first
    // field: the map lists the local dividends with the foreign ones, before the capital gains
    // above them on the page.
    std::vector<const FieldBinding*> byPlace;
    for (const FieldBinding& b : IncomeFieldMap()) byPlace.push_back(&b);
    std::stable_sort(byPlace.begin(), byPlace.end(),
                     [](const FieldBinding* a, const FieldBinding* b) { return a->where < b->where; });
    QWidget* previous = nullptr;
    for (const FieldBinding* b : byPlace)
        for (const char* name : {b->control, b->noControl}) {
            if (!name) continue;
            QWidget* w = controls_.at(QString::fromLatin1(name));
            if (previous) setTabOrder(previous, w);
            previous = w;
        }
}

void frmIncome::fill(const FieldBinding& b) {
    data::Person& p = data::CD().person;
    switch (b.conv) {
    case Conv::Amount:
    case Conv::Ident:
    case Conv::Shown: num(QString::fromLatin1(b.control))->setValue(b.number(p)); break;
    case Conv::Code: code(QString::fromLatin1(b.control))->setValue(b.number(p)); break;
    case Conv::Text: txt(QString::fromLatin1(b.control))->setText(b.text(p)); break;
    case Conv::Check: {
        const int16_t v = b.flag(p);
        if (v == 0 || v == 1) chk(QString::fromLatin1(b.control))->setValue(v);
        break;
    }
    case Conv::YesNoText: {
        // Exactly "Yes" or "No"; any other answer leaves the pair as it stands.
        const QString v = b.text(p);
        if (v == QLatin1String("Yes"))
            opt(QString::fromLatin1(b.control))->setValue(true);
        else if (v == QLatin1String("No"))
            opt(QString::fromLatin1(b.noControl))->setValue(true);
        break;
    }
    case Conv::YesNoCode: {
        const int16_t v = b.flag(p);
        auto* yes = opt(QString::fromLatin1(b.control));
        auto* no = opt(QString::fromLatin1(b.noControl));
        if (v == 0) {
            yes->setValue(false);
            no->setValue(false);
        } else if (v == 1) {
            yes->setValue(true);
        } else if (v == 2) {
            no->setValue(true);
        }
        break;
    }
    }
}

void frmIncome::store(const FieldBinding& b) {
    data::Person& p = data::CD().person;
    const QString name = QString::fromLatin1(b.control);
    switch (b.conv) {
    case Conv::Amount:
    case Conv::Ident: b.number(p) = num(name)->Value(); break;
    case Conv::Code: b.number(p) = code(name)->Value(); break;
    case Conv::Text: b.text(p) = txt(name)->Text(); break;
    case Conv::Check: b.flag(p) = static_cast<int16_t>(chk(name)->Value() == 1 ? 1 : 0); break;
    case Conv::Shown:
    case Conv::YesNoText:
    case Conv::YesNoCode: break; // options store through their clicks; worked-out figures are not typed
    }
    afterChange(name);
}

void frmIncome::fillScalars() {
    for (const FieldBinding& b : IncomeFieldMap())
        if (!b.statement()) fill(b);
    showCredit4114Note();
}

void frmIncome::ShowLBTStatement() {
    for (const FieldBinding& b : IncomeFieldMap())
        if (b.statement()) fill(b);
}

namespace {
template <class T> T* as(const std::map<QString, QWidget*>& m, const QString& name) {
    auto it = m.find(name);
    return it == m.end() ? nullptr : qobject_cast<T*>(it->second);
}
} // namespace

ui::NumberEdit* frmIncome::num(const QString& name) const { return as<ui::NumberEdit>(controls_, name); }
ui::IntegerEdit* frmIncome::code(const QString& name) const { return as<ui::IntegerEdit>(controls_, name); }
ui::TextBox* frmIncome::txt(const QString& name) const { return as<ui::TextBox>(controls_, name); }
ui::OptionButton* frmIncome::opt(const QString& name) const { return as<ui::OptionButton>(controls_, name); }
ui::CheckBox* frmIncome::chk(const QString& name) const { return as<ui::CheckBox>(controls_, name); }
ui::Label* frmIncome::label(const QString& name) const {
    return as<ui::Label>(controls_, QStringLiteral("lbl:") + name);
}

} // namespace individual
