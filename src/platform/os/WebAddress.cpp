#include "platform/os/WebAddress.h"

#include "platform/os/os.h"

#include <QDesktopServices>
#include <QDir>

namespace os {

namespace {
std::function<bool(const QUrl&)>& Opener() {
    static std::function<bool(const QUrl&)> f;
    return f;
}
} // namespace

bool IsWebAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QUrl WebAddress(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return IsWebAddress(url) ? url : QUrl();
}

OpenResult OpenWebAddress(const QString& text) {
    const QUrl url = WebAddress(text);
    if (!url.isValid()) return OpenResult::NotWebAddress;
    const bool ok = Opener() ? Opener()(url) : QDesktopServices::openUrl(url);
    return ok ? OpenResult::Opened : OpenResult::DesktopFailed;
}

void SetDesktopOpener(std::function<bool(const QUrl&)> opener) { Opener() = std::move(opener); }

QString ProgramFilePath(const QString& fileName) {
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..") ||
        fileName.contains(u'/') || fileName.contains(u'\\') || fileName.contains(QChar(0)))
        return QString();
    return QDir(ProgramFolder()).filePath(fileName);
}

} // namespace os
