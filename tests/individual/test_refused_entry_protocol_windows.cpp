// The refusing field kinds of the individual's windows held to the one protocol
// (ui::RefusedEntry), through the steps every kind is taken through
// (tests/platform/ui/refused_entry_protocol.h): the tax reference's four boxes, whose
// refusal stands in the box to correct while the text typed is another box's, and a
// certificate's income code, refused by its window once the box took the figure, and the
// main income source code, judged at every keystroke.
#include "fixtures.h"

#include "data/ClientData.h"
#include "individual/frmAssLiab.h"
#include "individual/frmIncome.h"
#include "individual/frmPersDetails.h"
#include "individual/identity_numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/FocusedEntry.h"
#include "platform/ui/Modal.h"
#include "platform/ui/refused_entry_protocol.h"

#include <gtest/gtest.h>

namespace {

using individual::frmIncome;
using individual::frmPersDetails;
using individual_tests::P;

class WindowsRefusedEntryProtocol : public individual_tests::PrintFolderTest {
  protected:
    void TearDown() override {
        ui::DropRefusedEntries();
        if (ui::IsLoaded<frmPersDetails>()) ui::Get<frmPersDetails>().Unload();
        if (ui::IsLoaded<frmIncome>()) ui::Get<frmIncome>().Unload();
        if (ui::IsLoaded<individual::frmAssLiab>()) ui::Get<individual::frmAssLiab>().Unload();
        PrintFolderTest::TearDown();
    }
};

// 99 typed in the second box: a reference of nine digits against one held whole (the
// refusal stands in the second box, not full), and of two against none (in the first). A
// refill (the window's activation) shows the reference held; Esc shows it again.
TEST_F(WindowsRefusedEntryProtocol, TheTaxReferencesBoxes) {
    const struct {
        const char* held; // the reference the taxpayer holds, in its groups
        int toCorrect;    // the box the refusal stands in
        const char* givenBack;
    } cases[] = {{"0123 456 78 9", 1, "456"}, {"", 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        data::CD() = data::ClientData{};
        const QStringList groups = QString::fromLatin1(c.held).split(' ');
        P().pers3 = groups.join(QString());
        P().TaxRefNo_1 = groups.value(0);
        P().TaxRefNo_2 = groups.value(1);
        P().TaxRefNo_3 = groups.value(2);
        P().TaxRefNo_4 = groups.value(3);
        auto& w = ui::Get<frmPersDetails>();
        w.Show();
        refused_entry_protocol::Run(
            {w.txtTaxRefNew[1], w.txtIDNumSelf, [&w, &c] { return w.txtTaxRefNew[c.toCorrect]; },
             QStringLiteral("99"), QString::fromLatin1(individual::kTaxReferenceTitle),
             c.toCorrect == 1 ? QStringLiteral("999") : QString(),
             [&w] {
                 // Another window shown, then this one again: its activation fills it anew.
                 ui::Get<individual::frmAssLiab>().Show();
                 w.Show();
             },
             QString::fromLatin1(c.givenBack)});
        ui::DropRefusedEntries();
        w.Unload();
    }
}

// 3901, a lump-sum code, on the first income line of a remuneration certificate whose code
// is 3601. The certificate shown again keeps the code typed; Esc gives back 3601.
TEST_F(WindowsRefusedEntryProtocol, ACertificatesIncomeCode) {
    data::CD() = data::ClientData{};
    P().Certificates.assign(1, data::TaxCertificate());
    P().Certificates[0].CertEmpSource = "Acme Mills";
    P().Certificates[0].CertIncomeRecCode[0] = 3601;
    P().Certificates[0].CertIncomeRec[0] = 250000;
    auto& w = ui::Get<frmIncome>();
    w.Show();
    ui::IntegerEdit* box = w.numIncomeRecCode[1];
    refused_entry_protocol::Run({box, w.cmdCalculate, [box] { return box; }, QStringLiteral("3901"), QString(),
                                 QStringLiteral("3605"), [&w] { w.ShowCurrentCertificate(); },
                                 QStringLiteral("3601")});
    EXPECT_EQ(P().Certificates[0].CertIncomeRecCode[0], 3605);
}

// The main income source code judged at every keystroke: 35 stored as typed, then the letter
// told at once and the text standing over the 35 kept. A refill (the window shown again)
// keeps the text; Esc gives back the 35 the client holds; 3601 typed is stored.
TEST_F(WindowsRefusedEntryProtocol, TheMainIncomeSourceCode) {
    data::CD() = data::ClientData{};
    P().Certificates.assign(1, data::TaxCertificate());
    P().MainIncSourceCode = 3601;
    auto& w = ui::Get<frmIncome>();
    w.Show();
    refused_entry_protocol::Run({w.txtMainIncSourceCode, w.cmdCalculate, [&w] { return w.txtMainIncSourceCode; },
                                 QStringLiteral("35a"), QString(), QStringLiteral("3701"),
                                 [&w] {
                                     ui::Get<individual::frmAssLiab>().Show();
                                     w.Show();
                                 },
                                 QStringLiteral("35")});
    EXPECT_EQ(P().MainIncSourceCode, 3701);
}

} // namespace
