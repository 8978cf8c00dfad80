#include "platform/report/CombinedPdf.h"

#include "platform/report/Render.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <map>
#include <vector>

namespace report {

namespace {

std::map<QString, std::shared_ptr<const RenderedReport>>& parts() {
    static std::map<QString, std::shared_ptr<const RenderedReport>> held;
    return held;
}

QString key(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

constexpr double kLayoutDpi = 96.0; // the layout units of RenderedReport

} // namespace

std::shared_ptr<const RenderedReport> WrittenPart(const QString& documentPath) {
    const auto it = parts().find(key(documentPath));
    return it == parts().end() ? nullptr : it->second;
}

void RememberPart(const QString& documentPath, std::shared_ptr<const RenderedReport> part) {
    parts()[key(documentPath)] = std::move(part);
}

void ForgetParts() { parts().clear(); }

Outcome WriteCombinedPdf(const QStringList& documents, const QString& pdfPath, int* pages) {
    if (pages) *pages = 0;
    std::vector<std::shared_ptr<const RenderedReport>> found;
    for (const QString& d : documents) {
        auto part = WrittenPart(d);
        if (!part)
            return Outcome::Fail(
                QStringLiteral("The part \"%1\" was not written in this print run.").arg(QFileInfo(d).fileName()));
        found.push_back(std::move(part));
    }
    if (found.empty()) return Outcome::Fail(QStringLiteral("No part of the report was written."));

    int written = 0;
    {
        QPdfWriter writer(pdfPath);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Kelvor"));
        QPainter painter;
        if (!painter.begin(&writer))
            return Outcome::Fail(QStringLiteral("The file \"%1\" could not be written.").arg(pdfPath));
        const double scale = writer.resolution() / kLayoutDpi;
        for (const auto& part : found) {
            for (int i = 0; i < part->pageCount(); ++i) {
                if (written > 0) writer.newPage();
                painter.save();
                painter.scale(scale, scale);
                part->paintPage(painter, i);
                painter.restore();
                ++written;
            }
        }
        painter.end();
    }
    if (!QFile::exists(pdfPath) || QFileInfo(pdfPath).size() == 0) {
        QFile::remove(pdfPath);
        return Outcome::Fail(QStringLiteral("The file \"%1\" could not be written.").arg(pdfPath));
    }
    if (pages) *pages = written;
    return {};
}

} // namespace report
