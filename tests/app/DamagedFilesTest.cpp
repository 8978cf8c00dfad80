// Damaged databases at start-up: the program starts, the damaged file is kept aside, what
// can still be read of it is back in the new file, and the practice's header and footer
// lines are in both databases afterwards.
#include "AppFixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using app::StartupResult;
using apptest::AppTest;

namespace {

const QString kHeader[4] = {"Botha & Partners", "Registered Tax Practitioners", "PO Box 12, Pretoria",
                            "Tel 012 345 6789"};
const QString kFooter[4] = {"Practice no. PR-0123", "", "SARS practitioner 12345", "Footer four"};

enum class Damage { RandomBytes, EmptyFile, Truncated2000, FailsIntegrity };

const char* Name(Damage d) {
    switch (d) {
    case Damage::RandomBytes: return "random bytes";
    case Damage::EmptyFile: return "truncated to 0";
    case Damage::Truncated2000: return "truncated to 2000";
    case Damage::FailsIntegrity: return "fails the integrity check";
    }
    return "";
}

// The tables each file keeps the practice's own data in; the integrity damage spares them.
QStringList KeptTables(const QString& file) {
    if (file == "Kelv2026.mdb") return {"HeadFoot", "DefInvOpt", "Kelv2026"};
    if (file == "KelvTrust2026.Mdb") return {"TRUSTDetails"};
    if (file == "KelvCompany2026.Mdb") return {"CompanyDetails"};
    if (file == "SETTINGS.Mdb") return {"StartupOptions", "EstateDutyEst"};
    return {"HeadFoot"};
}

// Overwrites the root page of one table that holds nothing of the above, so the file
// opens but the engine's integrity check fails on it. Returns the table's name.
QString CorruptOneTable(const QString& path, const QStringList& spare) {
    auto d = db::Database::Open(path);
    const int pageSize = d->Scalar("PRAGMA page_size").toInt();
    const db::QueryResult r =
        d->Query("SELECT name, rootpage FROM sqlite_master WHERE type = 'table' ORDER BY rootpage DESC");
    QString victim;
    int page = 0;
    for (const auto& row : r.rows) {
        bool kept = false;
        for (const QString& s : spare) kept |= row[0].toString().compare(s, Qt::CaseInsensitive) == 0;
        if (!kept && row[1].toInt() > 1) {
            victim = row[0].toString();
            page = row[1].toInt();
            break;
        }
    }
    d->Close();
    QFile f(path);
    if (victim.isEmpty() || !f.open(QIODevice::ReadWrite)) return QString();
    f.seek(qint64(page - 1) * pageSize);
    f.write(QByteArray(pageSize, char(0xA5)));
    return victim;
}

void DamageFile(const QString& path, Damage how) {
    QFile f(path);
    const qint64 size = f.size();
    switch (how) {
    case Damage::RandomBytes: {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray noise(int(size), 0);
        for (char& c : noise) c = char(QRandomGenerator::global()->bounded(256));
        f.write(noise);
        break;
    }
    case Damage::EmptyFile: ASSERT_TRUE(f.resize(0)); break;
    case Damage::Truncated2000: ASSERT_TRUE(f.resize(2000)); break;
    case Damage::FailsIntegrity: break;
    }
}

} // namespace

