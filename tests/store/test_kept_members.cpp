// Nothing typed is lost without a reason: every member of the person, the trust and the
// company (and of their records) is kept by a row binding that every reader reads back, or
// is named in the store's one list of what is not kept (store/records/kept_members.h). The members
// are read from the data headers themselves, so a member added to a struct and forgotten
// by the store fails here.

#include "store/header_members.h"

#include "store/records/company_bindings.h"
#include "store/records/kept_members.h"
#include "store/records/client_bindings.h"
#include "store/records/trust_bindings.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

QStringList listed(std::span<const store::NotKept> groups) {
    QStringList names;
    for (const store::NotKept& g : groups) names << g.members;
    return names;
}

template <class Client> void addRead(QStringList& to, std::span<const store::BindingOf<Client>> bindings) {
    for (const auto& b : bindings)
        if (b.set && b.member) to << b.member; // written only, it is not kept: no reader gives it back
}

KeptPaths personKept() {
    KeptPaths k;
    for (const store::OneRowTable& t : store::OneRowTables()) addRead<data::Person>(k.client, t.fields);
    for (const store::RepeatingTable& t : store::RepeatingTables()) {
        addRead<data::Person>(k.client, t.perPerson);
        if (t.countMember) k.client << t.countMember;
        if (!t.records) continue;
        QStringList& fields = k.records[QString::fromLatin1(t.records)];
        for (const store::RecordField& f : t.fields)
            if (f.member) fields << f.member;
    }
    return k;
}

KeptPaths trustKept() {
    KeptPaths k;
    addRead<data::Trust>(k.client, store::TrustDetailsBindings());
    addRead<data::Trust>(k.client, store::TrustIncExpendBindings());
    for (const store::TrustList& l : store::TrustLists()) {
        QStringList& fields = k.records[QString::fromLatin1(l.records)];
        for (const store::TrustListField& f : l.fields) {
            if (!f.member || !f.set) continue;
            if (f.ofTrust)
                k.client << f.member;
            else
                fields << f.member;
        }
    }
    return k;
}

KeptPaths companyKept() {
    KeptPaths k;
    for (const store::CompanyBinding& b : store::CompanyRowBindings())
        if (b.set && b.member) k.client << b.member;
    return k;
}

QString join(const QStringList& problems) { return problems.join(QLatin1Char('\n')); }

} // namespace

TEST(KeptMembers, EveryMemberOfThePersonIsKeptOrListedWithItsReason) {
    const DeclaredStructs structs = ReadDeclaredStructsOf({"src/data/PersonData.h", "src/data/PersonRecords.h"});
    const QStringList problems = RegistryProblems(structs, "Person", personKept(), listed(store::PersonNotKept()));
    EXPECT_TRUE(problems.isEmpty()) << join(problems).toStdString();
    // The walk reached the records and the whole header.
    EXPECT_GT(structs.value("Person").size(), 700u);
    EXPECT_EQ(structs.value("TaxCertificate").size(), 17u);
}

TEST(KeptMembers, EveryMemberOfTheTrustIsKeptOrListedWithItsReason) {
    const DeclaredStructs structs = ReadDeclaredStructsOf({"src/data/TrustData.h"});
    const QStringList problems = RegistryProblems(structs, "Trust", trustKept(), listed(store::TrustNotKept()));
    EXPECT_TRUE(problems.isEmpty()) << join(problems).toStdString();
}

TEST(KeptMembers, EveryMemberOfTheCompanyIsKeptOrListedWithItsReason) {
    const DeclaredStructs structs = ReadDeclaredStructsOf({"src/data/CompanyData.h"});
    const QStringList problems = RegistryProblems(structs, "Company", companyKept(), listed(store::CompanyNotKept()));
    EXPECT_TRUE(problems.isEmpty()) << join(problems).toStdString();
}

// Every group says why, and no member is listed twice.
TEST(KeptMembers, EveryListedMemberHasOneReason) {
    for (auto groups : {store::PersonNotKept(), store::TrustNotKept(), store::CompanyNotKept()}) {
        QSet<QString> seen;
        for (const store::NotKept& g : groups) {
            EXPECT_GT(QString(g.reason).size(), 20) << g.members.join(' ').toStdString();
            EXPECT_FALSE(g.members.isEmpty());
            for (const QString& m : g.members) {
                EXPECT_FALSE(seen.contains(m)) << m.toStdString() << " is listed twice";
                seen.insert(m);
            }
        }
    }
}

