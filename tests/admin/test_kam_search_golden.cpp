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

QString RecordedPath() { return QDir(SourceDir()).filePath(QStringLiteral("tests/data/admin/kam_search_every_list.txt")); }

} // namespace

class EveryListTest : public KAMSearchTest {};

TEST_F(EveryListTest, EveryListGivesTheRowsRecorded) {
    const SearchMasters masters{master, folder.file("work/KelvTrust2026.Mdb"), folder.file("work/KelvCompany2026.Mdb")};
    WriteVariedClients(masters);
    const QString text = EveryListText(masters);
    if (qEnvironmentVariableIsSet("KELVOR_RECORD_LISTS")) {
        QFile f(RecordedPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    QFile f(RecordedPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << RecordedPath().toStdString();
    const QStringList want = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    const QStringList got = text.split(QLatin1Char('\n'));
    // The first line that differs, with the run it belongs to.
    QString run;
    for (qsizetype i = 0; i < std::min(want.size(), got.size()); ++i) {
        if (want[i].startsWith(QLatin1String("== "))) run = want[i];
        ASSERT_EQ(got[i].toStdString(), want[i].toStdString()) << "line " << i + 1 << " of " << run.toStdString();
    }
    EXPECT_EQ(got.size(), want.size());
}
