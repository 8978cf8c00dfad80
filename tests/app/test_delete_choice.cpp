// The three delete lists (persons, trusts, companies) driven with the mouse and the keys:
// a click or an arrow key chooses the entry and shows it at once, Delete acts on the entry
// shown and on no other, and the confirmation names that file.

#include "AppFixture.h"

#include "app/files/frmDelete.h"
#include "app/files/frmDeleteCompany.h"
#include "app/files/frmDeleteTrust.h"
#include "data/schema/schema.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include "platform/ui/ui_keys.h"

#include "support/ClientFiles.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>

using apptest::AppTest;

namespace {

// What a test needs of one delete dialog.
struct DeleteDialog {
    ui::Form* form = nullptr;
    ui::ListBox* list = nullptr;
    ui::TextBox* shown = nullptr; // the detail field that names the entry
    ui::CommandButton* del = nullptr;
};

struct Kind {
    const char* what;
    const char* item;   // the File menu item that opens the dialog
    const char* master; // master file in the server folder
    const char* insert; // one row: %1 key, %2 name
    const char* count;  // rows of one key: %1 key
    std::function<DeleteDialog()> dialog;
    const char* names[3]; // keys 7, 8 and 9
    const char* confirm8; // how the confirmation names file 8
};

template <class W> DeleteDialog dialogOf() {
    auto& w = ui::Get<W>();
    return {&w, w.List1, w.Text1, w.cmdDelete};
}

const Kind kKinds[] = {
    {"person",
     "DelRecord",
     "Kelv2026Lan.Mdb",
     "INSERT INTO Kelv2026 (DCLNO, Surname, PERS2, UserName) VALUES (%1, '%2', 'B.', '')",
     "SELECT count(*) FROM Kelv2026 WHERE DCLNO = %1",
     [] { return dialogOf<app::frmDelete>(); },
     {"Zulu", "Adams", "Botha"},
     "File 8: Adams B."},
    {"trust",
     "mnuTrustFile(7)",
     "KelvTrust2026Lan.Mdb",
     "INSERT INTO TRUSTDetails (TDCLNO, TrustName, UserName) VALUES (%1, '%2', '')",
     "SELECT count(*) FROM TRUSTDetails WHERE TDCLNO = %1",
     [] { return dialogOf<app::frmDeleteTrust>(); },
     {"Zulu Trust", "Adams Trust", "Botha Trust"},
     "File 8: Adams Trust"},
    {"company",
     "mnuCompFile(6)",
     "KelvCompany2026Lan.Mdb",
     "INSERT INTO CompanyDetails (CDCLNO, CompanyRegName, UserName) VALUES (%1, '%2', '')",
     "SELECT count(*) FROM CompanyDetails WHERE CDCLNO = %1",
     [] { return dialogOf<app::frmDeleteCompany>(); },
     {"Zulu (Pty) Ltd", "Adams (Pty) Ltd", "Botha (Pty) Ltd"},
     "File 8: Adams (Pty) Ltd"},
};

class DeleteChoiceTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        server = Path("server");
        QDir().mkpath(server);
        ASSERT_TRUE(schema::MAKENEWDB({server + "/Kelv2026Lan.Mdb", server + "/KelvTrust2026Lan.Mdb",
                                       server + "/KelvCompany2026Lan.Mdb"})
                        .ok);
        auto& app = data::CD().app;
        app.DbPathPersonMain = server + "/Kelv2026Lan.Mdb";
        app.DbPathTrustMain = server + "/KelvTrust2026Lan.Mdb";
        app.DbPathCompanyMain = server + "/KelvCompany2026Lan.Mdb";
        app.DbPathPersonWork = Path("Kelv2026.mdb");
        app.DbPathTrustWork = Path("KelvTrust2026.Mdb");
        app.DbPathCompanyWork = Path("KelvCompany2026.Mdb");
        app.NetworkLoggedOn = true;
        app.CurrentUserName = "Anna";
        app.LogonToken = "tok-a";
        app.MasterBusyTimeoutMs = 1000;
        Window().show();
    }
    QVariant Sql(const QString& file, const QString& sql) {
        auto d = db::Database::Open(server + "/" + file);
        const QVariant v = d->Scalar(sql);
        d->Close();
        return v;
    }
    // A left click on a line of the list, delivered as the window system delivers it.
    static void click(ui::ListBox* list, int row) {
        const QPointF at = list->visualItemRect(list->item(row)).center();
        const QPointF global = list->viewport()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &release);
    }
    static void key(ui::ListBox* list, int k) {
        ASSERT_TRUE(ui_test::Focus(list));
        ui_test::Key(k);
    }
    QString server;
};