// The registry catches the faults it is there for, shown on the real header and bindings:
// a member added and forgotten, an element of an array left without its column, a record's
// new member, a listed member that a binding keeps after all, and a stale entry.
TEST(KeptMembers, AForgottenMemberIsNamed) {
    QFile f(SourceDir() + "/src/data/PersonData.h");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString header = QString::fromUtf8(f.readAll());
    QFile r(SourceDir() + "/src/data/PersonRecords.h");
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    const QString records = QString::fromUtf8(r.readAll());
    const QString anchor = "    double tp3 = 0, tp4 = 0, tp5 = 0;\n";
    ASSERT_TRUE(header.contains(anchor));
    const QString recordAnchor = "    double CostPriceCar1 = 0;\n";
    ASSERT_TRUE(records.contains(recordAnchor));

    struct Case {
        const char* fault;
        QString header, records;
        std::function<void(KeptPaths&, QStringList&)> change;
        QString named;
    } cases[] = {
        {"a new member",
         QString(header).replace(anchor, anchor + "    double TaxFreeContribPrevYears = 0;\n"),
         records,
         {},
         "TaxFreeContribPrevYears is neither"},
        {"a second declarator",
         QString(header).replace(anchor, "    double tp3 = 0, tp4 = 0, tp5 = 0, tp7 = 0;\n"),
         records,
         {},
         "tp7 is neither"},
        {"an element without its column", header, records,
         [](KeptPaths& k, QStringList&) { k.client.removeAll("TFI[6]"); }, "TFI[6] is neither"},
        {"a record's new member",
         header,
         QString(records).replace(recordAnchor, recordAnchor + "    double VatClaimedCar1 = 0;\n"),
         {},
         "Vehicle::VatClaimedCar1"},
        {"listed and kept", header, records, [](KeptPaths&, QStringList& l) { l << "pers2"; }, "pers2 is listed"},
        {"a stale entry", header, records, [](KeptPaths&, QStringList& l) { l << "NoSuchMember"; },
         "NoSuchMember is listed"},
        {"a binding past the array", header, records, [](KeptPaths& k, QStringList&) { k.client << "ASS[17]"; },
         "keeps ASS[17]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        DeclaredStructs structs = ReadDeclaredStructs(c.header);
        const DeclaredStructs recs = ReadDeclaredStructs(c.records);
        for (auto s = recs.cbegin(); s != recs.cend(); ++s) structs.insert(s.key(), s.value());
        KeptPaths kept = personKept();
        QStringList notKept = listed(store::PersonNotKept());
        if (c.change) c.change(kept, notKept);
        const QStringList problems = RegistryProblems(structs, "Person", kept, notKept);
        ASSERT_EQ(problems.size(), 1) << join(problems).toStdString();
        EXPECT_TRUE(problems[0].contains(c.named)) << problems[0].toStdString();
    }
}

// The declarations the data headers use, read as the compiler reads them.
TEST(KeptMembers, TheHeaderReaderKnowsTheFormsOfTheDataHeaders) {
    const DeclaredStructs s = ReadDeclaredStructs(R"(
#pragma once
#include <array>
namespace data {
// struct NotThis { int commented; };
struct Rec { double a = 0; QString b = "x;y{"; };
struct Kind {
    static constexpr int First = 2010;
    static constexpr int Last = 2026;
    using Table = std::array<std::array<int16_t, 2>, 501>;
    double one = 0, two = 0,
        three = 0;                       // a declaration over two lines
    std::array<double, 17> ASS{};
    std::array<Rec, Last - First + 1> years{};
    std::vector<Rec> recs = std::vector<Rec>(1);
    Table flags{}, more{};
    int16_t count() const { return static_cast<int16_t>(recs.size()); }
    Rec& at(int i) { return recs[static_cast<size_t>(i)]; }
    void reset();
    QString text = QStringLiteral("a, b");
    /* int hidden; */ int shown = 1;
};
}
)");
    ASSERT_TRUE(s.contains("Kind"));
    ASSERT_FALSE(s.contains("NotThis"));
    QStringList names;
    for (const auto& m : s.value("Kind")) names << m.name;
    EXPECT_EQ(names, (QStringList{"one", "two", "three", "ASS", "years", "recs", "flags", "more", "text", "shown"}));
    const auto& k = s.value("Kind");
    EXPECT_EQ(k[3].extent, 17);
    EXPECT_EQ(k[3].element, "double");
    EXPECT_EQ(k[4].extent, 17);
    EXPECT_EQ(k[4].element, "Rec");
    EXPECT_TRUE(k[5].isVector);
    EXPECT_EQ(k[6].type, "Table");
    EXPECT_FALSE(k[6].extent.has_value());
    ASSERT_EQ(s.value("Rec").size(), 2u);
    EXPECT_EQ(s.value("Rec")[1].name, "b");
    EXPECT_THROW(ReadDeclaredStructs("struct X { std::array<int, Unknown> a{}; };"), std::runtime_error);
}
