// The admin manager's register cards of the individual, the trust and the company: the
// tick, untick, date, lost-focus, amount and text rules, what opening a card shows and
// keeps, the read-only card of a client with no name, and the changed flags.
#include "admin/frmKAMCaptureCards.h"
#include "data/ClientData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/ui_keys.h"
#include "platform/vb/vb.h"
#include "store/records/file_state.h"

#include "support/ClientFiles.h"
#include <QApplication>
#include <QDate>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace admin;

const QColor kGreen(128, 255, 128);
const QColor kCyan(0, 255, 255);

double Today() { return vb::FromQDate(QDate::currentDate()); }

struct Kind {
    const char* name;
    KamCaptureCard& (*card)();
    void (*name_client)(const QString&);
    store::FileState& (*file)();
};

const Kind kKinds[] = {
    {"individual", []() -> KamCaptureCard& { return ui::Get<frmKAMPersonalCapture>(); },
     [](const QString& n) { data::CD().person.Surname = n; }, &store::PersonFile},
    {"trust", []() -> KamCaptureCard& { return ui::Get<frmKAMTrustsCapture>(); },
     [](const QString& n) { data::CD().trust.TrustName = n; }, &store::TrustFile},
    {"company", []() -> KamCaptureCard& { return ui::Get<frmKAMCompCapture>(); },
     [](const QString& n) { data::CD().company.CompanyRegName = n; },
     &store::CompanyFile},
};

class KamCapture : public ::testing::Test {
  protected:
    void SetUp() override { reset(); }
    void TearDown() override {
        closeAll();
        reset();
    }
    static void reset() {
        data::CD().person = data::Person{};
        data::CD().trust = data::Trust{};
        data::CD().company = data::Company{};
        store::PersonFile().settle(data::ClientFile{});
        store::TrustFile().settle(data::ClientFile{});
        store::CompanyFile().settle(data::ClientFile{});
    }
    static void closeAll() {
        if (ui::IsLoaded<frmKAMPersonalCapture>()) ui::Get<frmKAMPersonalCapture>().Unload();
        if (ui::IsLoaded<frmKAMTrustsCapture>()) ui::Get<frmKAMTrustsCapture>().Unload();
        if (ui::IsLoaded<frmKAMCompCapture>()) ui::Get<frmKAMCompCapture>().Unload();
    }
    static KamCaptureCard& opened(const Kind& k) {
        KamCaptureCard& w = k.card();
        ShowCaptureCard(w);
        return w;
    }
    // The register fields behind the open card.
    static CaptureRegister fields(const KamCaptureCard& w) { return w.Kind().open(); }
    // Empties a date edit as the user would and moves the focus on to OK.
    static void emptyAndLeave(KamCaptureCard& w, CaptureEntry e) {
        ASSERT_TRUE(ui_test::Focus(w.Date(e)));
        ui_test::SelectAllText();
        ui_test::Backspace();
        ASSERT_TRUE(ui_test::Focus(w.cmdOk));
    }
};

TEST_F(KamCapture, TickAndUntickOnEveryCard) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        k.name_client("Mokoena");
        KamCaptureCard& w = opened(k);
        const CaptureRegister r = fields(w);
        for (CaptureEntry e : {IRP6Submitted3, ReturnSubmitted, RefundReceived, FinancialsSigned}) {
            if (e >= EntryCount(w.Kind())) continue;
            SCOPED_TRACE(e);
            k.file().settle();
            w.Tick(e)->setValue(1);
            EXPECT_EQ(*r.flags[e], -1);
            EXPECT_EQ(*r.dates[e], Today());
            EXPECT_EQ(w.Date(e)->Value(), Today());
            EXPECT_EQ(w.Date(e)->BackColor(), kGreen);
            EXPECT_FALSE(w.Date(e)->ReadOnly());
            EXPECT_TRUE(k.file().changed());

            k.file().settle();
            w.Tick(e)->setValue(0);
            EXPECT_EQ(*r.flags[e], 0);
            EXPECT_EQ(*r.dates[e], vb::NoDate);
            EXPECT_TRUE(w.Date(e)->IsBlank());
            EXPECT_EQ(w.Date(e)->BackColor(), kCyan);
            EXPECT_TRUE(w.Date(e)->ReadOnly());
            EXPECT_TRUE(k.file().changed());
        }
        // Only the entry ticked moved: its neighbours in the IRP6 row kept their values.
        EXPECT_EQ(*r.flags[IRP6Submitted2], 0);
        EXPECT_EQ(*r.dates[IRP6Submitted2], vb::EmptyDate);
        w.Unload();
    }
}

