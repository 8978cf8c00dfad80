#pragma once
// The video lectures: the catalogue of the lecture player's subject menus and buttons, the
// file VideoSource.Dll in the program folder that remembers where lectures are taken from
// ("0" stream from the lecture web folder, "1" play from the program folder), and the
// addresses of the lecture web page and web folder.

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace app::video {

// One entry of the player: an item of a subject menu (numbered from 1 within its menu) or
// one of the lecture buttons Command1(0) to Command1(11).
struct Lecture {
    const char* menu;        // the subject menu ("mnuRAM"), or "" for a lecture button
    const char* menuCaption; // its caption ("New Ret. Fund laws")
    const char* item;        // the item array ("mnuRa") or "Command1"
    int index;
    const char* caption; // repeated in the status line as it stands, trailing blanks too
    const char* file;
};

const std::vector<Lecture>& Catalogue();
// The entry of item array `item` with number `index`; nullptr when there is none.
const Lecture* FindLecture(const QString& item, int index);
// Every lecture file the player knows, each once, in catalogue order.
std::vector<QString> LectureFiles();

// The status line after a lecture was chosen from a subject menu.
QString StatusLine(const Lecture& lecture);
extern const char* const kNoVideoSelected;

// Where lectures come from.
enum Source : int { Stream = 0, HardDisk = 1 };

// The number at the start of VideoSource.Dll: leading blanks and line breaks are skipped,
// the number ends at a blank, comma or line break. Nothing when the file is missing,
// empty or holds no number.
std::optional<int> ReadVideoSource();
// Writes VideoSource.Dll anew with the one line "0" or "1" and CRLF. False, with the
// reason, when it cannot be written.
bool WriteVideoSource(int source, QString& error);

// The lecture web page (a setting: the video server of VideoServer.txt followed by
// "/kelvor-video-lectures/", or the maker's page when none is set up).
QString LectureWebPage();
// The lecture web folder, which serves every lecture file under its name.
QString LectureWebFolder();

// What the player is handed for `file`: the web folder's address of it (Stream) or the
// file in the program folder (HardDisk). Invalid when the web folder is not an http or
// https address.
QUrl LectureAddress(int source, const QString& file);

// Opens the lecture web page in the browser; an address that is not http or https, or a
// desktop without a browser, gives a message.
void OpenLectureWebPage();

} // namespace app::video
