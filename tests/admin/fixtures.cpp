/*
 * Sets up and tears down the program folder that the search tests run in, and lets them write to
 * the master and read the print database back. SetUp makes the databases and records their paths
 * in the shared data::CD().app. AddTaxpayer and SetStored then open the master by its own path,
 * while Rows and Heading find the print database through that shared state. Each of these helpers
 * closes its connection before it returns.
 */
#include "admin/fixtures.h"

#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/ui/Modal.h"
#include "store/records/person_store.h"
#include "support/SettledClients.h"
#include "support/PdfText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testing_support {

void KAMSearchTest::SetUp() {
    QDir().mkpath(folder.file("server"));
    QDir().mkpath(folder.file("work"));
    master = folder.file("server/Kelv2026Lan.Mdb");
    schema::DatabasePaths paths{master, folder.file("work/KelvTrust2026.Mdb"), folder.file("work/KelvCompany2026.Mdb")};
    ASSERT_TRUE(schema::MAKENEWDB(paths).ok);
    auto& app = data::CD().app;
    app.DbPathPrint = folder.file("ZADARARI.mdb");
    ASSERT_TRUE(schema::MakePrintDatabase(app.DbPathPrint).ok);
    app.DbPathPersonMain = master;
    app.NetworkLoggedOn = true;
    // The search templates beside the program.
    for (const QString& f : QDir(TemplatesDir()).entryList({"kam*.rpt"}, QDir::Files))
        QFile::copy(QDir(TemplatesDir()).filePath(f), folder.file(f));
    admin::SetOpenClientRelease(&release);
    SettleClients();
    ui::script::Begin();
}

void KAMSearchTest::TearDown() {
    ui::script::End();
    // The pointer set in SetUp refers to a member of this fixture, so it has to be cleared before
    // the fixture is destroyed.
    admin::SetOpenClientRelease(nullptr);
    auto& app = data::CD().app;
    app.DbPathPrint.clear();
    app.DbPathPersonMain.clear();
    app.NetworkLoggedOn = false;
    data::CD().person = data::Person{};
}

void KAMSearchTest::AddTaxpayer(double key, const data::Person& p) {
    auto m = db::Database::Open(master);
    db::Transaction t(*m);
    store::WritePersonRows(*m, p, store::SaveHead{QString(), 46000, false}, key, true);
    t.commit();
    m->Close();
}

data::Person KAMSearchTest::Taxpayer(const QString& surname, const QString& initials, double salary) {
    data::Person p;
    p.Surname = surname;
    p.pers2 = initials;
    // Built from the surname's length, so "Adams" gives "015" and so does every other five-letter
    // surname; the value does not tell taxpayers apart.
    p.pers3 = QStringLiteral("01%1").arg(surname.size());
    p.Certificates.assign(1, data::TaxCertificate{});
    p.Certificates[0].CertIncomeRecCode[0] = 3601;
    p.Certificates[0].CertIncomeRec[0] = salary;
    return p;
}

void KAMSearchTest::SetStored(double key, const QString& column, const QVariant& value) {
    auto m = db::Database::Open(master);
    // A column name cannot be bound as a parameter, so it is quoted into the text, while the value
    // and key are bound. An UPDATE that matches no row changes nothing, so the taxpayer must have
    // been added first.
    m->Execute(QStringLiteral("UPDATE Kelv2026 SET %1 = ? WHERE DCLNO = ?").arg(db::Quote(column)), {value, key});
    m->Close();
}

std::vector<std::map<QString, QVariant>> KAMSearchTest::Rows(const QString& table) const {
    auto d = db::Database::Open(data::CD().app.DbPathPrint);
    const db::QueryResult r = d->Query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::Quote(table)));
    std::vector<std::map<QString, QVariant>> rows;
    for (const auto& row : r.rows) {
        std::map<QString, QVariant> m;
        for (int i = 0; i < r.columns.size(); ++i) m[r.columns[i]] = row[i];
        rows.push_back(std::move(m));
    }
    d->Close();
    return rows;
}

QString KAMSearchTest::Heading() const {
    auto d = db::Database::Open(data::CD().app.DbPathPrint);
    const QString h = d->Scalar(QStringLiteral("SELECT Name FROM AllDetailsHeader")).toString();
    d->Close();
    return h;
}

QByteArray digest(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace testing_support
