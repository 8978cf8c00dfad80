#pragma once
// The video buttons of the retirement-fund and living-annuity calculators open a web page
// about the calculator. The web server's address is the installation's, kept in the text
// file VideoServer.txt in the program folder (one line, such as https://videos.example);
// only http and https addresses are opened.

#include <QString>
#include <QUrl>

namespace calculators {

// The page's address: the server's address followed by `pagePath` ("/DD-ANN-Video/");
// an invalid URL when no server is set up or its address is not http or https.
QUrl VideoPageUrl(const QString& serverAddress, const QString& pagePath);
// The server address set up in the program folder ("" when none).
QString VideoServerAddress();
// Opens the page through the desktop; shows a message when there is nothing to open.
void OpenVideoPage(const QString& pagePath);

} // namespace calculators
