#pragma once
// Operating-system services: where the program folder is, finding files in it the way
// the old file system did (without regard to case), and refusing a second running copy.

#include <QString>
#include <QStringList>
#include <memory>

namespace os {

// The program folder holds the databases, path files, Printing/ and settings.
// Chosen from "--program-folder DIR" on the command line, else KELVOR_HOME, else the
// folder of the executable when it already holds an installation (Kelv2026.mdb), else
// the desktop's data folder ($XDG_DATA_HOME/kelvor, ~/.local/share/kelvor when unset),
// so that a practice's databases never land in a build or install folder by accident.
// Set once at start-up; tests set it to a temporary folder.
QString ProgramFolder();
void SetProgramFolder(const QString& dir);
// Reads "--program-folder DIR" / "--program-folder=DIR" from the arguments, then
// KELVOR_HOME, then `exeDir` (only with Kelv2026.mdb in it), then the data folder.
QString ResolveProgramFolder(const QStringList& args, const QString& exeDir);
// $XDG_DATA_HOME/kelvor, or ~/.local/share/kelvor when XDG_DATA_HOME is unset or relative.
QString DefaultDataFolder();

// The GNU build id the linker gave the running program (its hex digits), empty when it has
// none: two programs with the same id are the same build, whatever their file's name.
QString ProgramBuildId();

// True when files can be created in `dir` (it exists and takes a new file). A program
// folder that cannot be written still opens, but nothing the practice changes is kept.
bool FolderWritable(const QString& dir);

// The path of `name` inside `dir` whose name equals `name` without regard to case
// ("ITR12.rpt" finds "itr12.rpt"). An exact match wins; with none, the first match in
// sorted order; with no match at all, dir/name as given (so it can be created).
QString FindFileNoCase(const QString& dir, const QString& name);
// True when FindFileNoCase names an existing file.
bool FileExistsNoCase(const QString& dir, const QString& name);

// Where templates, pictures and help documents are looked for: the program folder, then
// beside the executable, then the installed share folder. Returns "" when none has it.
QString FindResource(const QString& relativePath);
// The same beside the executable and in the installed share folder alone: what only the
// installation gives (the empty databases a first start copies), never the practice's folder.
QString FindInstalledResource(const QString& relativePath);
void SetExecutableFolder(const QString& dir);

// A hold on the program folder for as long as the object lives: an flock on the folder
// itself, which needs no write access, so a read-only folder is held as well. A folder
// that cannot even be opened for reading is held through a lock file under
// $XDG_RUNTIME_DIR (or the temporary folder) named from the folder's device and inode.
// The operating system drops the hold when the process ends in any way, so a crashed
// copy never blocks the next start. The folder is created when missing.
class SingleInstance {
  public:
    explicit SingleInstance(const QString& folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    // True when this is the only running copy for the folder. A folder where no hold can
    // be taken at all (it does not exist and cannot be made) does not refuse the start.
    bool IsFirst() const { return !heldElsewhere_; }

  private:
    bool take(int fd);
    int fd_ = -1;
    bool heldElsewhere_ = false;
};

} // namespace os
