// The first row of a table kept while its file is unchanged: given again without a read
// while the file shows the stamp it was read at, read again after any write, and carried
// over a clean end by the note.

#include "data/schema/clean_end.h"
#include "data/schema/first_rows.h"
#include "platform/db/db.h"
#include "platform/db/db_test_helpers.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <functional>

using namespace schema;
using db_test::Col;
using db_test::ErrorOf;
using testing_support::ProgramFolderTest;

namespace {

class FirstRowsTest : public ProgramFolderTest {
  public:
    QString file() const { return folder.file("Kelv2026.mdb"); }
    QString root() const { return QFileInfo(file()).absolutePath(); }

    void MakeFile() {
        QFile::remove(file());
        auto d = db::Database::Create(file());
        d->CreateTable("DefInvOpt", {Col("In Use", db::FieldType::Boolean), Col("UpDateDB", db::FieldType::Integer),
                                     Col("LoanThreshold", db::FieldType::Double),
                                     Col("PractNo", db::FieldType::Text, 20)});
        d->CreateTable("Empty", {Col("A", db::FieldType::Long)});
        d->Execute("INSERT INTO DefInvOpt (UpDateDB, LoanThreshold, PractNo) VALUES (12, 3000, 'PR 1')");
        d->Execute("INSERT INTO DefInvOpt (UpDateDB, LoanThreshold, PractNo) VALUES (13, 4000, 'PR 2')");
        d->Close();
    }
    void Exec(const QString& sql) {
        auto d = db::Database::Open(file());
        d->Execute(sql);
        d->Close();
    }
    // What a table-type recordset reads of the first row, column by column.
    QVariant Read(const QString& table, const QString& column) {
        auto d = db::Database::Open(file());
        QVariant v;
        {
            db::Recordset rs = d->OpenRecordset(table);
            v = rs.Field(column);
        }
        d->Close();
        return v;
    }
};

} // namespace

// Each value as the recordset gives it, its type with it; the errors the recordset raises.
TEST_F(FirstRowsTest, TheRowIsWhatTheRecordsetReads) {
    MakeFile();
    const FirstRowValues row = FirstRowOf(file(), "definvopt");
    ASSERT_FALSE(row.empty());
    for (const char* column : {"In Use", "UpDateDB", "LoanThreshold", "PractNo"}) {
        SCOPED_TRACE(column);
        const QVariant read = Read("DefInvOpt", column);
        EXPECT_EQ(row.field(QString(column).toUpper()), read);
        EXPECT_EQ(row.field(column).typeId(), read.typeId());
    }
    EXPECT_EQ(ErrorOf([&] { row.field("VerNum"); }), db::err::IndexNotFound);
    const FirstRowValues none = FirstRowOf(file(), "Empty");
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(ErrorOf([&] { none.field("A"); }), db::err::NoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { FirstRowOf(file(), "Missing"); }), db::err::TableNotFound);
}

// Given again while the file is unchanged; after a write, what the file holds now. The
// note carries the row over a clean end only beside its file's stamp: the next start is
// given the noted row (here a value put into the note by hand shows it is not read again)
// while the file is untouched, and what the file holds once anything wrote it.
TEST_F(FirstRowsTest, AKeptRowIsGivenOnlyWhileItsFileIsUnchanged) {
    MakeFile();
    EXPECT_EQ(FirstRowOf(file(), "DefInvOpt").field("PractNo"), "PR 1");
    Exec("UPDATE DefInvOpt SET PractNo = 'PR 9' WHERE UpDateDB = 12");
    EXPECT_EQ(FirstRowOf(file(), "DefInvOpt").field("PractNo"), "PR 9");

    const auto noteAndTake = [&](const std::function<void(QByteArray&)>& edit) {
        ASSERT_TRUE(NoteCleanEnd(root(), {file()}, {}, {}, {}, KeptRowsToNote()));
        QFile n(CleanEndNotePath(root()));
        ASSERT_TRUE(n.open(QIODevice::ReadWrite));
        QByteArray text = n.readAll();
        edit(text);
        n.resize(0);
        n.seek(0);
        n.write(text);
        n.close();
        KeepNotedRows(CleanEnd::Take(root()).Rows());
    };
    // The note's row made to say "PR X": only a row taken from the note can say it.
    const auto forged = [](QByteArray& text) {
        // A text is written as UTF-16, high byte first.
        const auto utf16 = [](const char* latin) {
            QByteArray out;
            for (const char* c = latin; *c; ++c) out.append('\0').append(*c);
            return out;
        };
        bool found = false;
        for (qsizetype at = text.indexOf("row "); at >= 0; at = text.indexOf("row ", at + 1)) {
            const qsizetype tab = text.indexOf('\t', at);
            QByteArray bytes = QByteArray::fromHex(text.mid(at + 4, tab - at - 4));
            if (!bytes.contains(utf16("PR 9"))) continue;
            found = true;
            bytes.replace(utf16("PR 9"), utf16("PR X"));
            text.replace(at + 4, tab - at - 4, bytes.toHex());
        }
        ASSERT_TRUE(found);
    };
    noteAndTake(forged);
    EXPECT_EQ(FirstRowOf(file(), "DefInvOpt").field("PractNo"), "PR X") << "the noted row, not read again";
    noteAndTake([](QByteArray&) {}); // the forged row noted again, the file still as it was
    EXPECT_EQ(FirstRowOf(file(), "DefInvOpt").field("PractNo"), "PR X");
    Exec("UPDATE DefInvOpt SET LoanThreshold = 5000 WHERE UpDateDB = 12");
    const FirstRowValues after = FirstRowOf(file(), "DefInvOpt");
    EXPECT_EQ(after.field("PractNo"), "PR 9") << "written since the note: read again";
    EXPECT_EQ(after.field("LoanThreshold").toDouble(), 5000);

    // A note whose row cannot be read is no row: the file is read.
    noteAndTake([](QByteArray& text) { text.replace("row ", "row 00"); });
    EXPECT_EQ(FirstRowOf(file(), "DefInvOpt").field("PractNo"), "PR 9");
}
