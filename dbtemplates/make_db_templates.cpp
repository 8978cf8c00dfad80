// Makes the empty database of every kind into the folder given (the build's "dbtemplates"),
// with the same builders and the same declared tables as the program: a first start copies
// them in place of building each table (src/data/schema/db_templates.h).
//
//   kelvor_make_db_templates FOLDER

#include "data/schema/db_templates.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvor_make_db_templates FOLDER\n");
        return 2;
    }
    QString failure;
    if (!schema::MakeTemplates(QString::fromLocal8Bit(argv[1]), &failure)) {
        std::fprintf(stderr, "kelvor_make_db_templates: %s\n", qPrintable(failure));
        return 1;
    }
    return 0;
}
