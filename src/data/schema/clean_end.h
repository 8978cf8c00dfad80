#pragma once
// What a clean end of the program knew of its database files, so that the next start can
// leave the full integrity check out for a file that nothing can have touched since.
//
// The argument. The start checks every working, settings and print database in full
// because a file may have been damaged while the program was not looking: a run killed or
// a machine switched off in the middle of a write, a copy or restore of the folder by
// hand, a disk that failed. When the program ends cleanly it writes, after it has closed
// its files, a note of each file's size, modification time, file number and the two
// header counters SQLite changes at every commit (the change counter and the page
// count). The next start takes the note away before it writes anything, so a run that
// does not end cleanly (killed, crashed, the power cut) leaves no note and the start after
// it checks everything in full. A file is trusted without the check only when the note
// was there and could be taken away, the file still shows every value noted, and no
// journal lies beside it: then no byte of it has been written since the clean end (a
// commit, a copy over it, a restore and a file made anew all change one of them), and it
// is the file that the run before checked or trusted on the same grounds and then wrote
// only through whole transactions. Any change, a note that cannot be read in full, or a
// file that is not noted: the full check, as before.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace schema {

// The values of a database file the note keeps; `valid` false when the file cannot be
// read as a database (missing, no header).
struct FileStamp {
    bool valid = false;
    qint64 size = 0;
    qint64 mtimeSec = 0;
    qint64 mtimeNsec = 0;
    quint64 device = 0;
    quint64 inode = 0;
    quint32 changeCounter = 0; // header bytes 24 to 27
    quint32 pageCount = 0;     // header bytes 28 to 31
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const QString& path);
// A journal lies beside the file (a transaction under way, or one cut off).
bool JournalBeside(const QString& path);

// The note's file in the program folder.
QString CleanEndNotePath(const QString& programFolder);

// The digest of the practice's header and footer lines a print database holds, for the
// note (headfoot.cpp: PrintLinesToNote); an empty path or digest notes nothing.
struct NotedLines {
    QString path;
    QByteArray digest;
};

// A first row of a table a run read (first_rows.h: the table, the file's stamp at the read
// and the row, as bytes that module writes and reads), for the note.
struct NotedRow {
    QString path;
    QByteArray row;
};

// The stamps of the program's declared tables (schema::DeclaredStamp, by the number of
// their kind) and the build of the program that made them (os::ProgramBuildId): they
// depend on that program alone, so the next start of the same build takes them from the
// note instead of making them again. No build or no stamp notes nothing.
struct NotedStamps {
    QString build;
    QHash<int, qint32> stamps;
};

// What a run found true of a file's content, held with the file's stamp at that moment:
// it stays true while the file shows that stamp (any commit since, a client opened, a save,
// an off-line save, a setting changed, changes it). Clear: a working copy holding no working
// list row and no off-line save. Built: a settings database its build left whole, every
// table, column and starting row there.
enum class Fact { Clear, Built };
struct NotedFact {
    Fact fact;
    QString path;
    bool operator==(const NotedFact&) const = default;
};

// Writes the note for `paths` (each as it is now; a file with a journal beside it, or one
// that cannot be read, is left out), the lines `printLines` says its print database holds,
// the declared stamps `declared`, the facts `facts` (HeldFacts) and the first rows `rows`
// (first_rows.h) of files still as they were when the rows were read. Returns false when
// the note could not be written, which only costs the next start its full checks.
bool NoteCleanEnd(const QString& programFolder, const QStringList& paths, const NotedLines& printLines = {},
                  const NotedStamps& declared = {}, const std::vector<NotedFact>& facts = {},
                  const std::vector<NotedRow>& rows = {});

// The fact is true of the file as it stands now.
void HoldFact(const QString& path, Fact fact);
// A working copy is clear once the start has emptied its working lists (HoldListsEmpty once
// the clear is done) and then found no off-line save in it (HoldNoOfflineSave), both while
// it showed one stamp. A file the note vouched for is held again as it stands (HoldFact),
// and its start needs neither the clear nor the search: nothing can have written it since.
void HoldListsEmpty(const QString& path);
void HoldNoOfflineSave(const QString& path);
// The facts held of files that still show the stamp they were held at, with no journal.
std::vector<NotedFact> HeldFacts();

// The files a clean end noted, taken away from the folder: the note is read and removed
// at once, and trusted only when both succeed.
class CleanEnd {
  public:
    CleanEnd() = default; // nothing trusted
    static CleanEnd Take(const QString& programFolder);
    // True when the file is as the clean end left it (see the argument above).
    bool Untouched(const QString& path) const;
    bool Empty() const { return stamps_.isEmpty(); }
    // The digest of the header and footer lines the clean end noted for the print database
    // at `path`, when that file is as the clean end left it (Untouched); empty otherwise.
    QByteArray LinesOf(const QString& path) const;
    // The declared stamps the clean end noted, when the program that noted them is the
    // build `build` (a build of no id is none); none otherwise.
    QHash<int, qint32> DeclaredStampsOf(const QString& build) const;
    // True when the clean end noted the fact of the file at `path` and the file is as the
    // clean end left it (Untouched).
    bool Holds(const QString& path, Fact fact) const;
    // The first rows the clean end noted (each carries its own file's stamp).
    const std::vector<NotedRow>& Rows() const { return rows_; }

  private:
    QHash<QString, FileStamp> stamps_; // by absolute path
    QHash<QString, QByteArray> lines_; // the noted lines' digests, by absolute path
    std::vector<NotedFact> facts_;     // absolute paths
    std::vector<NotedRow> rows_;
    NotedStamps declared_;
};

} // namespace schema
