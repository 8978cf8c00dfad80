// Renders the help document, kept as HTML text in the repository, to the PDF that the help
// window shows: make_help_pdf <help.html> <"Kelvor2026 Help.pdf">. Run by the build.

#include "platform/report/Render.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <array>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_help_pdf help.html output.pdf\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_help_pdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString html = QString::fromUtf8(in.readAll());
    const std::array<QString, 4> header{QStringLiteral("Kelvor2026 Help"), QString(), QString(), QString()};
    const std::array<QString, 4> footer{QStringLiteral("Kelvor2026 Professional NetWork"), QString(), QString(),
                                        QString()};
    report::RenderedReport doc(html, header, footer);
    QString error;
    if (!doc.writePdf(QString::fromLocal8Bit(argv[2]), error)) {
        std::fprintf(stderr, "make_help_pdf: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
