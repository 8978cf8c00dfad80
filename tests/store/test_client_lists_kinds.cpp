// The windows' reads of a master on both kinds of practice server: the Browse lists of the
// persons, trusts and companies, Retrieve's search by surname, the person Delete list with
// the continuation row's tax reference, and the reach check. The same clients are written
// into a server folder's files and into a PostgreSQL server's schemas and must come back as
// the same lines in the same order: the file engine's NOCASE order (A-Z folded to a-z and
// nothing else, a missing name first, one name in the order saved).

#include "store/network_fixture.h"
#include "store/server_fixture.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "store/records/client_lists.h"
#include "store/records/company_store.h"
#include "store/master.h"
#include "store/network_session.h"
#include "store/server/server_master.h"
#include "store/records/trust_open.h"

#include <gtest/gtest.h>

using namespace store;
using namespace testing_support;

namespace {

enum class Kind { Folder, Server };

std::string KindName(const testing::TestParamInfo<Kind>& i) {
    return i.param == Kind::Folder ? "ServerFolder" : "PostgreSQL";
}

// "DESC" is written quoted: a keyword to both engines.
const QStringList kIds = {"Kelv2026",   "Kelv2026Cont",   "DCLNO",      "PERS2",          "Surname",
                          "PERS3",      "UserName",       "TaxRefNo_1", "TaxRefNo_2",     "TaxRefNo_3",
                          "TaxRefNo_4", "TRUSTDetails",   "TDCLNO",     "TrustName",      "TrustRegNo",
                          "TrustTaxNo", "CompanyDetails", "CDCLNO",     "CompanyRegName", "CompanyRegNo"};

// The persons, in the order saved. Null: no surname at all.
struct Person {
    double dclno;
    const char* surname;
    const char* initials;
    const char* ref;
    const char* user;
};
const Person kPersons[] = {
    {11, "van der Merwe", "A J", "R11", ""},
    {12, "Botha", "P", "R12", "Anna"},
    {13, nullptr, "X", "R13", ""},
    {14, "botha", "Q", "R14", ""},      // the same surname as 12 without regard to case: after it
    {15, "\u00c9mile", "E", "R15", ""}, // beyond every ASCII letter
    {16, "Zulu", "Z", "R16", ""},
    {17, "", "N", "R17", ""},       // an empty surname is after a missing one, before any text
    {18, "_under", "U", "R18", ""}, // '_' is before the letters once they are folded to lower case
};
// Their Browse order.
const double kSurnameOrder[] = {13, 17, 18, 12, 14, 11, 16, 15};

QVariant Text(const char* s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(QMetaType(QMetaType::QString)); }

} // namespace

class ClientListsOnBothKinds : public NetworkTest, public testing::WithParamInterface<Kind> {
  protected:
    void SetUp() override {
        NetworkTest::SetUp();
        if (GetParam() == Kind::Server) {
            const ServerMasters s = MakeServerMasters();
            ASSERT_FALSE(HasFailure());
            masters = s.masters;
            auto& app = data::CD().app;
            app.DbPathPersonMain = masters.person;
            app.DbPathTrustMain = masters.trust;
            app.DbPathCompanyMain = masters.company;
        }
        for (const Person& p : kPersons)
            ExecOn(masters.person,
                   "INSERT INTO Kelv2026 (DCLNO, Surname, PERS2, PERS3, \"DESC\", UserName) VALUES (?, ?, ?, ?, ?, ?)",
                   kIds,
                   {p.dclno, Text(p.surname), Text(p.initials), Text(p.ref), QString("desc %1").arg(p.dclno),
                    Text(p.user)});
    }
};

