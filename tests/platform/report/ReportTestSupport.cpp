/*
 * Reads a PDF's text by running pdftotext and splits it into pages at the form feeds, and finds
 * the templates folder by looking for a known report in it before falling back to a path relative
 * to this source.
 */
#include "platform/report/ReportTestSupport.h"

#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace testing_support {

QString PdfText(const QString& pdfPath) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList PdfPages(const QString& pdfPath) {
    // A failed read gives an empty string, which splits into one empty page; the removal below
    // then leaves an empty list.
    QStringList pages = PdfText(pdfPath).split(QChar(u'\f'));
    // pdftotext ends the last page with a form feed too.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QString TemplatesDir() {
    const QString fromEnv = QDir(SourceDir()).filePath(QStringLiteral("templates"));
    if (QFileInfo(QDir(fromEnv).filePath(QStringLiteral("GrendaleDisc.rpt"))).isFile())
        return fromEnv;
    // tests/platform/report/ -> the source root's templates/
    return QDir(QFileInfo(QStringLiteral(__FILE__)).absolutePath())
        .filePath(QStringLiteral("../../../templates"));
}

} // namespace testing_support
