#pragma once
// The log two workstations write while they open, edit, save and number clients at once:
// one line a reported success, "save <key> <generation> <time>" or "new <key> <generation>
// 0". Read back, it tells what the master must hold: each client with the generation of its
// last save reported, and no number given twice.

#include <QString>
#include <map>
#include <utility>

namespace testing_support {

struct SaveLog {
    std::map<int, std::pair<double, int>> last; // key -> (time, generation) of the last reported save
    int saves = 0, news = 0;
};

// Reads the log at `path`; a number reported new twice fails the test there.
SaveLog ReadSaveLog(const QString& path);

} // namespace testing_support
