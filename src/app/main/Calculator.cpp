#include "app/main/Calculator.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace app {

const QStringList& KnownCalculators() {
    static const QStringList names{"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};
    return names;
}

QString FindCalculator(const QString& searchPath) {
    QStringList dirs;
    if (!searchPath.isEmpty()) dirs = searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& name : KnownCalculators()) {
        const QString found = QStandardPaths::findExecutable(name, dirs);
        if (!found.isEmpty()) return found;
    }
    return QString();
}

bool StartCalculator(const QString& searchPath) {
    const QString program = FindCalculator(searchPath);
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, QStringList());
}

QString NoCalculatorMessage() {
    QStringList names = KnownCalculators();
    const QString last = names.takeLast();
    return QStringLiteral("No calculator program is installed. Install one of %1 or %2 (for example with "
                          "\"sudo apt install %3\") and choose Calculator again.")
        .arg(names.join(QStringLiteral(", ")), last, KnownCalculators().front());
}

} // namespace app