TEST_P(ClientListsOnBothKinds, TheBrowseListOfPersonsIsInSurnameOrderWithEveryColumn) {
    const std::vector<FileListLine> lines = ReadFileList(masters.person);
    ASSERT_EQ(lines.size(), std::size(kSurnameOrder));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].dclno, kSurnameOrder[i]) << i;
        const Person& p = *std::find_if(std::begin(kPersons), std::end(kPersons),
                                        [&](const Person& q) { return q.dclno == lines[i].dclno; });
        EXPECT_EQ(lines[i].surname, QString::fromUtf8(p.surname ? p.surname : ""));
        EXPECT_EQ(lines[i].initials, QString::fromUtf8(p.initials));
        EXPECT_EQ(lines[i].ref, QString::fromUtf8(p.ref));
        EXPECT_EQ(lines[i].desc, QString("desc %1").arg(p.dclno));
        EXPECT_EQ(lines[i].user, QString::fromUtf8(p.user));
    }
}

TEST_P(ClientListsOnBothKinds, TheOrderIsTheFileEnginesOwnNoCaseOrder) {
    // The engine itself sorts the same rows in a file: the list agrees with it.
    const QString file = folder.file("order.db");
    {
        auto d = db::Database::OpenOrCreate(file);
        d->Execute("CREATE TABLE t (k REAL, s TEXT)");
        for (const Person& p : kPersons) d->Execute("INSERT INTO t VALUES (?, ?)", {p.dclno, Text(p.surname)});
        const db::QueryResult r = d->Query("SELECT k FROM t ORDER BY s COLLATE NOCASE, rowid");
        const std::vector<FileListLine> lines = ReadFileList(masters.person);
        ASSERT_EQ(r.rows.size(), lines.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].dclno, r.rows[i][0].toDouble()) << i;
        d->Close();
    }
}

TEST_P(ClientListsOnBothKinds, RetrieveFindsTheFirstSurnameAtOrAfterTheText) {
    struct Case {
        const char* from;
        double found; // 0: no match
    } const cases[] = {
        {"b", 12},   {"BOTHA", 12}, {"bothaa", 11}, {"a", 12},         {"_", 18},    {"", 17},
        {"Van", 11}, {"zz", 15},    {"\u00c9", 15}, {"\u00c9milf", 0}, {"zulu", 16},
    };
    for (const Case& c : cases) {
        const SurnameSearch s = SearchSurnames(masters.person, QString::fromUtf8(c.from));
        ASSERT_EQ(s.lines.size(), std::size(kSurnameOrder)) << c.from;
        for (size_t i = 0; i < s.lines.size(); ++i) EXPECT_EQ(s.lines[i].dclno, kSurnameOrder[i]) << c.from;
        if (c.found == 0) {
            EXPECT_FALSE(s.found) << c.from;
        } else {
            ASSERT_TRUE(s.found) << c.from;
            EXPECT_EQ(s.lines[*s.found].dclno, c.found) << c.from;
        }
    }
}

// A surname saved with blanks around it is listed by Browse as saved; Retrieve, which drops
// the blanks of what is typed, compares on the surname without its blanks too, and steps
// from it to its neighbours in that order.
TEST_P(ClientListsOnBothKinds, RetrieveFindsASurnameSavedWithBlanksAroundIt) {
    ExecOn(masters.person, "INSERT INTO Kelv2026 (DCLNO, Surname, PERS2) VALUES (?, ?, 'P')", kIds,
           {19.0, QString("  padded  ")});
    const std::vector<FileListLine> listed = ReadFileList(masters.person);
    ASSERT_TRUE(std::any_of(listed.begin(), listed.end(),
                            [](const FileListLine& l) { return l.dclno == 19 && l.surname == "  padded  "; }));
    struct Case {
        const char* typed;
        double found;
        double next; // the line after the one found
    } const cases[] = {
        {"padded", 19, 11}, {"PADDED", 19, 11}, {"  padded  ", 19, 11}, {"p", 19, 11},
        {"pad", 19, 11},    {"b", 12, 14},      {"paddee", 11, 16},     {"o", 19, 11},
    };
    for (const Case& c : cases) {
        // Retrieve's Search drops the blanks of what is typed.
        const SurnameSearch s = SearchSurnames(masters.person, QString::fromUtf8(c.typed).trimmed());
        ASSERT_EQ(s.lines.size(), std::size(kSurnameOrder) + 1) << c.typed;
        ASSERT_TRUE(s.found) << c.typed;
        EXPECT_EQ(s.lines[*s.found].dclno, c.found) << c.typed;
        EXPECT_EQ(s.lines[(*s.found + 1) % s.lines.size()].dclno, c.next) << c.typed;
        if (c.found == 19) {
            EXPECT_EQ(s.lines[*s.found].surname, "  padded  ");
        }
    }
}

