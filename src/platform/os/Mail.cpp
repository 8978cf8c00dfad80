#include "platform/os/Mail.h"

#include <QProcess>
#include <QStandardPaths>

namespace os {

namespace {

std::function<bool(const QString&, const QStringList&)>& starter() {
    static std::function<bool(const QString&, const QStringList&)> s;
    return s;
}

bool startDetached(const QString& program, const QStringList& arguments) {
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) return false;
    return QProcess::startDetached(found, arguments);
}

} // namespace

QStringList MailArguments(const MailMessage& m) {
    QStringList a{QStringLiteral("--utf8")};
    if (!m.subject.isEmpty()) a << QStringLiteral("--subject") << m.subject;
    if (!m.body.isEmpty()) a << QStringLiteral("--body") << m.body;
    if (!m.attachment.isEmpty()) a << QStringLiteral("--attach") << m.attachment;
    // The address last. One that begins with '-' would be read as an option, and one with
    // blanks or a ':' as several addresses or a mailto: address: it is left out and the
    // user types it.
    const QString to = m.to.trimmed();
    const bool plain = !to.isEmpty() && !to.startsWith(u'-') && to.contains(u'@') && !to.contains(u':') &&
                       !to.contains(u' ') && !to.contains(u',');
    if (plain) a << to;
    return a;
}

bool ComposeMail(const MailMessage& m) {
    const QStringList arguments = MailArguments(m);
    const QString program = QStringLiteral("xdg-email");
    return starter() ? starter()(program, arguments) : startDetached(program, arguments);
}

void SetMailStarter(std::function<bool(const QString&, const QStringList&)> s) { starter() = std::move(s); }

} // namespace os
