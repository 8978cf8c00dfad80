#include "company/frmCompanyReport.h"

#include "company/company_print.h"
#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/report/PrintFailure.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"

namespace company {

namespace {

using data::C;

ui::TextBox* display(QWidget* page, const QString& caption, const QString& name, int top, int width) {
    CaptionLabel(page, caption, 240, top + 30, 1860);
    ui::TextBox* t = TextField(page, name, 2160, top, width, 0);
    t->setReadOnly(true);
    return t;
}

} // namespace

frmCompanyReport::frmCompanyReport() {
    setObjectName(QStringLiteral("frmCompanyReport"));
    setCaption(QStringLiteral("Company Report"));
    setClientSize(12360, 10800); // the review tab holds 25 rows

    SSIndexTab1 = new ui::TabControl(this);
    SSIndexTab1->setObjectName(QStringLiteral("SSIndexTab1"));
    SSIndexTab1->Move(60, 60, 12240, 10140);
    QWidget* details = SSIndexTab1->AddTab(QStringLiteral("Details"));
    txtCompanyRegName = display(details, QStringLiteral("Registered name"), "txtCompanyRegName", 360, 5400);
    txtCompTradeName = display(details, QStringLiteral("Trade name"), "txtCompTradeName", 720, 5400);
    // The company's tax number, under the caption the company details window gives it.
    txtCompanyRegNo = display(details, QStringLiteral("Company tax no."), "txtCompanyRegNo", 1080, 3600);
    CaptionLabel(details, QStringLiteral("Financial year end"), 240, 1470, 1860);
    dtCompFinYearEndDate = new ui::DateEdit(details);
    dtCompFinYearEndDate->setObjectName(QStringLiteral("dtCompFinYearEndDate"));
    dtCompFinYearEndDate->setReadOnly(true);
    dtCompFinYearEndDate->Move(2160, 1440, 1335, kRowHeight);
    Frame2 = TypeOptions(details, optTypeOfCompany, 120, 1920);
    // The type is shown, not chosen, here.
    Frame2->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < 4; ++i) optTypeOfCompany[i]->setFocusPolicy(Qt::NoFocus);

    BuildReviewFields(SSIndexTab1->AddTab(QStringLiteral(" Financial Review")), fields, 360, false);

    cmdPrint = Button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 4200, 10320, 1335);
    cmdOk = Button(this, QStringLiteral("cmdOk"), QStringLiteral("&OK"), 6360, 10320, 1335);

    constexpr int kChecks = 3 * 330;
    Frame5 = BuildPrintFrame(this, QStringLiteral("Frame5"), 4560, 1080, kChecks);
    auto check = [this](const char* name, const char* caption, int line) {
        auto* c = new ui::CheckBox(Frame5.frame, QString::fromLatin1(caption));
        c->setObjectName(QString::fromLatin1(name));
        c->Move(240, 240 + line * 330, 2655, 255);
        return c;
    };
    Check1 = check("Check1", "Financial Review", 0);
    Check2 = check("Check2", "Include Itemised Details", 1);
    Check8 = check("Check8", "Include Company Details", 2);
    Check2->setEnabled(false);

    connect(Check1, &ui::CheckBox::Click, this, [this] { Check1_Click(); });
    connect(Frame5.Option1, &ui::OptionButton::Click, this, [] { data::CD().print.PrintLanguage = 0; });
    connect(Frame5.Option2, &ui::OptionButton::Click, this, [] { data::CD().print.PrintLanguage = 1; });
    ConnectPrintFrame(
        Frame5, cmdPrint, this, [this] { PrintSelectedCompanyReport(); }, 1080);
    connect(cmdOk, &ui::CommandButton::Click, this, [this] { Unload(); });
}

void frmCompanyReport::Form_Activate() {
    const data::Company& c = C();
    txtCompanyRegName->setText(c.CompanyRegName);
    txtCompTradeName->setText(c.CompTradeName);
    txtCompanyRegNo->setText(c.CompanyRegNo);
    if (c.vdtCompFinYearEndDate > vb::EmptyDate) dtCompFinYearEndDate->setValue(c.vdtCompFinYearEndDate);
    const CompanyType type = TypeOf(c.TypeOfCompany);
    if (type != UnknownType) {
        optTypeOfCompany[type]->setValue(true);
        fields.numCompAdjustments->setValue(type == Turnover ? 0.0 : c.CompAdjustments);
    }
    fields.numCompNetIncome->setValue(c.CompNetIncome);
    fields.numCompCapitalReceipts->setValue(type == Turnover ? c.CompCapitalReceipts : 0.0);
    fields.numCompAsseLossBF->setValue(c.CompAsseLossBF);
    const bool turnover = type == Turnover; // neither capital gains nor foreign tax
    fields.numCompCapGains->setValue(turnover ? 0.0 : c.CompCapGains);
    fields.numCompCapLossBF->setValue(c.CompCapLossBF);
    fields.numCompForeignIncome->setValue(turnover ? 0.0 : c.CompForeignIncome);
    fields.numCompForeignTax->setValue(turnover ? 0.0 : c.CompForeignTax);
    fields.numCompForeignTaxBF->setValue(c.CompForeignTaxBF);
    fields.numCompany1stPayMade->setValue(c.CompanyProvTaxPaid1);
    fields.numCompany2ndPayMade->setValue(c.CompanyProvTaxPaid2);
    fields.numCompany3rdPayMade->setValue(c.CompanyProvTaxPaid3);
    fields.numCompanyAssTaxesPaid->setValue(c.CompanyAssTaxesPaid);
    CompanyCALC();
    const QSignalBlocker quiet1(Frame5.Option1), quiet2(Frame5.Option2);
    (data::CD().print.PrintLanguage == 1 ? Frame5.Option2 : Frame5.Option1)->setValue(true);
}

