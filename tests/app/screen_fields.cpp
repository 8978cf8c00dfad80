#include "screen_fields.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Form.h"
#include "platform/ui/ui_keys.h"
#include "platform/vb/vb.h"

#include <QApplication>
#include <QDate>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace apptest {

namespace {

bool isField(QWidget* w) {
    return qobject_cast<ui::LineBase*>(w) || qobject_cast<ui::MultiLineTextBox*>(w) || qobject_cast<ui::CheckBox*>(w) ||
           qobject_cast<ui::OptionButton*>(w) || qobject_cast<ui::ComboBox*>(w);
}

// The fields of the form in the order they were made, each with a name of its own.
std::vector<std::pair<QString, QWidget*>> fieldsOf(ui::Form& form) {
    std::vector<std::pair<QString, QWidget*>> out;
    QHash<QString, int> seen;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (!isField(w)) continue;
        QString name = w->objectName();
        if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
        const int n = seen[name]++;
        if (n > 0) name += QStringLiteral("#%1").arg(n);
        out.emplace_back(name, w);
    }
    return out;
}

// Day serials count from 30 December 1899.
double serialOf(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }
QDate dateOf(double serial) { return QDate(1899, 12, 30).addDays(qint64(serial)); }

// A number within the edit's limits that no other field gets.
double numberFor(const ui::NumericEdit* e, int i) {
    const double lo = e->MinValue(), hi = e->MaxValue();
    double v = 100 + i;
    if (v >= lo && v <= hi) return v;
    const double span = std::floor(hi - lo);
    if (span >= 1) return lo + std::fmod(double(i), span + 1);
    return lo;
}

void typeText(QWidget* w, const QString& text) {
    ui_test::Focus(w);
    ui_test::SelectAllText();
    ui_test::Type(text);
}

void fill(QWidget* w, int i) {
    if (auto* d = qobject_cast<ui::DateEdit*>(w)) {
        double serial = serialOf(QDate(2025, 3, 1)) + i % 300;
        const double lo = d->LowerLimit(), hi = d->UpperLimit();
        if (lo != vb::NoDate && serial < lo) serial = lo + i % 20;
        if (hi != vb::NoDate && serial > hi) serial = hi - i % 20;
        if (lo != vb::NoDate && serial < lo) serial = lo;
        typeText(d, dateOf(serial).toString(QStringLiteral("dd/MM/yyyy")));
        d->Commit();
    } else if (auto* n = qobject_cast<ui::NumericEdit*>(w)) {
        typeText(n, QString::number(numberFor(n, i), 'f', 0));
        n->Commit();
    } else if (auto* t = qobject_cast<ui::TextBox*>(w)) {
        QString text = QString::number(100 + i);
        if (t->MaxLength() > 0) text = text.right(t->MaxLength());
        typeText(t, text);
    } else if (auto* m = qobject_cast<ui::MultiLineTextBox*>(w)) {
        typeText(m, QStringLiteral("Note %1").arg(i));
    } else if (auto* c = qobject_cast<ui::CheckBox*>(w)) {
        ui_test::Focus(c);
        c->click();
    } else if (auto* box = qobject_cast<ui::ComboBox*>(w)) {
        if (box->ListCount() > 0) box->setListIndex(box->ListCount() - 1);
    }
}

bool typeable(QWidget* w) {
    if (!w->isVisible() || !w->isEnabled()) return false;
    if (auto* l = qobject_cast<ui::LineBase*>(w)) return !l->ReadOnly();
    if (auto* m = qobject_cast<ui::MultiLineTextBox*>(w)) return !m->ReadOnly();
    return true;
}

// Fills what the current pages show and was not filled yet; option buttons by group,
// the last one of each group chosen.
int fillShown(ui::Form& form, QSet<QWidget*>& done, int& next) {
    int filled = 0;
    QHash<QWidget*, ui::OptionButton*> lastOption; // the group (container) -> its last option
    for (const auto& [name, w] : fieldsOf(form)) {
        if (done.contains(w) || !typeable(w)) continue;
        if (auto* o = qobject_cast<ui::OptionButton*>(w)) {
            lastOption[o->parentWidget()] = o;
            continue;
        }
        done.insert(w);
        fill(w, next++);
        ++filled;
    }
    for (ui::OptionButton* o : lastOption) {
        if (done.contains(o)) continue;
        for (auto* other : o->parentWidget()->findChildren<ui::OptionButton*>(Qt::FindDirectChildrenOnly))
            done.insert(other);
        ui_test::Focus(o);
        o->click();
        ++filled;
    }
    return filled;
}

} // namespace

Screen ReadScreen(ui::Form& form) {
    Screen s;
    for (const auto& [name, w] : fieldsOf(form)) {
        QString v;
        if (auto* d = qobject_cast<ui::DateEdit*>(w))
            v = QString::number(d->Value());
        else if (auto* n = qobject_cast<ui::NumberEdit*>(w))
            v = QString::number(n->Value(), 'f', 4);
        else if (auto* k = qobject_cast<ui::IntegerEdit*>(w))
            v = QString::number(k->Value());
        else if (auto* t = qobject_cast<ui::LineBase*>(w))
            v = t->Text();
        else if (auto* m = qobject_cast<ui::MultiLineTextBox*>(w))
            v = m->Text();
        else if (auto* c = qobject_cast<ui::CheckBox*>(w))
            v = QString::number(c->Value());
        else if (auto* o = qobject_cast<ui::OptionButton*>(w))
            v = o->Value() ? QStringLiteral("on") : QStringLiteral("off");
        else if (auto* box = qobject_cast<ui::ComboBox*>(w))
            v = box->Text();
        s[name] = v;
    }
    return s;
}

int FillEveryField(ui::Form& form, int& first) {
    QSet<QWidget*> done;
    int filled = fillShown(form, done, first);
    for (auto* tabs : form.findChildren<ui::TabControl*>()) {
        for (int k = 0; k < tabs->Tabs(); ++k) {
            if (!tabs->isTabEnabled(k)) continue;
            tabs->setTab(k);
            QApplication::processEvents();
            filled += fillShown(form, done, first);
        }
        tabs->setTab(0);
    }
    QApplication::processEvents();
    return filled;
}

QString Differences(const Screen& typed, const Screen& back) {
    QStringList lines;
    for (const auto& [name, value] : typed) {
        const auto b = back.find(name);
        if (b == back.end())
            lines << name + QStringLiteral(": not on the screen again");
        else if (b->second != value)
            lines << QStringLiteral("%1: typed \"%2\", back \"%3\"").arg(name, value, b->second);
    }
    for (const auto& [name, value] : back)
        if (!typed.count(name)) lines << name + QStringLiteral(": new on the screen");
    return lines.join('\n');
}

} // namespace apptest
