// A writer's own measure of its values (db::CheckValue) against the checks a file declares,
// and its writes without the engine's checks (db::CallerChecks): for every kind of column
// and value, CheckValue refuses what the engine refuses, with the engine's number and words,
// or says it cannot judge (and db::JudgeValue says the same without raising); while CallerChecks lives the engine
// checks nothing, and after it every check is back.

#include "platform/db/db.h"
#include "platform/db/db_test_helpers.h"
#include "support/TempProgramFolder.h"

#include <QVariant>
#include <gtest/gtest.h>

#include <limits>
#include <optional>

using db::ColumnDef;
using db::FieldType;
using db_test::Col;
using testing_support::ProgramFolderTest;

namespace {

class CallerChecksTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        d = db::Database::Create(folder.file("checks.mdb"));
        d->CreateTable("T", columns);
    }
    void TearDown() override { d->Close(); }
    // What a write of `v` into `column` raises: the number and the words (0: none).
    std::pair<int, QString> written(const QString& column, const QVariant& v) {
        try {
            d->Execute(QStringLiteral("INSERT INTO T (%1) VALUES (?)").arg(db::Quote(column)), {v});
        } catch (const db::Error& e) {
            return {e.number(), e.description()};
        }
        return {0, QString()};
    }
    std::optional<std::pair<int, QString>> judged(const ColumnDef& c, const QVariant& v) {
        try {
            if (!db::CheckValue(c, v)) return std::nullopt;
        } catch (const db::Error& e) {
            return std::pair<int, QString>{e.number(), e.description()};
        }
        return std::pair<int, QString>{0, QString()};
    }
    const std::vector<ColumnDef> columns{
        Col("Name", FieldType::Text, 5),  Col("Memo", FieldType::Memo),    Col("Small", FieldType::Byte),
        Col("Count", FieldType::Integer), Col("Big", FieldType::Long),     Col("Amount", FieldType::Double),
        Col("When", FieldType::Date),     Col("Flag", FieldType::Boolean), Col("Money", FieldType::Currency)};
    std::shared_ptr<db::Database> d;
};

} // namespace

TEST_F(CallerChecksTest, EveryValueIsRefusedAsTheEngineRefusesIt) {
    const QString wide = QStringLiteral("abcd") + QString::fromUcs4(U"\U0001F600"); // five characters, six halves
    const std::vector<QVariant> values{
        QVariant(),
        QVariant(QMetaType::fromType<QString>()),
        QStringLiteral(""),
        QStringLiteral("abcde"),
        QStringLiteral("abcdef"),
        wide,
        wide + QStringLiteral("x"),
        QStringLiteral("é日本語x"),
        QStringLiteral("é日本語xy"),
        QString(300, QLatin1Char('m')),
        0,
        255,
        256,
        -1,
        32767,
        32768,
        -32768,
        -32769,
        qint64(std::numeric_limits<qint32>::max()),
        qint64(std::numeric_limits<qint32>::max()) + 1,
        qint64(std::numeric_limits<qint32>::min()) - 1,
        12.0,
        12.5,
        254.9,
        255.5,
        -0.5,
        1e300,
        QStringLiteral("12"),
        true,
    };
    int judgedCount = 0;
    for (const ColumnDef& c : columns)
        for (const QVariant& v : values) {
            SCOPED_TRACE(testing::Message()
                         << c.name.toStdString() << " <- " << v.typeName() << " " << v.toString().toStdString());
            const std::optional<std::pair<int, QString>> mine = judged(c, v);
            const std::pair<int, QString> engine = written(c.name, v);
            // The judgement raising nothing (a search's readers make their rows with it)
            // is CheckValue's: passed, left to the engine, or refused.
            EXPECT_EQ(db::JudgeValue(c, v), !mine              ? db::Judgement::EngineJudges
                                            : mine->first == 0 ? db::Judgement::Passes
                                                               : db::Judgement::Breaks);
            if (!mine) continue; // the engine's to judge
            ++judgedCount;
            EXPECT_EQ(mine->first, engine.first) << engine.second.toStdString();
            EXPECT_EQ(mine->second, engine.second);
        }
    // Texts, whole and fractional numbers: most of the table is judged here.
    EXPECT_GT(judgedCount, 200);
    // A number in a text column and a text in a number's are the engine's to judge.
    EXPECT_FALSE(judged(columns[0], 12.5));
    EXPECT_FALSE(judged(columns[3], QStringLiteral("12")));
}

TEST_F(CallerChecksTest, WithoutTheEnginesChecksWhileItLivesAndWithThemAfter) {
    const QString insert = QStringLiteral("INSERT INTO T (Name, Small) VALUES (?, ?)");
    EXPECT_EQ(db_test::ErrorOf([&] { d->Execute(insert, {QStringLiteral("toolong"), 1}); }), 3163);
    {
        db::CallerChecks outer(*d);
        {
            db::CallerChecks inner(*d);
            d->Execute(insert, {QStringLiteral("toolong"), 1});
        }
        // The inner one ended within the outer's time: still unchecked.
        d->Execute(insert, {QStringLiteral("longer"), 300});
        // Required values are still the engine's.
        d->Execute("CREATE TABLE R (A TEXT NOT NULL)");
        EXPECT_NE(db_test::ErrorOf([&] { d->Execute("INSERT INTO R (A) VALUES (NULL)"); }), 0);
    }
    EXPECT_EQ(db_test::ErrorOf([&] { d->Execute(insert, {QStringLiteral("toolong"), 1}); }), 3163);
    EXPECT_EQ(db_test::ErrorOf([&] { d->Execute(insert, {QStringLiteral("ok"), 300}); }), 6);
    EXPECT_EQ(d->Scalar("SELECT count(*) FROM T").toInt(), 2);
}
