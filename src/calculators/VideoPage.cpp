#include "calculators/VideoPage.h"

#include "platform/os/os.h"
#include "platform/ui/Modal.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>

namespace calculators {

QUrl VideoPageUrl(const QString& serverAddress, const QString& pagePath) {
    const QString base = serverAddress.trimmed();
    if (base.isEmpty()) return QUrl();
    QString joined = base;
    while (joined.endsWith(u'/')) joined.chop(1);
    QUrl url(joined + pagePath, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

QString VideoServerAddress() {
    const QString path = os::FindFileNoCase(os::ProgramFolder(), QStringLiteral("VideoServer.txt"));
    if (path.isEmpty()) return QString();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    return QString::fromUtf8(f.readLine()).trimmed();
}

void OpenVideoPage(const QString& pagePath) {
    const QUrl url = VideoPageUrl(VideoServerAddress(), pagePath);
    if (!url.isValid()) {
        ui::MsgBox(QStringLiteral("No web address for the video pages is set up. Put the address of the video "
                                  "server (http or https) in VideoServer.txt in the program folder."),
                   ui::vbOKOnly | ui::vbInformation, QStringLiteral("Video Info"));
        return;
    }
    if (!QDesktopServices::openUrl(url))
        ui::MsgBox(QStringLiteral("The video page %1 could not be opened.").arg(url.toString()),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Video Info"));
}

} // namespace calculators