TEST_P(ClientListsOnBothKinds, AnEmptyMasterGivesNoLinesAndNoMatch) {
    ExecOn(masters.person, "DELETE FROM Kelv2026", kIds);
    EXPECT_TRUE(ReadFileList(masters.person).empty());
    const SurnameSearch s = SearchSurnames(masters.person, "a");
    EXPECT_TRUE(s.lines.empty());
    EXPECT_FALSE(s.found);
    EXPECT_TRUE(ReadTrustList(masters.trust).empty());
    EXPECT_TRUE(ReadCompanyList(masters.company).empty());
}

TEST_P(ClientListsOnBothKinds, TheDeleteListCarriesTheContinuationRowsTaxReference) {
    // 12 has two continuation rows (the first written counts), 14 one, the rest none.
    ExecOn(masters.person,
           "INSERT INTO Kelv2026Cont (DCLNO, TaxRefNo_1, TaxRefNo_2, TaxRefNo_3, TaxRefNo_4) VALUES (?, ?, ?, ?, ?)",
           kIds, {12.0, "0123", "456", "78", "9"});
    ExecOn(masters.person,
           "INSERT INTO Kelv2026Cont (DCLNO, TaxRefNo_1, TaxRefNo_2, TaxRefNo_3, TaxRefNo_4) VALUES (?, ?, ?, ?, ?)",
           kIds, {12.0, "9999", "", "", ""});
    ExecOn(masters.person, "INSERT INTO Kelv2026Cont (DCLNO, TaxRefNo_2) VALUES (?, ?)", kIds, {14.0, "22"});
    const std::vector<PersonDeleteListLine> lines = ReadPersonDeleteList(masters.person);
    ASSERT_EQ(lines.size(), std::size(kSurnameOrder));
    for (size_t i = 0; i < lines.size(); ++i) {
        const PersonDeleteListLine& l = lines[i];
        EXPECT_EQ(l.person.dclno, kSurnameOrder[i]);
        const QStringList refs{l.taxRef[0], l.taxRef[1], l.taxRef[2], l.taxRef[3]};
        if (l.person.dclno == 12) {
            EXPECT_TRUE(l.hasCont);
            EXPECT_EQ(refs, QStringList({"0123", "456", "78", "9"}));
        } else if (l.person.dclno == 14) {
            EXPECT_TRUE(l.hasCont);
            EXPECT_EQ(refs, QStringList({"", "22", "", ""}));
        } else {
            EXPECT_FALSE(l.hasCont) << l.person.dclno;
            EXPECT_EQ(refs, QStringList({"", "", "", ""}));
        }
    }
}

