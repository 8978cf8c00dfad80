#include "platform/report/FinalReportFiles.h"

#include "platform/os/os.h"

#include <QDir>

namespace report {

QString PrintingFolder() { return QDir(os::ProgramFolder()).filePath(QStringLiteral("Printing")); }

QString SafeFileText(const QString& text) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    return out;
}

QString FinalPartPath(const QString& initials, const QString& surname, const QString& partFile, const QDateTime& when) {
    // A part is written as an OpenDocument text: its name says so, whatever name the
    // printout gives it ("FullAss.doc" is written as "FullAss.odt").
    QString file = SafeFileText(partFile);
    if (file.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive)) file = file.chopped(4) + QStringLiteral(".odt");
    const QString name = when.toString(QStringLiteral("ddMMyy")) + when.toString(QStringLiteral("hhmmss")) +
                         SafeFileText(initials) + u' ' + SafeFileText(surname) + u' ' + file;
    return QDir(PrintingFolder()).filePath(name);
}

} // namespace report