CompanyFigures frmCompanyReport::CompanyCALC() {
    figures_ = ComputeCompanyTax(C());
    // A loss typed as a positive amount shows as the loss it is.
    fields.numCompAsseLossBF->setValue(C().CompAsseLossBF);
    fields.numCompCapLossBF->setValue(C().CompCapLossBF);
    ShowFigures(fields, C(), figures_);
    return figures_;
}

void frmCompanyReport::Check1_Click() {
    // The schedule of adjustments goes with the financial review only; the company's
    // details print with it or alone, so their box stays open whatever the review's tick.
    const bool on = Check1->Value() == 1;
    const bool itemised = C().ItemiseAdjustments == 1 || itemisedGains();
    Check2->setEnabled(on && itemised);
    Check8->setEnabled(true);
}

void frmCompanyReport::PrintSelectedCompanyReport() {
    const int itemised = Check2->Value(), review = Check1->Value();
    // With neither printout ticked nothing would print, and the frame would close as if it
    // had.
    const bool details = Check8->Value() == 1;
    if (review != 1 && !details) {
        ui::MsgBox(QStringLiteral("Nothing is ticked to print. Tick \"Financial Review\" (with \"Include Itemised "
                                  "Details\" as you want it) or \"Include Company Details\"."),
                   ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Nothing to print"));
        Check1->SetFocus();
        return;
    }
    if (itemised == 1 && review == 1)
        PrintAdjustSchedule = 1;
    else if (itemised == 0)
        PrintAdjustSchedule = 0;
    if (review == 1)
        report::RunPrintout(QStringLiteral("Company Report"), [this] { return CompanyReportPrint(); });
    else
        report::RunPrintout(QStringLiteral("Company Details"), [this] { return PrintCompanyDetails(C(), figures_); });
    ui::NormalPointer();
    Frame5.frame->setVisible(false);
}

report::Outcome frmCompanyReport::CompanyReportPrint() {
    report::Outcome out = PrintCompanyAssessment(C(), figures_);
    if (out && PrintAdjustSchedule == 1) out = TempCompanyPrint();
    if (out && Check8->Value() == 1) out = PrintCompanyDetails(C(), figures_);
    return out;
}

report::Outcome frmCompanyReport::TempCompanyPrint() {
    data::Company& c = C();
    if (c.ItemiseAdjustments == 1) {
        auto work = db::Database::Open(data::CD().app.DbPathCompanyWork);
        const std::vector<AdjustmentLine> lines = ReadAdjustmentLines(*work, data::FileOf(data::Kind::Company).listsKey());
        work->Close();
        CompAdjCount = static_cast<int>(lines.size());
        CompAdjSource.clear();
        CompAdjAmount.clear();
        for (const AdjustmentLine& l : lines) {
            CompAdjSource.push_back(l.source);
            CompAdjAmount.push_back(l.amount);
        }
    }
    // The schedule of adjustments as before (its heading alone while nothing is itemised),
    // then the itemised capital gains, which belong to normal tax only.
    report::Outcome out;
    if (c.ItemiseAdjustments == 1 || !itemisedGains()) out = PrintCompanyItemise();
    if (out && itemisedGains()) {
        auto work = db::Database::Open(data::CD().app.DbPathCompanyWork);
        std::vector<AdjustmentLine> gains = ReadCapitalGainLines(*work, data::FileOf(data::Kind::Company).listsKey());
        work->Close();
        out = PrintAdjustmentSchedule(
            MakeCapitalGainsSchedule(c.CompanyRegName, std::move(gains), data::CD().print.PrintLanguage));
    }
    return out;
}

bool frmCompanyReport::itemisedGains() const {
    return C().ItemiseCapGains == 1 && TypeOf(C().TypeOfCompany) != Turnover;
}

report::Outcome frmCompanyReport::PrintCompanyItemise() {
    std::vector<AdjustmentLine> lines;
    for (int i = 0; i < CompAdjCount; ++i)
        lines.push_back({CompAdjSource[static_cast<size_t>(i)], CompAdjAmount[static_cast<size_t>(i)]});
    const data::Company& c = C();
    return PrintAdjustmentSchedule(MakeAdjustmentSchedule(c.CompanyRegName, c.ItemiseAdjustments == 1, std::move(lines),
                                                          data::CD().print.PrintLanguage));
}

} // namespace company