class DamagedFilesTest : public AppTest, public testing::WithParamInterface<const char*> {
  protected:
    // A practice that has worked with the program: header and footer lines saved in both
    // databases, a practitioner default, an off-line save of each kind, the About window
    // switched off.
    void FirstStartAndWork() {
        ui::script::QueueModal(&apptest::AcceptDisclaimer);
        ASSERT_EQ(Start(), StartupResult::Completed);
        EndWindow();
        for (const char* file : {"Kelv2026.mdb", "ZADARARI.mdb"}) {
            auto d = Open(file);
            QVariantList v;
            for (const QString& l : kHeader) v << l;
            for (const QString& l : kFooter) v << l;
            d->Execute("UPDATE HeadFoot SET HEADERV0 = ?, HEADERV1 = ?, HEADERV2 = ?, HEADERV3 = ?, "
                       "footv0 = ?, footv1 = ?, footv2 = ?, footv3 = ?",
                       v);
            d->Close();
        }
        auto p = Open("Kelv2026.mdb");
        p->Execute("UPDATE DefInvOpt SET PractNo = 'PR01234', LoanThreshold = 4500");
        p->Execute("INSERT INTO Kelv2026 (TempSave, UserName, PERS2, Surname) VALUES (-1, 'A', 'J', 'Botha')");
        p->Close();
        auto t = Open("KelvTrust2026.Mdb");
        t->Execute("INSERT INTO TRUSTDetails (TempSave, UserName, TrustName) VALUES (-1, 'A', 'Botha Trust')");
        t->Close();
        auto c = Open("KelvCompany2026.Mdb");
        c->Execute("INSERT INTO CompanyDetails (TempSave, UserName, CompanyRegName) VALUES (-1, 'A', 'B (Pty) Ltd')");
        c->Close();
        auto s = Open("SETTINGS.Mdb");
        s->Execute("UPDATE StartupOptions SET ViewAbout = 0");
        s->Close();
    }

    void ExpectLinesInBothDatabases() {
        for (const char* file : {"Kelv2026.mdb", "ZADARARI.mdb"}) {
            SCOPED_TRACE(file);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(FirstRowValue(file, "HeadFoot", QString("HEADERV%1").arg(i)).toString(), kHeader[i]);
                EXPECT_EQ(FirstRowValue(file, "HeadFoot", QString("footv%1").arg(i)).toString(), kFooter[i]);
            }
        }
        for (int i = 0; i < 4; ++i) EXPECT_EQ(data::CD().print.HeaderLines[i], kHeader[i]);
    }
};