// The caption names the client the card belongs to: the individual by initials and
// surname, the trust and the company by name, each with its file number once saved.
TEST_F(KamCapture, TheCaptionNamesTheClientItBelongsTo) {
    struct Case {
        int kind;
        std::function<void()> open;
        const char* caption;
    } cases[] = {
        {0,
         [] {
             data::CD().person.pers2 = "T";
             data::CD().person.Surname = "Dlamini";
             testing_support::NumberIs(data::Kind::Person, 12);
         },
         "Kelvor Admin Manager (Personal/Provisional):- Capture - T Dlamini (file 12)"},
        {0, [] { data::CD().person.Surname = "Naidoo"; }, // a new client, not saved yet
         "Kelvor Admin Manager (Personal/Provisional):- Capture - Naidoo"},
        {0, [] {}, "Kelvor Admin Manager (Personal/Provisional):- Capture - no client open"},
        {1,
         [] {
             data::CD().trust.TrustName = "Dube Family Trust";
             testing_support::NumberIs(data::Kind::Trust, 3);
         },
         "Kelvor Admin Manager (Trusts):- Capture - Dube Family Trust (file 3)"},
        {2, [] {}, "Kelvor Admin Manager (Company):- Capture - no client open"},
    };
    for (const Case& c : cases) {
        reset();
        c.open();
        KamCaptureCard& w = opened(kKinds[c.kind]);
        EXPECT_EQ(w.Caption(), c.caption);
        w.Unload();
    }
}

TEST_F(KamCapture, TheControlsCarryTheirKindsNamesAndCaptions) {
    data::CD().company.CompanyRegName = "Kgosi Holdings (Pty) Ltd";
    testing_support::NumberIs(data::Kind::Company, 5);
    KamCaptureCard& c = opened(kKinds[2]);
    EXPECT_EQ(c.objectName(), "frmKAMCompCapture");
    EXPECT_EQ(c.Caption(), "Kelvor Admin Manager (Company):- Capture - Kgosi Holdings (Pty) Ltd (file 5)");
    EXPECT_EQ(c.Tick(ReturnReceived)->objectName(), "chkIT14Received");
    EXPECT_EQ(c.Tick(ReturnReceived)->Caption(), "IT14 Received");
    EXPECT_EQ(c.TextField(WaitingFor)->objectName(), "txtIT14Waiting");
    EXPECT_EQ(c.SSIndexTab1->TabCaption(0), "IRP(6)/IT14 Received/Submitted");
    EXPECT_EQ(c.chkIRP6Submitted[2], c.Tick(IRP6Submitted3));

    data::CD().trust.TrustName = "Dube Family Trust";
    KamCaptureCard& t = opened(kKinds[1]);
    EXPECT_EQ(t.Tick(ReturnSubmitted)->objectName(), "chkIT12Submitted");
    EXPECT_EQ(t.Tick(ReturnSubmitted)->Caption(), "IT12TR Submitted");
    EXPECT_EQ(t.SSIndexTab1->TabCaption(0), " IRP(6)/IT12TR Received/Submitted");
    EXPECT_EQ(t.Tick(FinancialsSigned)->Caption(), "Financials signed");

    data::CD().person.Surname = "Naidoo";
    KamCaptureCard& p = opened(kKinds[0]);
    EXPECT_EQ(p.Tick(FinancialsSigned), nullptr);
    EXPECT_EQ(p.TextField(FinancialsWhy), nullptr);
    EXPECT_EQ(p.SSIndexTab1->Tab(), 0);
    EXPECT_EQ(p.focusWidget(), p.cmdOk);
    // The extension granted is kept but never offered.
    EXPECT_FALSE(p.Tick(ExtensionGranted)->isVisible());
    EXPECT_FALSE(p.Tick(ExtensionGranted)->isEnabled());
    EXPECT_FALSE(p.Date(ExtensionGranted)->isVisible());
}

