// Every list of the three admin-manager searches gives the rows it gave before its search
// was made faster: the heading and each result row, value by value with its kind, over a
// set of varied taxpayers, trusts and companies, compared with the text recorded then
// (tests/data/admin/kam_search_every_list.txt). A change meant to alter a list's rows
// records the text again with KELVOR_RECORD_LISTS=1 and shows the difference in review.

#include "admin/every_list.h"
#include "admin/fixtures.h"

#include "data/ClientData.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

QString RecordedPath() {
    return QDir(SourceDir()).filePath(QStringLiteral("tests/data/admin/kam_search_every_list.txt"));
}

} // namespace

TEST_F(EveryListTest, EveryListGivesTheRowsRecorded) {
    const QString text = EveryListText(VariedFolderMasters());
    if (qEnvironmentVariableIsSet("KELVOR_RECORD_LISTS")) {
        QFile f(RecordedPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    QFile f(RecordedPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << RecordedPath().toStdString();
    ExpectSameLists(text, QString::fromUtf8(f.readAll()));
}
