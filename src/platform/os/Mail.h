#pragma once
// A message handed to the user's own mail program, with a file attached: the user sees
// it, may change it and sends it. Nothing is sent behind the user's back.

#include <QString>
#include <QStringList>

#include <functional>

namespace os {

struct MailMessage {
    QString to; // may be empty: the user fills it in
    QString subject;
    QString body;
    QString attachment; // full path of an existing file, or empty
};

// The arguments given to xdg-email for `m`: each value a separate argument, so no text
// of the message is ever read by a shell. An address that is not one plain address
// (a leading '-', blanks, commas, a ':') is left out for the user to type.
QStringList MailArguments(const MailMessage& m);

// Composes `m` in the desktop's mail program (xdg-email of xdg-utils). False when it
// could not be started. xdg-email that starts but finds no mail program ends with an
// error later: `noAnswer` then runs (on the event loop), as it does at once when nothing
// could be started, so the caller can tell the user where the file is.
bool ComposeMail(const MailMessage& m, std::function<void()> noAnswer = {});

// What starts the mail program (a detached xdg-email by default); tests put a recorder
// here. An empty function puts the default back.
void SetMailStarter(std::function<bool(const QString& program, const QStringList& arguments)> starter);

} // namespace os
