// The client stores' benchmarks in one run, each over its own master of 10 000 clients:
// the person's saves (over the record and as a new file) and the open, the file list and
// the surname seek, each beside bare SQLite doing the same work; then the company store's
// open, save and save as new, and the trust store's open, save and save as new.
#include "bench_store_common.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int save = benchStoreSave();
    const int open = benchStoreOpen();
    const int company = benchStoreCompany();
    const int trust = benchStoreTrust();
    return save != 0 ? save : open != 0 ? open : company != 0 ? company : trust;
}
