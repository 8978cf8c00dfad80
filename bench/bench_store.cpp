// The person store's benchmarks in one run, each over its own master of 10 000 persons:
// the saves (over the record and as a new file) and the open, the file list and the
// surname seek, each beside bare SQLite doing the same work; then the company store's
// open, save and save as new in a master of 10 000 companies.
#include <QCoreApplication>

int benchStoreSave();
int benchStoreOpen();
int benchStoreCompany();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int save = benchStoreSave();
    const int open = benchStoreOpen();
    const int company = benchStoreCompany();
    return save != 0 ? save : open != 0 ? open : company;
}
