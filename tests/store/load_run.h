#pragma once
// A practice under load: workstations (processes of their own) each open a person picked
// at random, add 1 to a counter field, save it and free it, over and over, with now and
// then a new person saved as a new file; on either kind of practice server. What each
// workstation's store reported is logged and then judged: no update lost (the counters'
// sum is the number of reported saves), no file number given twice, and no person held
// by two workstations at once (the times each held one never overlap another's).
// Used by the store's test (a small run) and by bench_store_load (20 workstations).

#include <QString>
#include <functional>

namespace testing_support {

struct LoadRun {
    QString master;          // DbPathPersonMain of every workstation: a file or a server location
    QString workingTemplate; // an empty file of the master's layout, copied for each working copy
    QString folder;          // the workstations' working copies and the log
    int workstations = 4;
    int cycles = 25;   // per workstation
    int persons = 200; // stored before the run, numbered 1..persons
    int newEvery = 10; // one cycle in this many saves a new person instead
    // The master as a file of the folder's layout (a server master's snapshot; a folder's
    // own file as it is), for the checks.
    std::function<QString()> snapshot;
};

struct LoadOutcome {
    int saves = 0;      // saves over a record reported done
    int news = 0;       // new persons reported stored
    int busy = 0;       // opens refused because another workstation held the person
    int failed = 0;     // opens or saves that failed otherwise (each a fault of the run)
    int unfinished = 0; // workstations that did not run to their end
    double seconds = 0; // from the start of the workstations to the last one's end
    double counterSum = 0;
    int lostUpdates = 0; // reported saves the counters do not show
    int duplicateNumbers = 0;
    int heldByTwo = 0; // overlapping holds of one person by two workstations
    QString firstFailure;
    int cycles() const { return saves + news; }
};

// The persons' counter column of the master's person row.
QString LoadCounterColumn();

// Runs the workstations on `run.master` (which already holds the persons) and judges the
// result.
LoadOutcome RunLoad(const LoadRun& run);

} // namespace testing_support