// Entry 9 of the individual's and the trust's cards keeps its older label, "Assessment
// extension applied for :", in the documents frame where the tick box lies over it and
// covers it, so only the tick box's caption is seen; the company's card has none.
TEST_F(KamCapture, EntryNinesOlderLabelLiesUnderItsTickBox) {
    const struct {
        const Kind& kind;
        bool label;
    } cases[] = {{kKinds[0], true}, {kKinds[1], true}, {kKinds[2], false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.name);
        c.kind.name_client("Mokoena");
        KamCaptureCard& w = opened(c.kind);
        QWidget* tick = w.Tick(ExtensionApplied);
        auto* label = tick->parentWidget()->findChild<ui::Label*>(QStringLiteral("lblAssExtApplied"));
        if (!c.label) {
            EXPECT_EQ(label, nullptr);
            continue;
        }
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Caption(), QStringLiteral("Assessment extension applied for :"));
        EXPECT_EQ(tick->parentWidget()->objectName(), QStringLiteral("Frame2"));
        EXPECT_TRUE(tick->geometry().contains(label->geometry())) << "the tick box covers the label";
        const QObjectList& order = tick->parentWidget()->children();
        EXPECT_LT(order.indexOf(label), order.indexOf(tick)) << "the label lies under the tick box";
        EXPECT_FALSE(label->isVisibleTo(&w));
        EXPECT_TRUE(tick->isVisibleTo(&w));
    }
}

TEST_F(KamCapture, OpeningShowsTheRegisterAndStoresNothing) {
    auto& p = data::CD().person;
    p.Surname = "Botha";
    p.IT12SubmittedCHK1 = -1;
    p.IT12SubmittedDate = vb::DateSerial(2026, 9, 14);
    p.ObjectLodgedCHK1 = 0; // a date kept with the tick off
    p.ObjectLodgedDate = vb::DateSerial(2026, 10, 2);
    p.IT12ExtensionGrantedCHK1 = 0;
    p.AssExtGrantedDate = vb::DateSerial(2026, 11, 30);
    p.IT12ReceivedCHK1 = -1; // ticked without a date
    p.ServReqNo = "SR-0042";
    p.KAMNote = "Call the client's bookkeeper.";
    p.RefundPayRec = 1250.5;
    const data::Person before = p;
    store::PersonFile().settle(); // the client as opened

    KamCaptureCard& w = opened(kKinds[0]);
    EXPECT_FALSE(w.FillingControls());
    EXPECT_EQ(w.Tick(ReturnSubmitted)->Value(), 1);
    EXPECT_EQ(w.Date(ReturnSubmitted)->Value(), vb::DateSerial(2026, 9, 14));
    EXPECT_EQ(w.Date(ReturnSubmitted)->BackColor(), kGreen);
    EXPECT_FALSE(w.Date(ReturnSubmitted)->ReadOnly());
    EXPECT_EQ(w.Tick(ReturnReceived)->Value(), 1);
    EXPECT_EQ(w.Date(ReturnReceived)->BackColor(), kGreen);
    EXPECT_TRUE(w.Date(ReturnReceived)->IsBlank());
    EXPECT_EQ(w.Tick(ObjectionLodged)->Value(), 0);
    EXPECT_TRUE(w.Date(ObjectionLodged)->IsBlank());
    EXPECT_EQ(w.Date(ObjectionLodged)->BackColor(), kCyan);
    EXPECT_EQ(w.Text(ServiceRequestNo), "SR-0042");
    EXPECT_EQ(w.Text(GeneralNotes), "Call the client's bookkeeper.");
    EXPECT_EQ(w.numRefundPayRec->Value(), 1250.5);
    EXPECT_EQ(w.numRefundPayRec->BackColor(), kGreen);

    // Nothing of the client moved, the unticked entries' dates included, and the card
    // did not mark the client.
    EXPECT_EQ(p.ObjectLodgedDate, before.ObjectLodgedDate);
    EXPECT_EQ(p.AssExtGrantedDate, before.AssExtGrantedDate);
    EXPECT_EQ(p.IT12SubmittedDate, before.IT12SubmittedDate);
    EXPECT_EQ(p.IT12ReceivedDate, vb::EmptyDate);
    EXPECT_EQ(p.ServReqNo, before.ServReqNo);
    EXPECT_EQ(p.RefundPayRec, before.RefundPayRec);
    EXPECT_FALSE(store::PersonFile().changed());
}

