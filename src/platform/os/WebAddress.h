#pragma once
// Web pages handed to the desktop. Only http and https addresses with a host are opened:
// an address that comes from a setting or a text file in the program folder must never
// make the desktop run a program or open a local file.

#include <QString>
#include <QUrl>

#include <functional>

namespace os {

// True for an http or https address with a host.
bool IsWebAddress(const QUrl& url);
// The address parsed strictly; an invalid QUrl when it is not a web address.
QUrl WebAddress(const QString& text);

enum class OpenResult {
    Opened,
    NotWebAddress, // refused: not http or https (a file:, a program path, an empty text)
    DesktopFailed, // the desktop had no browser for it
};
// Opens a web page in the user's browser through the desktop.
OpenResult OpenWebAddress(const QString& text);

// What hands an address to the desktop (QDesktopServices by default); tests put a
// recorder here. An empty function puts the desktop back.
void SetDesktopOpener(std::function<bool(const QUrl&)> opener);

// The path of the file `fileName` in the program folder, or "" when the name is not a
// plain file name (a separator, "." or ".."): names from a catalogue or a setting can
// then never reach outside the folder.
QString ProgramFilePath(const QString& fileName);

} // namespace os