TEST_P(ClientListsOnBothKinds, TheTrustAndCompanyListsAreInNameOrder) {
    struct Entity {
        double key;
        const char* name;
        const char* regNo;
        const char* taxNo;
        const char* user;
    } const entities[] = {
        {1, "beta Trust", "IT1/99", "9000", ""},
        {2, nullptr, "IT2/99", "9001", ""},
        {3, "Alpha Trust", "IT3/99", "9002", "Ben"},
        {4, "alpha trust", nullptr, nullptr, nullptr},
    };
    const double order[] = {2, 3, 4, 1};
    for (const Entity& e : entities) {
        ExecOn(masters.trust,
               "INSERT INTO TRUSTDetails (TDCLNO, TrustName, TrustRegNo, TrustTaxNo, UserName) VALUES (?, ?, ?, ?, ?)",
               kIds, {e.key, Text(e.name), Text(e.regNo), Text(e.taxNo), Text(e.user)});
        ExecOn(masters.company,
               "INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, CompanyRegNo, UserName) VALUES (?, ?, ?, ?)", kIds,
               {e.key, Text(e.name), Text(e.regNo), Text(e.user)});
    }
    const auto text = [](const char* s) { return QString::fromUtf8(s ? s : ""); };
    const std::vector<TrustListLine> trusts = ReadTrustList(masters.trust);
    const std::vector<CompanyListLine> companies = ReadCompanyList(masters.company);
    ASSERT_EQ(trusts.size(), std::size(order));
    ASSERT_EQ(companies.size(), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i) {
        const Entity& e = entities[size_t(order[i]) - 1];
        EXPECT_EQ(trusts[i].tdclno, e.key);
        EXPECT_EQ(trusts[i].name, text(e.name));
        EXPECT_EQ(trusts[i].regNo, text(e.regNo));
        EXPECT_EQ(trusts[i].taxNo, text(e.taxNo));
        EXPECT_EQ(trusts[i].user, text(e.user));
        EXPECT_EQ(companies[i].key, e.key);
        EXPECT_EQ(companies[i].regName, text(e.name));
        EXPECT_EQ(companies[i].regNo, text(e.regNo));
        EXPECT_EQ(companies[i].user, text(e.user));
    }
}

TEST_P(ClientListsOnBothKinds, TheReachCheckTellsAWrongDatabaseFromAReachedOne) {
    struct Case {
        QString table;
        bool ok;
    } const cases[] = {{"", true}, {"Kelv2026", true}, {"kelv2026", true}, {"NoSuchTable", false}};
    for (const Case& c : cases) {
        const StepResult r = RunMasterStep([&] { Master::At(masters.person)->checkReach(c.table); });
        EXPECT_EQ(r.ok(), c.ok) << c.table.toStdString() << " " << r.description.toStdString();
        if (!c.ok) {
            EXPECT_EQ(r.number, db::err::ObjectNotFound);
            EXPECT_TRUE(Unreachable(r));
        }
    }
}

TEST_P(ClientListsOnBothKinds, AListOfAColumnTheMasterLacksIsAClearFailure) {
    const StepResult r = RunMasterStep([&] {
        Master::At(masters.person)->readList("Kelv2026", {"DCLNO", "NoSuchColumn"}, {}, [](const ListRow&) {});
    });
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.description.isEmpty());
    const StepResult t = RunMasterStep(
        [&] { Master::At(masters.person)->readList("NoSuchTable", {"DCLNO"}, {}, [](const ListRow&) {}); });
    EXPECT_FALSE(t.ok());
    EXPECT_FALSE(t.description.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClientListsOnBothKinds, testing::Values(Kind::Folder, Kind::Server), KindName);

// A master that cannot be reached: a folder gone, a server not listening.
TEST(ClientListsUnreachable, BothKindsGiveTheNetworkMessageAndNoList) {
    const QString gone = QStringLiteral("/nonexistent-kelvor-folder/Kelv2026Lan.Mdb");
    // A port nothing listens on.
    const ServerMasters s = MakeServerMasters();
    pg::Address a = s.address;
    a.port = 1; // privileged and never a PostgreSQL server here
    const QString server = ServerLocation(a, schema::ServerPart::Person);
    for (const QString& where : {gone, server}) {
        const StepResult r = RunMasterStep([&] { ReadFileList(where); });
        EXPECT_FALSE(r.ok()) << where.toStdString();
        EXPECT_TRUE(Unreachable(r)) << where.toStdString() << " " << r.number << " " << r.description.toStdString();
        EXPECT_TRUE(Unreachable(RunMasterStep([&] { Master::At(where)->checkReach({}); }))) << where.toStdString();
    }
}
