// The trust's windows never throw typed data away at one click: Delete on a trustee or
// beneficiary's card, on a rental property and on a capital gains asset names what goes and
// asks; Yes deletes it, No and Esc keep every record as it was.

#include "fixtures.h"

#include "data/ClientData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "support/KeyOnBox.h"
#include "trust/frmCGTCalcTrust.h"
#include "trust/frmPRICalcTrust.h"
#include "trust/frmTrusteeBenef.h"
#include "trust/trust_records.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using trust_tests::T;
using trust_tests::TrustFolderTest;

namespace {

// One delete of the trust's windows: the records it works on (filled, the window open on
// the second of three), the button, what the question says and the records' names.
struct TrustDelete {
    const char* what;
    std::function<ui::CommandButton*()> open;
    const char* asked;
    std::function<QStringList()> names;
};

const TrustDelete kDeletes[] = {
    {"trustee or beneficiary's card",
     [] {
         data::Trust& t = T();
         const char* names[] = {"Ann Botha", "Ben Botha", "Cal Botha"};
         for (const char* n : names) {
             const int k = trust::AddBeneficiary(t);
             trust::BeneficiarySlot(t, k).TrustBenName = QString::fromLatin1(n);
             trust::BeneficiarySlot(t, k).TBIDNumSelf = QStringLiteral("8001015009087");
             trust::BeneficiarySlot(t, k).IntForDiv = 1000 * k;
         }
         trust::BeneficiarySlot(t, 2).TrustBenRep1 = 1; // Ben is a trustee and a beneficiary
         trust::BeneficiarySlot(t, 2).TrustBenRep2 = 1;
         auto& w = ui::Get<trust::frmTrusteeBenef>();
         w.Show();
         w.cmdForward_Click();
         return w.cmdDelete;
     },
     "Delete the trustee and beneficiary Ben Botha (number 2 of 3)?",
     [] {
         QStringList n;
         for (const auto& b : T().Beneficiaries) n << b.TrustBenName + QStringLiteral(" ") + QString::number(b.IntForDiv);
         return n;
     }},
    {"rental property",
     [] {
         data::Trust& t = T();
         for (const char* a : {"12 Main Rd", "4 Kerk St", "9 Long St"}) {
             trust::AddRentalProperty(t);
             t.Properties.back().TAddress = QString::fromLatin1(a);
             t.Properties.back().TRentIncome = 60000;
         }
         auto& w = ui::Get<trust::frmPRICalcTrust>();
         w.Show();
         w.cmdForward_Click();
         return w.cmdDelete;
     },
     "Delete the property 4 Kerk St (property 2 of 3)?",
     [] {
         QStringList n;
         for (int k = 1; k <= T().TMaxNum(); ++k) n << trust::PropertySlot(T(), k).TAddress;
         return n;
     }},
    {"capital gains asset",
     [] {
         data::Trust& t = T();
         for (const char* d : {"Shares", "Farm Rietvlei", "Boat"}) {
             const int k = trust::AddTrustCGTAsset(t);
             trust::CGTAssetSlot(t, k).TAssetDesc = QString::fromLatin1(d);
             trust::CGTAssetSlot(t, k).TSellPrice = 250000;
         }
         auto& w = ui::Get<trust::frmCGTCalcTrust>();
         w.Show();
         w.cmdForward_Click();
         return w.cmdDelete;
     },
     "Delete the asset Farm Rietvlei (asset 2 of 3)?",
     [] {
         QStringList n;
         for (int k = 1; k <= T().TCGTMaxNum(); ++k) n << trust::CGTAssetSlot(T(), k).TAssetDesc;
         return n;
     }},
};

class TrustDeletes : public TrustFolderTest {
  protected:
    void fresh() {
        ui::UnloadAllForms(ui::vbFormCode);
        data::Trust& t = T();
        t = data::Trust{};
        trust::ClearWorkingSlots();
        ui::script::ClearRecord();
    }
};

} // namespace

// Yes deletes the record named; No, and Esc on the real box, keep all three.
TEST_F(TrustDeletes, EachDeleteNamesWhatGoesAndOnlyYesDeletesIt) {
    for (const TrustDelete& d : kDeletes) {
        for (const char* answer : {"Yes", "No", "Esc"}) {
            SCOPED_TRACE(std::string(d.what) + ", " + answer);
            fresh();
            ui::CommandButton* del = d.open();
            ASSERT_TRUE(del->isEnabled());
            const QStringList before = d.names();
            ASSERT_EQ(before.size(), 3);
            QString asked;
            if (QLatin1String(answer) == QLatin1String("Esc")) {
                asked = testing_support::PressOnTheBox(Qt::Key_Escape, [&] { del->DoClick(); });
            } else {
                ui::script::QueueAnswer(QLatin1String(answer) == QLatin1String("Yes") ? ui::vbYes : ui::vbNo);
                del->DoClick();
                ASSERT_EQ(ui::script::Record().size(), 1u);
                asked = ui::script::Record()[0].text;
                EXPECT_EQ(ui::script::Record()[0].title, "DELETE !");
            }
            EXPECT_EQ(asked, QString::fromLatin1(d.asked));
            QStringList expected = before;
            if (QLatin1String(answer) == QLatin1String("Yes")) expected.removeAt(1);
            EXPECT_EQ(d.names(), expected);
        }
    }
    fresh();
}