TEST_F(KamCapture, LeavingAnEmptiedDateUnticksItsEntry) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        k.name_client("Pillay");
        KamCaptureCard& w = opened(k);
        const CaptureRegister r = fields(w);
        w.Tick(ReturnReceived)->setValue(1);
        w.Tick(RefundReceived)->setValue(1);
        w.numRefundPayRec->setValue(980);
        EXPECT_EQ(*r.refund, 980);
        k.file().settle();

        emptyAndLeave(w, ReturnReceived);
        EXPECT_EQ(w.Tick(ReturnReceived)->Value(), 0);
        EXPECT_EQ(*r.flags[ReturnReceived], 0);
        EXPECT_EQ(*r.dates[ReturnReceived], vb::NoDate);
        EXPECT_EQ(w.Date(ReturnReceived)->BackColor(), kCyan);
        EXPECT_TRUE(w.Date(ReturnReceived)->ReadOnly());
        EXPECT_TRUE(k.file().changed());
        EXPECT_EQ(*r.refund, 980); // another entry's amount stays

        emptyAndLeave(w, RefundReceived);
        EXPECT_EQ(*r.flags[RefundReceived], 0);
        EXPECT_EQ(*r.refund, 0);
        EXPECT_EQ(w.numRefundPayRec->BackColor(), kCyan);

        // A date that is there is taken as it stands.
        w.Tick(AssessmentBack)->setValue(1);
        ASSERT_TRUE(ui_test::Focus(w.Date(AssessmentBack)));
        ui_test::SelectAllText();
        ui_test::Type("03/03/2026");
        ASSERT_TRUE(ui_test::Focus(w.cmdOk));
        EXPECT_EQ(*r.dates[AssessmentBack], vb::DateSerial(2026, 3, 3));
        EXPECT_EQ(w.Tick(AssessmentBack)->Value(), 1);
        w.Unload();
    }
}

TEST_F(KamCapture, TheFinancialsAreUntickedWhenTheirTickLosesTheFocus) {
    data::CD().trust.TrustName = "Dube Family Trust";
    KamCaptureCard& w = opened(kKinds[1]);
    auto& t = data::CD().trust;
    w.Tick(FinancialsSigned)->setValue(1);
    EXPECT_EQ(t.TrustsFinsSignedCHK1, -1);
    emptyAndLeave(w, FinancialsSigned);
    EXPECT_EQ(t.TrustsFinsSignedDate, vb::NoDate);
    EXPECT_EQ(w.Tick(FinancialsSigned)->Value(), 1); // its date edit has no such rule
    EXPECT_EQ(t.TrustsFinsSignedCHK1, -1);
    ASSERT_TRUE(ui_test::Focus(w.Tick(FinancialsSigned)));
    ASSERT_TRUE(ui_test::Focus(w.cmdOk));
    EXPECT_EQ(w.Tick(FinancialsSigned)->Value(), 0);
    EXPECT_EQ(t.TrustsFinsSignedCHK1, 0);
}

