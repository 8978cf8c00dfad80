// The individual's register card and the person store: what the card leaves in the
// client is what the save writes and the open reads back, a cleared date as 1 January 1800.
#include "admin/frmKAMCaptureCards.h"
#include "data/ClientData.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/vb/vb.h"
#include "store/records/client_reader.h"
#include "store/records/person_store.h"
#include "support/TempProgramFolder.h"
#include "store/records/file_state.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using namespace admin;

class KamCaptureStore : public testing_support::ProgramFolderTest {
  protected:
    void SetUp() override {
        const schema::BuildResult r = schema::MAKENEWDB(
            {folder.file("Kelv2026.mdb"), folder.file("KelvTrust2026.Mdb"), folder.file("KelvCompany2026.Mdb")});
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        data::CD().person = data::Person{};
    }
    void TearDown() override {
        // The card goes first because its controls write into the person that is replaced next.
        if (ui::IsLoaded<frmKAMPersonalCapture>()) ui::Get<frmKAMPersonalCapture>().Unload();
        data::CD().person = data::Person{};
        store::PersonFile().settle(data::ClientFile{});
    }
    // Saves the open person as record `key` of the working file and reads it back.
    data::Person saveAndRead(double key) {
        auto work = db::Database::Open(folder.file("Kelv2026.mdb"));
        {
            db::Transaction t(*work);
            store::WritePersonRows(*work, data::CD().person, {"Anna", 46000, false}, key, true);
            t.commit();
        }
        stored = work->Query("SELECT IT12SubmittedDate, IT12SubmittedCHK1, ObjectLodgedDate, ServReqNo, "
                             "RefundPayRec, RefundPayRecCHK1 FROM Kelv2026 WHERE DCLNO = ?",
                             {key});
        store::ReadReport report;
        data::Person back = store::ReadPerson(*work, "main", key, report);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(report.ok()) << report.failure().toStdString();
        work->Close();
        return back;
    }
    db::QueryResult stored;
};

TEST_F(KamCaptureStore, AClearedDateIsSavedAsTheEmptyDateAndTheRestAsEntered) {
    auto& p = data::CD().person;
    // A client with no name gets a read-only card, so the surname has to be there before the card
    // is shown.
    p.Surname = "Botha";
    p.ObjectLodgedDate = vb::DateSerial(2026, 10, 2); // a date kept with the tick off
    KamCaptureCard& w = ui::Get<frmKAMPersonalCapture>();
    ShowCaptureCard(w);
    w.Tick(ReturnSubmitted)->setValue(1);
    w.Tick(ReturnSubmitted)->setValue(0);
    // In memory the unticked entry holds vb::NoDate; the saved row and the person read back are
    // expected to hold vb::EmptyDate instead.
    ASSERT_EQ(p.IT12SubmittedDate, vb::NoDate);
    w.Tick(RefundReceived)->setValue(1);
    // 321.75 has an exact binary form, so the checks below can compare it for equality.
    w.numRefundPayRec->setValue(321.75);
    // The apostrophe would end a quoted SQL string early if the text were pasted into the
    // statement.
    w.SetText(ServiceRequestNo, "SR'42");

    const data::Person back = saveAndRead(7);
    ASSERT_EQ(stored.rows.size(), 1u);
    EXPECT_EQ(stored.value(0, "IT12SubmittedDate").toDouble(), vb::EmptyDate);
    EXPECT_EQ(stored.value(0, "IT12SubmittedCHK1").toInt(), 0);
    EXPECT_EQ(stored.value(0, "ObjectLodgedDate").toDouble(), vb::DateSerial(2026, 10, 2));
    EXPECT_EQ(stored.value(0, "ServReqNo").toString(), "SR'42");
    EXPECT_EQ(stored.value(0, "RefundPayRec").toDouble(), 321.75);
    // A set tick is 1 in the control but -1 in the client and in the row.
    EXPECT_EQ(stored.value(0, "RefundPayRecCHK1").toInt(), -1);

    EXPECT_EQ(back.IT12SubmittedDate, vb::EmptyDate);
    EXPECT_EQ(back.RefundPayRecCHK1, -1);
    // Ticking the refund entered this date; the test sets none itself.
    EXPECT_EQ(back.RefundPayRecDate, vb::FromQDate(QDate::currentDate()));
    EXPECT_EQ(back.RefundPayRec, 321.75);
    EXPECT_EQ(back.ServReqNo, "SR'42");
    EXPECT_EQ(back.ObjectLodgedDate, vb::DateSerial(2026, 10, 2));

    // The record opened again shows the entry unticked, cyan and without a date.
    w.Unload();
    // `p` refers to data::CD().person, so this makes the person read back the open client for the
    // next card.
    p = back;
    KamCaptureCard& again = ui::Get<frmKAMPersonalCapture>();
    ShowCaptureCard(again);
    EXPECT_EQ(again.Tick(ReturnSubmitted)->Value(), 0);
    // The date is now vb::EmptyDate, not vb::NoDate, and must still show as blank.
    EXPECT_TRUE(again.Date(ReturnSubmitted)->IsBlank());
    EXPECT_EQ(again.Date(ReturnSubmitted)->BackColor(), QColor(0, 255, 255));
    EXPECT_EQ(again.Tick(RefundReceived)->Value(), 1);
}

} // namespace
