#include "trust/frmProvTaxTrust.h"

#include "data/ClientData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "trust/frmTrustIncExp.h"
#include "trust/trust_estimates.h"

namespace trust {

namespace {

constexpr int kCap = 240, kInner = 3480, kRight = 5640, kRow = 375;

} // namespace

frmProvTaxTrust::frmProvTaxTrust() {
    setObjectName(QStringLiteral("frmProvTaxTrust"));
    setCaption(QStringLiteral("Provisional Estimates For Trusts"));
    setClientSize(7695, 6375);

    SSIndexTab1 = new ui::TabControl(this);
    SSIndexTab1->setObjectName(QStringLiteral("SSIndexTab1"));
    SSIndexTab1->Move(120, 120, 7455, 5535);
    ui::ControlArray<ui::NumberEdit>* fields[3] = {&sidbEdit1, &sidbEdit2, &sidbEdit3};
    const char* tabs[3] = {"1st Period Prov. Est.", "2nd Period Prov. Est.", "3rd Period Prov. Est."};
    for (int p = 0; p < 3; ++p) {
        QWidget* page = SSIndexTab1->AddTab(QString::fromLatin1(tabs[p]));
        ui::Label* heading = MakeCaption(page, QString(), kCap, 180, 6960, 480);
        heading->setWordWrap(true);
        heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
        Heading.Set(p, heading);
        const struct {
            const char* caption;
            int field; // -1: a caption line only
            bool inner;
        } rows[] = {{"Estimated taxable income", 0, false},
                    {"Tax on taxable income", 1, false},
                    {p == 0 ? "No rebates" : "Less rebates", 2, false},
                    {"Net tax", 3, false},
                    {"Tax for this period", 4, false},
                    {"Less:", -1, false},
                    {"Taxes already paid", 5, true},
                    {"Prov. tax paid", 6, true},
                    {p == 0 ? "Total taxes paid" : "Total tax paid", 7, true},
                    {"Payments due for this period", 9, false}};
        int y = 840;
        for (const auto& r : rows) {
            MakeCaption(page, QString::fromLatin1(r.caption), r.inner ? kCap + 360 : kCap, y + 30, 3300);
            if (r.field >= 0) {
                const int left = r.inner ? kInner : kRight;
                MakeCaption(page, QStringLiteral("R"), left - 240, y + 30, 180);
                const QString name = QStringLiteral("sidbEdit%1(%2)").arg(p + 1).arg(r.field);
                fields[p]->Set(r.field, MakeAmount(page, name, left, y, 1455, true));
                if (r.field == 7) {
                    MakeCaption(page, QStringLiteral("R"), kRight - 240, y + 30, 180);
                    fields[p]->Set(8,
                                   MakeAmount(page, QStringLiteral("sidbEdit%1(8)").arg(p + 1), kRight, y, 1455, true));
                }
            }
            y += kRow;
        }
        if (p == 1) {
            MakeCaption(page, QStringLiteral("Taxes overpaid"), kCap, y + 30, 3300);
            MakeCaption(page, QStringLiteral("R"), kRight - 240, y + 30, 180);
            numOverPaidTaxes = MakeAmount(page, QStringLiteral("numOverPaidTaxes"), kRight, y, 1455, true);
        }
    }

    cmdOk = MakeButton(this, QStringLiteral("cmdOk"), QStringLiteral("&OK"), 120, 5820, 1215);
    cmdPrint = MakeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 1440, 5820, 1215);
    print = MakePrintFrame(this, 2520, 1560, QString(), [this](int) {
        // The period on show; nothing is printed while neither language is chosen.
        if (!print.Option1->Value() && !print.Option2->Value()) return;
        switch (SSIndexTab1->Tab()) {
        case 0: PersEst1Print(); break;
        case 1: PersEst2Print(); break;
        default: PersEst3Print(); break;
        }
    });
    print.Frame4->setObjectName(QStringLiteral("Frame1"));
    print.Option1->setValue(true);
    connect(cmdPrint, &ui::CommandButton::Click, this, [this] {
        print.Frame4->setVisible(true);
        print.Frame4->raise();
    });
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { Unload(); });
}

void frmProvTaxTrust::Form_Activate() {
    RunTrustIncExpCALC();
    const auto& cd = data::CD();
    const QString* headings[3] = {&cd.app.ProvPeriod1Heading, &cd.app.ProvPeriod2Heading, &cd.app.ProvPeriod3Heading};
    ui::ControlArray<ui::NumberEdit>* fields[3] = {&sidbEdit1, &sidbEdit2, &sidbEdit3};
    for (int p = 0; p < 3; ++p) {
        Heading[p]->setCaption(*headings[p]);
        const TrustEstimate e = TrustProvisionalEstimate(cd.trust, p + 1);
        const double values[10] = {e.taxableIncome, e.tax,       e.rebates,         e.netTax,
                                   e.taxForPeriod,  e.taxesPaid, e.provisionalPaid, e.totalPaid,
                                   e.totalPaid,     e.paymentDue};
        for (int f = 0; f < 10; ++f) (*fields[p])[f]->setValue(values[f]);
        if (p == 1) numOverPaidTaxes->setValue(e.overpaid);
    }
}

void frmProvTaxTrust::PersEst1Print() { PersEstPrint(1); }
void frmProvTaxTrust::PersEst2Print() { PersEstPrint(2); }
void frmProvTaxTrust::PersEst3Print() { PersEstPrint(3); }

} // namespace trust