TEST_F(KamCapture, TheTrustsFinancialsTickShowsOnlyZeroAndMinusOne) {
    auto& t = data::CD().trust;
    t.TrustName = "Dube Family Trust";
    t.TrustsFinsSignedCHK1 = 1; // an old row's own value
    t.TrustsFinsSignedDate = vb::DateSerial(2026, 5, 1);
    KamCaptureCard& w = opened(kKinds[1]);
    EXPECT_EQ(w.Tick(FinancialsSigned)->Value(), 0);
    EXPECT_EQ(w.Date(FinancialsSigned)->Value(), vb::DateSerial(2026, 5, 1));
    EXPECT_EQ(t.TrustsFinsSignedCHK1, 1);
    w.Unload();

    // The company's is a plain tick: any value but 0 is signed.
    data::CD().company.CompanyRegName = "Kgosi Holdings (Pty) Ltd";
    data::CD().company.CompanyFinsSignedCHK1 = 1;
    KamCaptureCard& c = opened(kKinds[2]);
    EXPECT_EQ(c.Tick(FinancialsSigned)->Value(), 1);
    EXPECT_EQ(c.Date(FinancialsSigned)->BackColor(), kGreen);
}

TEST_F(KamCapture, AmountsAboveZeroAreGreen) {
    data::CD().person.Surname = "Botha";
    KamCaptureCard& w = opened(kKinds[0]);
    const struct {
        double amount;
        QColor colour;
    } cases[] = {{0.01, kGreen}, {0, kCyan}, {-40, kCyan}, {12000, kGreen}};
    for (const auto& c : cases) {
        w.numRefundPayRec->setValue(c.amount);
        EXPECT_EQ(data::CD().person.RefundPayRec, c.amount);
        EXPECT_EQ(w.numRefundPayRec->BackColor(), c.colour) << c.amount;
    }
    // The amount does not follow the refund's tick.
    w.Tick(RefundReceived)->setValue(1);
    w.Tick(RefundReceived)->setValue(0);
    EXPECT_EQ(data::CD().person.RefundPayRec, 12000);
}

TEST_F(KamCapture, TextsAreStoredAsTypedWithinTheirColumns) {
    data::CD().company.CompanyRegName = "Kgosi Holdings (Pty) Ltd";
    KamCaptureCard& w = opened(kKinds[2]);
    ASSERT_TRUE(ui_test::Focus(w.TextField(ServiceRequestNo)));
    ui_test::Type("  SR 1234567890123456789012");
    EXPECT_EQ(data::CD().company.ServCompanyReqNo, "  SR 123456789012345"); // 20 characters
    EXPECT_TRUE(store::CompanyFile().changed());
    ASSERT_TRUE(ui_test::Focus(w.TextField(FinancialsWhy)));
    ui_test::Type("Auditor on leave ");
    EXPECT_EQ(data::CD().company.CompanyFinsSigned, "Auditor on leave ");
}

TEST_F(KamCapture, AClientWithNoNameGetsAReadOnlyCard) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        k.name_client("   ");
        k.file().markChanged(); // unsaved changes of the client being typed stay marked
        data::CD().person.KAMNote = data::CD().trust.KAMTrustsNote = data::CD().company.KAMCompanyNote = "kept";
        KamCaptureCard& w = opened(k);
        EXPECT_TRUE(w.FillingControls());
        EXPECT_TRUE(k.file().changed());
        EXPECT_TRUE(w.SSIndexTab1->isEnabled());
        EXPECT_TRUE(w.cmdOk->isEnabled());
        for (int i = 0; i < EntryCount(w.Kind()); ++i) {
            EXPECT_FALSE(w.Tick(static_cast<CaptureEntry>(i))->isEnabled()) << i;
            EXPECT_FALSE(w.Date(static_cast<CaptureEntry>(i))->isEnabled()) << i;
        }
        EXPECT_FALSE(w.numRefundPayRec->isEnabled());
        EXPECT_FALSE(w.TextField(GeneralNotes)->isEnabled());
        EXPECT_EQ(w.Text(GeneralNotes), ""); // nothing filled
        w.SSIndexTab1->setTab(1);
        EXPECT_EQ(w.SSIndexTab1->Tab(), 1);
        w.Unload();
    }
}

