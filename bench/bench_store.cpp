// The person store's benchmarks in one run, each over its own master of 10 000 persons:
// the saves (over the record and as a new file) and the open, the file list and the
// surname seek, each beside bare SQLite doing the same work; then the trust store's open,
// save and save as new over a master of 10 000 trusts.
#include <QCoreApplication>

int benchStoreSave();
int benchStoreOpen();
int benchStoreTrust();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int save = benchStoreSave();
    const int open = benchStoreOpen();
    const int trust = benchStoreTrust();
    return save != 0 ? save : open != 0 ? open : trust;
}
