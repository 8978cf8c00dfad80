#include "platform/ui/DeleteQuestion.h"

#include "platform/ui/Modal.h"

namespace ui {

QString DeleteQuestionText(const QString& what, const QString& name, const QString& kind, int number, int count) {
    const QString n = name.trimmed();
    QString text = QStringLiteral("Delete ") + what;
    if (!n.isEmpty()) text += QStringLiteral(" ") + n;
    if (!kind.isEmpty() && count > 0) text += QStringLiteral(" (%1 %2 of %3)").arg(kind).arg(number).arg(count);
    return text + QStringLiteral("?");
}

bool ConfirmDelete(const QString& what, const QString& name, const QString& kind, int number, int count) {
    return MsgBox(DeleteQuestionText(what, name, kind, number, count), vbYesNo | vbQuestion,
                  QString::fromLatin1(kDeleteQuestionTitle)) == vbYes;
}

} // namespace ui