// A micro business makes no third provisional payment (Sixth Schedule par 11): its card does
// not offer "IRP(6) Submitted 3rd P", unless one was recorded before it became a micro
// business, which stays open to be put right. Another company's is offered; the card follows
// a change of type when it is shown again.
TEST_F(KamCapture, AMicroBusinessIsNotOfferedAThirdIrp6) {
    struct {
        const char* name;
        const char* type;
        int16_t thirdTick;
        bool offered;
    } cases[] = {
        {"basic company", "Basic type of company", 0, true},
        {"micro business", "Small business corporation (Turnover-based system)", 0, false},
        {"micro business, third ticked before", "Small business corporation (Turnover-based system)", -1, true},
        {"basic company again", "Basic type of company", 0, true},
    };
    auto& c = data::CD().company;
    c.CompanyRegName = "Kgosi Holdings (Pty) Ltd";
    data::CD().person.Surname = "Botha";
    data::CD().trust.TrustName = "Botha Family Trust";
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        c.TypeOfCompany = k.type;
        c.IRP6CompanySubmittedCHK3 = k.thirdTick;
        KamCaptureCard& w = opened(kKinds[2]);
        EXPECT_EQ(w.Tick(IRP6Submitted3)->isEnabled(), k.offered);
        EXPECT_EQ(w.Date(IRP6Submitted3)->isEnabled(), k.offered);
        EXPECT_TRUE(w.Tick(IRP6Submitted2)->isEnabled());
        ShowCaptureCard(ui::Get<frmKAMPersonalCapture>()); // another card to the front
    }
    // The individual's and the trust's cards offer their third whatever the company is.
    for (int kind : {0, 1}) EXPECT_TRUE(opened(kKinds[kind]).Tick(IRP6Submitted3)->isEnabled());
}

TEST_F(KamCapture, ShowingTheCardAgainRefillsIt) {
    auto& c = data::CD().company;
    c.CompanyRegName = "Kgosi Holdings (Pty) Ltd";
    KamCaptureCard& w = opened(kKinds[2]);
    EXPECT_EQ(w.Tick(ObjectionResolved)->Value(), 0);
    // Another window comes to the front; the company changes meanwhile.
    data::CD().person.Surname = "Botha";
    ShowCaptureCard(ui::Get<frmKAMPersonalCapture>());
    c.ObjectCompanyResolvedCHK1 = -1;
    c.ObjectCompanyResolvedDate = vb::DateSerial(2026, 8, 8);
    store::CompanyFile().settle(); // the company as another window left it
    ShowCaptureCard(w);
    EXPECT_EQ(w.Tick(ObjectionResolved)->Value(), 1);
    EXPECT_EQ(w.Date(ObjectionResolved)->Value(), vb::DateSerial(2026, 8, 8));
    EXPECT_FALSE(store::CompanyFile().changed());
    // OK closes the card; what was entered stays with the company.
    w.Tick(IRP6Received1)->setValue(1);
    w.cmdOk->DoClick();
    EXPECT_FALSE(ui::IsLoaded<frmKAMCompCapture>());
    EXPECT_EQ(c.IRP6ReceivedCompanyCHK1, -1);
    EXPECT_EQ(c.IRP6ReceivedCompany1Date, Today());
}

} // namespace