TEST_F(DeleteChoiceTest, TheEntryShownIsTheOneDeletedAndNamed) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.what);
        for (int key = 7; key <= 9; ++key)
            Sql(k.master, QString::fromLatin1(k.insert).arg(key).arg(QString::fromLatin1(k.names[key - 7])));
        ui::script::ClearRecord();
        Window().RunItem(k.item);
        const DeleteDialog d = k.dialog();
        ASSERT_TRUE(d.form->isVisible());
        ASSERT_EQ(d.list->ListCount(), 3); // Adams, Botha, Zulu
        // A click shows the entry at once.
        click(d.list, 2);
        EXPECT_TRUE(d.shown->text().contains("Zulu")) << d.shown->text().toStdString();
        // The arrow keys follow.
        key(d.list, Qt::Key_Up);
        EXPECT_TRUE(d.shown->text().contains("Botha")) << d.shown->text().toStdString();
        // A click after the keys: the clicked entry is shown, and Delete names it.
        click(d.list, 0);
        EXPECT_TRUE(d.shown->text().contains("Adams")) << d.shown->text().toStdString();
        ui::script::QueueAnswer(ui::vbNo);
        d.del->DoClick();
        ASSERT_FALSE(Texts().isEmpty());
        EXPECT_TRUE(Texts().back().contains(k.confirm8)) << Texts().back().toStdString();
        EXPECT_EQ(Sql(k.master, QString::fromLatin1(k.count).arg(8)).toInt(), 1);

        ui::script::QueueAnswer(ui::vbYes);
        d.del->DoClick();
        EXPECT_EQ(Sql(k.master, QString::fromLatin1(k.count).arg(8)).toInt(), 0);
        EXPECT_EQ(Sql(k.master, QString::fromLatin1(k.count).arg(9)).toInt(), 1);
        EXPECT_EQ(Sql(k.master, QString::fromLatin1(k.count).arg(7)).toInt(), 1);

        // After the refill nothing is chosen: Delete asks nothing until a new choice.
        ui::script::ClearRecord();
        d.del->DoClick();
        EXPECT_TRUE(Texts().isEmpty());
        // A key press alone chooses: Down from no line is the first line.
        key(d.list, Qt::Key_Down);
        key(d.list, Qt::Key_Down);
        EXPECT_TRUE(d.shown->text().contains("Zulu")) << d.shown->text().toStdString();
        ui::script::QueueAnswer(ui::vbYes);
        d.del->DoClick();
        EXPECT_EQ(Sql(k.master, QString::fromLatin1(k.count).arg(7)).toInt(), 0);
        EXPECT_EQ(Sql(k.master, QString::fromLatin1(k.count).arg(9)).toInt(), 1);
        d.form->Unload();
    }
}

// The client open on this workstation, of each kind, is refused by its delete list before
// any question: "this is the client you have open", nothing deleted; Initialise first.
TEST_F(DeleteChoiceTest, TheClientYouHaveOpenIsNotDeleted) {
    const std::function<void(double)> opens[] = {
        [](double key) {
            testing_support::NumberIs(data::Kind::Person, key);
            testing_support::StoredIs(data::Kind::Person, key != 0);
        },
        [](double key) {
            testing_support::NumberIs(data::Kind::Trust, key);
            testing_support::StoredIs(data::Kind::Trust, key != 0);
        },
        [](double key) {
            testing_support::NumberIs(data::Kind::Company, key);
            testing_support::StoredIs(data::Kind::Company, key != 0);
        },
    };
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        const Kind& k = kKinds[i];
        SCOPED_TRACE(k.what);
        for (int key = 7; key <= 9; ++key)
            Sql(k.master, QString::fromLatin1(k.insert).arg(key).arg(QString::fromLatin1(k.names[key - 7])));
        opens[i](8);
        Window().RunItem(k.item);
        const DeleteDialog d = k.dialog();
        ASSERT_EQ(d.list->ListCount(), 3); // Adams (8), Botha, Zulu
        click(d.list, 0);
        ui::script::ClearRecord();
        d.del->DoClick();
        ASSERT_EQ(Texts().size(), 1);
        EXPECT_EQ(
            Texts()[0],
            QString("This is the client you have open (%1).\r\n\r\nInitialise first, then delete it.").arg(k.confirm8));
        EXPECT_EQ(Sql(k.master, QString::fromLatin1(k.count).arg(8)).toInt(), 1);
        // Another client is asked about as ever.
        click(d.list, 1);
        ui::script::ClearRecord();
        ui::script::QueueAnswer(ui::vbNo);
        d.del->DoClick();
        EXPECT_EQ(Titles(), QStringList{"Confirm Delete !"});
        opens[i](0);
        d.form->Unload();
    }
}

} // namespace
