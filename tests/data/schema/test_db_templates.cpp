// The empty databases made at build time: a first start that copies them leaves exactly the
// files the builders make (every table, column, type, default, check, index and trigger,
// and every row), and a template that is not this build's whole template of its kind is
// never taken, the build then making the file as it always did.

#include "data/schema/db_templates.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace schema;
using testing_support::TempProgramFolder;

namespace {

// The templates of this build, made by the tool's own routine into a folder of the test.
class Templates {
  public:
    Templates() {
        QString failure;
        made_ = MakeTemplates(dir_.path(), &failure);
        EXPECT_TRUE(made_) << failure.toStdString();
    }
    ~Templates() { SetTemplateFolder(QString()); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    void use() const { SetTemplateFolder(dir_.path()); }

  private:
    TempProgramFolder dir_;
    bool made_ = false;
};

// Everything a file holds, in words to compare: its header's stamp and mark, the statement
// of every table, index and trigger (columns, types, defaults, checks), and every row.
QStringList Contents(const QString& path) {
    QStringList out;
    auto d = db::Database::Open(path);
    out << "user_version " + d->Scalar("PRAGMA user_version").toString();
    out << "application_id " + d->Scalar("PRAGMA application_id").toString();
    const db::QueryResult objects =
        d->Query("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
    for (const QVariantList& row : objects.rows) {
        out << row[0].toString() + " " + row[1].toString() + " " + row[2].toString() + " " + row[3].toString();
        if (row[0].toString() != "table") continue;
        const db::QueryResult rows = d->Query("SELECT * FROM " + db::Quote(row[1].toString()) + " ORDER BY rowid");
        for (const QVariantList& r : rows.rows) {
            QStringList values;
            for (const QVariant& v : r) values << (v.isNull() ? QString("NULL") : v.typeName() + (":" + v.toString()));
            out << row[1].toString() + ": " + values.join("|");
        }
    }
    d->Close();
    return out;
}

// The first start's builds, in its order, with the rows it writes: the person database's
// own rows (a header and footer row, a settings row) and the print database's lines.
void FirstStartBuilds(const QDir& dir) {
    auto f = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    const auto personRows = [](db::Database& d) {
        CheckHeadFootTable(d);
        d.Execute("INSERT INTO DefInvOpt (UpDateDB, LoanThreshold, OffIntRate, DisclaimerYesNo, VerNum) "
                  "VALUES (?, ?, ?, ?, ?)",
                  {CurrentSchemaVersion, 3000.0, 8.25, 0, 130.0});
    };
    ASSERT_TRUE(MAKENEWDB({f(PersonWorkFile), f(TrustWorkFile), f(CompanyWorkFile)}, personRows).ok);
    ASSERT_TRUE(MAKESETUPUT(f(SettingsFile)).ok);
    bool withLines = false;
    ASSERT_TRUE(MakePrintDatabaseWithLines(f(PersonWorkFile), f(PrintFile), &withLines).ok);
    EXPECT_TRUE(withLines);
    ASSERT_TRUE(MakeFormGenDatabase(f(FormGenFile)).ok);
}

const DatabaseKind kKinds[] = {DatabaseKind::PersonWork, DatabaseKind::TrustWork, DatabaseKind::CompanyWork,
                               DatabaseKind::Settings,   DatabaseKind::Print,     DatabaseKind::FormGen};

} // namespace

TEST(DbTemplates, AFirstStartFromTheTemplatesLeavesTheFilesTheBuildersMake) {
    TempProgramFolder built, copied;
    SetTemplateFolder(QString());
    FirstStartBuilds(QDir(built.path()));
    const Templates templates;
    templates.use();
    for (const DatabaseKind kind : kKinds) {
        // Each kind's template is taken (nothing is left at the name when one is not).
        const QString probe = QDir(copied.path()).filePath("probe.building");
        EXPECT_TRUE(CopyTemplate(kind, probe)) << FileNameOf(kind);
        QFile::remove(probe);
    }
    FirstStartBuilds(QDir(copied.path()));
    for (const DatabaseKind kind : kKinds) {
        const QString name = QString::fromLatin1(FileNameOf(kind));
        const QStringList made = Contents(QDir(built.path()).filePath(name));
        EXPECT_GT(made.size(), 8) << name.toStdString();
        EXPECT_EQ(Contents(QDir(copied.path()).filePath(name)), made) << name.toStdString();
        EXPECT_FALSE(QFile::exists(QDir(copied.path()).filePath(name + ".building")));
    }
}

TEST(DbTemplates, ATemplateNotWholeOrOfAnotherBuildIsNotTakenAndTheBuildMakesTheFile) {
    TempProgramFolder reference;
    SetTemplateFolder(QString());
    FirstStartBuilds(QDir(reference.path()));
    // Each case spoils the print database's template (the largest) or its line in SUMS.
    struct Case {
        const char* what;
        void (*spoil)(const QString& file, const QString& sums);
    };
    const Case cases[] = {
        {"a byte changed in a table's page",
         [](const QString& file, const QString&) {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.seek(5 * 4096 + 100);
             char c = 0;
             f.peek(&c, 1);
             c = char(c ^ 0x10);
             f.write(&c, 1);
         }},
        {"cut short by a page",
         [](const QString& file, const QString&) { ASSERT_TRUE(QFile::resize(file, QFile(file).size() - 4096)); }},
        {"another build's stamp, its size and sum in SUMS as they are",
         [](const QString& file, const QString&) {
             {
                 auto d = db::Database::Open(file);
                 d->Execute("PRAGMA user_version = 12345");
                 d->Close();
             }
             QString failure;
             ASSERT_TRUE(WriteTemplateSums(QFileInfo(file).absolutePath(), &failure)) << failure.toStdString();
         }},
        {"no line in SUMS",
         [](const QString&, const QString& sums) {
             QFile s(sums);
             ASSERT_TRUE(s.open(QIODevice::ReadOnly));
             QByteArray kept;
             for (const QByteArray& line : s.readAll().split('\n'))
                 if (!line.startsWith(PrintFile) && !line.isEmpty()) kept += line + '\n';
             s.close();
             ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
             s.write(kept);
         }},
        {"no SUMS", [](const QString&, const QString& sums) { ASSERT_TRUE(QFile::remove(sums)); }},
        {"no template", [](const QString& file, const QString&) { ASSERT_TRUE(QFile::remove(file)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Templates templates;
        c.spoil(templates.file(PrintFile), templates.file("SUMS"));
        templates.use();
        TempProgramFolder folder;
        const QString probe = folder.file("probe.building");
        EXPECT_FALSE(CopyTemplate(DatabaseKind::Print, probe));
        EXPECT_FALSE(QFile::exists(probe));
        FirstStartBuilds(QDir(folder.path()));
        for (const DatabaseKind kind : kKinds) {
            const QString name = QString::fromLatin1(FileNameOf(kind));
            EXPECT_EQ(Contents(folder.file(name)), Contents(QDir(reference.path()).filePath(name)))
                << name.toStdString();
        }
    }
}