// One run per database file, each through the four kinds of damage.
TEST_P(DamagedFilesTest, EachDamageIsKeptAsideAndWhatCanBeReadComesBack) {
    const char* file = GetParam();
    const Damage damages[] = {Damage::RandomBytes, Damage::EmptyFile, Damage::Truncated2000, Damage::FailsIntegrity};
    {
        for (Damage how : damages) {
            SCOPED_TRACE(QString("%1, %2").arg(file, Name(how)).toStdString());
            // Every case in a program folder of its own.
            for (const QString& f : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(Path(f));
            data::CD() = data::ClientData{};
            ui::script::ClearRecord();
            FirstStartAndWork();
            QString lostTable;
            if (how == Damage::FailsIntegrity) {
                lostTable = CorruptOneTable(Path(file), KeptTables(file));
                ASSERT_FALSE(lostTable.isEmpty());
            } else {
                DamageFile(Path(file), how);
            }

            data::CD() = data::ClientData{};
            ui::script::ClearRecord();
            // Where the settings row was lost with its file, the disclaimer is asked again.
            ui::script::QueueModal(&apptest::AcceptDisclaimer);
            ASSERT_EQ(Start(), StartupResult::Completed);

            // Kept aside, and a sound database in its place.
            const QStringList aside = QDir(folder.path()).entryList({QString(file) + ".damaged-*"}, QDir::Files);
            EXPECT_EQ(aside.size(), 1);
            {
                auto d = Open(file);
                EXPECT_TRUE(d->IntegrityCheck());
                d->Close();
            }
            // The message names the file and what came back.
            const int at = Titles().indexOf("Database Repaired!");
            ASSERT_GE(at, 0);
            QString told;
            for (const auto& s : ui::script::Record())
                if (s.title == "Database Repaired!") told = s.text;
            EXPECT_TRUE(told.contains(QDir::toNativeSeparators(Path(file)))) << told.toStdString();

            if (how == Damage::FailsIntegrity) {
                EXPECT_TRUE(told.contains("tables lost: " + lostTable)) << told.toStdString();
                for (const QString& t : KeptTables(file)) EXPECT_TRUE(told.contains(t)) << t.toStdString();
                // The readable tables are back, with their rows.
                const QString f = file;
                if (f == "Kelv2026.mdb") {
                    EXPECT_EQ(FirstRowValue(file, "DefInvOpt", "PractNo").toString(), "PR01234");
                    EXPECT_EQ(data::CD().practice.DefaultPractNo, "PR01234");
                    EXPECT_DOUBLE_EQ(data::CD().practice.LoanThreshold, 4500);
                    EXPECT_EQ(RowCount(file, "DefInvOpt"), 1);
                    EXPECT_EQ(RowCount(file, "HeadFoot"), 1);
                    EXPECT_TRUE(data::CD().app.PersonTempSave);
                } else if (f == "KelvTrust2026.Mdb") {
                    EXPECT_TRUE(data::CD().app.TrustTempSave);
                } else if (f == "KelvCompany2026.Mdb") {
                    EXPECT_TRUE(data::CD().app.CompanyTempSave);
                } else if (f == "SETTINGS.Mdb") {
                    EXPECT_EQ(RowCount(file, "StartupOptions"), 1);
                    EXPECT_EQ(data::CD().app.ViewAbout, std::optional<bool>(false)); // the About window stays off
                } else {
                    EXPECT_EQ(RowCount(file, "HeadFoot"), 1);
                }
            } else {
                EXPECT_TRUE(told.contains("nothing of it could be read")) << told.toStdString();
            }
            // The other files' off-line saves are untouched.
            if (QString(file) != "KelvTrust2026.Mdb") {
                EXPECT_TRUE(data::CD().app.TrustTempSave);
            }
            ExpectLinesInBothDatabases();
            EndWindow();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFilesTest,
                         testing::Values("Kelv2026.mdb", "KelvTrust2026.Mdb", "KelvCompany2026.Mdb", "ZADARARI.mdb",
                                         "SETTINGS.Mdb"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             QString name = QString::fromLatin1(info.param);
                             return name.replace('.', '_').toStdString();
                         });

// Sound files are checked at every start and never set aside.
TEST_F(DamagedFilesTest, ASoundFileIsNeverSetAside) {
    FirstStartAndWork();
    data::CD() = data::ClientData{};
    ui::script::ClearRecord();
    ASSERT_EQ(Start(), StartupResult::Completed);
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.damaged-*"}, QDir::Files).isEmpty());
    EXPECT_FALSE(Titles().contains("Database Repaired!"));
    ExpectLinesInBothDatabases();
}

// The person database made anew in other ways: deleted by hand, or damaged while another
// working database is missing too. Its lines come back from the print database either way.
TEST_F(DamagedFilesTest, APersonDatabaseMadeAnewTakesItsLinesFromThePrintDatabase) {
    for (bool alsoTrustMissing : {false, true}) {
        SCOPED_TRACE(alsoTrustMissing ? "damaged, trust missing" : "deleted");
        for (const QString& f : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(Path(f));
        data::CD() = data::ClientData{};
        FirstStartAndWork();
        if (alsoTrustMissing) {
            DamageFile(Path("Kelv2026.mdb"), Damage::RandomBytes);
            ASSERT_TRUE(QFile::remove(Path("KelvTrust2026.Mdb")));
        } else {
            ASSERT_TRUE(QFile::remove(Path("Kelv2026.mdb")));
        }
        data::CD() = data::ClientData{};
        ui::script::ClearRecord();
        ui::script::QueueModal(&apptest::AcceptDisclaimer);
        ASSERT_EQ(Start(), StartupResult::Completed);
        ExpectLinesInBothDatabases();
        EXPECT_EQ(RowCount("Kelv2026.mdb", "HeadFoot"), 1);
        EndWindow();
    }
}
