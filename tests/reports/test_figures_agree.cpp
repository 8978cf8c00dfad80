// One amount, one figure: a worked client's amounts as the windows, the Auto Summary and
// each printout (read back from its PDF) show them, and every printed total against the
// lines printed above it.
#include "data/ClientData.h"
#include "data/schema/print_tables_assessment.h"
#include "data/schema/print_tables_medical.h"
#include "data/schema/schema.h"
#include "engine/Assessment.h"
#include "engine/AssessmentDisplay.h"
#include "individual/frmMTC.h"
#include "individual/frmMTC_open.h"
#include "individual/medical_print.h"
#include "platform/report/Catalogue.h"
#include "platform/report/FinalReportFiles.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"
#include "reports/assessment.h"
#include "reports/frmFullAss.h"
#include "reports/frmSSumm.h"
#include "reports/full_assessment_print.h"
#include "reports/short_summary_print.h"
#include "support/PdfText.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

data::Person& P() { return data::CD().person; }

class FiguresAgree : public testing_support::ProgramFolderTest {
  protected:
    void SetUp() override {
        data::CD() = data::ClientData{};
        report::rptMainReport() = report::ReportControl{};
        auto& app = data::CD().app;
        app.DbPathPrint = folder.file("ZADARARI.mdb");
        app.TaxYearEndDateText = "28 February 2026";
        app.TaxYearEndShortText = "28th Feb 2026";
        auto tables = schema::PrintTablesSetup();
        for (auto& t : schema::PrintTablesAssessment()) tables.push_back(t);
        for (auto& t : schema::PrintTablesMedicalProvisional()) tables.push_back(t);
        ASSERT_TRUE(schema::BuildPrintTables(app.DbPathPrint, tables).ok);
        const QDir templates(testing_support::TemplatesDir());
        for (const char* name : {"FullAsE.rpt", "FullAsA.rpt", "ShorSumE.rpt", "ShorSumA.rpt", "GrendaleDisc.rpt",
                                 "GrendaleDiscA.rpt", "MedAidCalculatorE.rpt", "MedAidCalculatorA.rpt"})
            QFile::copy(templates.filePath(name), folder.file(name));
        QDir(folder.path()).mkpath("Printing");
        ui::script::Begin();
        data::CD().print.PrintDestination = 0;
    }
    void TearDown() override {
        if (ui::IsLoaded<reports::frmFullAss>()) ui::Get<reports::frmFullAss>().Unload();
        if (ui::IsLoaded<reports::frmSSumm>()) ui::Get<reports::frmSSumm>().Unload();
        if (ui::IsLoaded<individual::frmMTC>()) ui::Get<individual::frmMTC>().Unload();
        for (auto* w : report::rptMainReport().OpenPreviews()) delete w;
        ui::script::End();
    }

    // The last report run again into a PDF, read back line by line.
    QStringList rerunToPdf(const QString& name) {
        auto& control = report::rptMainReport();
        control.Destination = report::ToFile;
        control.PrintFileName = folder.file(name + QStringLiteral(".doc"));
        EXPECT_TRUE(control.Run().ok);
        return testing_support::PdfText(report::PdfBeside(control.PrintFileName), true).split('\n');
    }
    QStringList fullAssessment(int language) {
        P().FinalClientReport = -1; // the part is written to a file first
        P().ExportToFiles = -1;
        data::CD().print.PrintLanguage = static_cast<int16_t>(language);
        EXPECT_TRUE(reports::FullAssPrint({}));
        return testing_support::PdfText(report::PdfBeside(P().FinalPartFullAss), true).split('\n');
    }
    QStringList summary(int language) {
        data::CD().print.PrintLanguage = static_cast<int16_t>(language);
        EXPECT_TRUE(reports::SSumPrint({}));
        return rerunToPdf(QStringLiteral("summary%1").arg(language));
    }
    QStringList medicalPrintout(int language) {
        data::CD().print.PrintLanguage = static_cast<int16_t>(language);
        EXPECT_TRUE(individual::RunMedCalcPrintout());
        return rerunToPdf(QStringLiteral("medical%1").arg(language));
    }
};

// The amounts on the first line that is `caption` followed by amounts, as printed
// ("1 234.56" read as 1234.56); empty when there is no such line.
std::vector<double> amountsOn(const QStringList& lines, const QString& caption) {
    static const QRegularExpression amountsFollow(QStringLiteral("^ ?-?\\d"));
    for (const QString& l : lines) {
        const QString t = l.simplified();
        if (!t.startsWith(caption) || !amountsFollow.match(t.mid(caption.size())).hasMatch()) continue;
        std::vector<double> out;
        static const QRegularExpression amount(QStringLiteral("(-?\\d{1,3}(?: \\d{3})*\\.\\d\\d)(?!\\d)"));
        auto it = amount.globalMatch(t.mid(caption.size()));
        while (it.hasNext()) out.push_back(it.next().captured(1).remove(' ').toDouble());
        return out;
    }
    return {};
}

// The worked clients, typed as a practitioner types them.
struct Client {
    const char* what;
    void (*type)(data::Person&);
};

// Radebe SM, 45, with a disabled son (s6B(3)(b), the 33.3% rule): four beneficiaries all
// year, 60 001 of scheme fees, 18 000 of other medical expenses (4020), 1 500 (4022),
// 12 000 (4023) and 700.55 not submitted (4034); a taxable capital gain of 120 000 and a
// company car's 45 000; a home office of 14 000.25 and other deductions (4016) of 2 500.50,
// deducted in whole rands together: 16 500.
//   s6A: (364 + 364 + 246 + 246) x 12 = 14 640
//   s6B(3)(b)(i): 33.3% x (60 001 - 3 x 14 640) = 33.3% x 16 081 = 5 354.973
//   s6B(3)(b)(ii): 33.3% x (18 000 + 1 500 + 12 000 + 700.55) = 33.3% x 32 200.55
//     = 10 722.78315
//   s6B(3) rounds nothing: the additional credit 16 077.75615 is taken to the cent once,
//     16 077.76; the fees' line shows 5 354.97 and the expenses' line the rest, 10 722.79
//   the credits: 14 640 + 16 077.76 = 30 717.76
//   total income for tax 720 000 + 120 000 = 840 000; taxable income 840 000 - 16 500 +
//   45 000 for the car = 868 500; tax 251 258 + 41% x (868 500 - 857 900) = 255 604;
//   less 17 235 and 30 717.76: 207 651.24, less the 160 000 withheld: 47 651.24 due by him.
void radebe(data::Person& p) {
    p.pers2 = "SM";
    p.Surname = "Radebe";
    p.PERS5 = 45;
    p.MCode3699 = p.RetFundRemuneration = 720000;
    p.tp2 = 160000;
    p.NoDepBen.fill(4);
    p.Employee4005 = 60001;
    p.con = 18000;
    p.Code4022PhysDisExp = 1500;
    p.Code4023HandiExp = 12000;
    p.NotSub4034 = 700.55;
    p.Handicap4023YesNo = 1;
    p.TACapGain = 120000;
    p.CapGain4250 = 340000;
    p.TotAdjustTaxableInc = 45000;
    p.HomeOffice4028 = 14000.25;
    p.ODAMT2A = 2500.50;
}

// Nkosi TB, 38, two on the scheme (s6B(3)(c), the 25% rule): 40 000.40 of fees and 25 000
// of other medical expenses, and every kind of deduction the full assessment lists.
//   s6A: 728 x 12 = 8 736; fees above 4 x 8 736: 40 000.40 - 34 944 = 5 056.40
//   25% x (5 056.40 + 25 000 - 7.5% of taxable income) to the cent
void nkosi(data::Person& p) {
    p.pers2 = "TB";
    p.Surname = "Nkosi";
    p.PERS5 = 38;
    p.MCode3699 = p.RetFundRemuneration = 380000;
    p.tp2 = 70000;
    p.tp3 = 5000.50;
    p.NoDepBen.fill(2);
    p.Employee4005 = 40000.40;
    p.con = 25000;
    p.ded3 = 9000;
    p.DonationsBroughtForward = 1200;
    p.ded2 = 1800;
    p.ded5 = 2500;
    p.Depreciation4027 = 8000;
    p.HomeOffice4028 = 14000.25;
    p.ODAMT2A = 2500.50;
    p.OthDedRF4041 = 900;
    p.LearnReg4498Copy = 40000;
    p.LearnComp4499Copy = 20000;
    p.UDZ4480 = 3000;
    p.TravelComInc4015 = 4321.10;
}

const Client kClients[] = {{"Radebe, disabled son", radebe}, {"Nkosi, deductions of every kind", nkosi}};

QString money(double v) { return vb::Format(v, QStringLiteral("# ### ##0.00")).trimmed(); }

// Every amount of a worked client is one figure on the medical credits window, the Auto
// Summary, the summary and full assessment windows and each printout in both languages;
// the medical credits are to the cent everywhere and their total is the sum of the lines.
TEST_F(FiguresAgree, EveryAmountIsOneFigureOnEveryScreenAndPrintout) {
    for (const Client& c : kClients) {
        SCOPED_TRACE(c.what);
        P() = data::Person{};
        c.type(P());
        engine::CalcAssessment();
        const data::Person& p = P();
        const reports::AssessmentFigures a = reports::Figures(p);
        const bool regimeA = a.medical == reports::MedicalCase::From65OrDisabled;
        // The credits as the calculation worked them, to the cent, adding to the claim.
        const double fees = p.DedScreMedAidTaxFreeAllow;
        const std::vector<double> credits =
            regimeA ? std::vector<double>{fees, p.aid, p.AllowExpPlusCont33} : std::vector<double>{fees, p.AddTaxCreds25Persc};
        double sum = 0;
        for (double v : credits) {
            EXPECT_DOUBLE_EQ(v, vb::Round(v, 2));
            sum += v;
        }
        EXPECT_NEAR(sum, p.AllowableMedClaim, 0.001);
        if (c.type == radebe) { // the figures worked above
            EXPECT_DOUBLE_EQ(p.aid, 5354.97);
            EXPECT_DOUBLE_EQ(p.AllowExpPlusCont33, 10722.79);
            EXPECT_DOUBLE_EQ(p.AllowableMedClaim, 30717.76);
            EXPECT_NEAR(p.TaxAfterRebates, 207651.24, 0.001);
            EXPECT_NEAR(p.AmountDue, 47651.24, 0.001);
            EXPECT_NEAR(a.totalIncomeForTax, 840000, 0.001);
        }
        const double commitment = a.commitment;
        const double lessDeductions = a.incomeExclGains - p.TotalDeductions;

        // The medical credits window.
        individual::OpenMedicalCredits(0, 0);
        {
            auto& w = ui::Get<individual::frmMTC>();
            EXPECT_EQ(money(w.numTaxCredsMedFunds->Value()), money(fees));
            if (regimeA) {
                EXPECT_EQ(money(w.numQualiContribs->Value()), money(p.aid));
                EXPECT_EQ(money(w.numAllowExpPlusCont33->Value()), money(p.AllowExpPlusCont33));
            } else {
                EXPECT_EQ(money(w.numAddTaxCreds25Persc->Value()), money(p.AddTaxCreds25Persc));
            }
            EXPECT_EQ(money(w.numAllowableMedClaim->Value()), money(p.AllowableMedClaim));
            w.Unload();
        }
        // The Auto Summary and the status bar.
        const engine::AssessmentDisplay d = engine::assessmentDisplay(p);
        EXPECT_EQ(d.label2[0], money(a.totalIncomeForTax)); // Total income for tax
        EXPECT_EQ(d.label2[3], money(p.TaxableIncome));
        EXPECT_EQ(d.label2[6], money(p.TotAdjustTaxableInc));
        EXPECT_EQ(d.label3[8], money(p.AllowableMedClaim)); // Less tax credit (medical)
        EXPECT_EQ(d.label3[4], money(commitment));          // Total tax due
        EXPECT_EQ(d.label3[6], money(p.AmountDue));
        EXPECT_EQ(d.dueAmount, money(p.AmountDue));
        // The summary window and the full assessment window.
        {
            auto& s = ui::Get<reports::frmSSumm>();
            s.Show();
            EXPECT_EQ(money(s.Amount("sidbEdit1(7)")->Value()), money(a.totalIncomeForTax));
            EXPECT_EQ(money(s.Amount("sidbEdit1(12)")->Value()), money(lessDeductions));
            EXPECT_EQ(money(s.Amount("sidbEdit1(56)")->Value()), money(p.TaxableIncome));
            EXPECT_EQ(money(s.Amount("numTaxCredit")->Value()), money(p.AllowableMedClaim));
            EXPECT_EQ(money(s.Amount("sidbEdit1(68)")->Value()), money(commitment));
            s.Unload();
            auto& f = ui::Get<reports::frmFullAss>();
            f.Show();
            EXPECT_EQ(money(f.Amount("sidbEdit1(7)")->Value()), money(a.totalIncomeForTax));
            EXPECT_EQ(money(f.Amount("sidbEdit1(12)")->Value()), money(lessDeductions));
            EXPECT_EQ(money(f.Amount("sidbEdit1(15)")->Value()), money(a.medicalExpenses));
            EXPECT_EQ(money(f.Amount("sidbEdit1(56)")->Value()), money(p.TaxableIncome));
            EXPECT_EQ(money(f.Amount("numTaxCreditAllowBens")->Value()), money(fees));
            EXPECT_EQ(money(f.Amount("numTaxCreditAllowContr")->Value()), money(credits[1]));
            if (regimeA) {
                EXPECT_EQ(money(f.Amount("numTaxCredit")->Value()), money(credits[2]));
            }
            EXPECT_EQ(money(f.Amount("sidbEdit1(68)")->Value()), money(commitment));
            // Page 4: the deductions allowed add to their total, in the rands it is taken in.
            double allowed = 0;
            for (const char* field : {"sidbEdit1(18)", "sidbEdit1(29)", "sidbEdit1(31)", "sidbEdit1(32)",
                                      "sidbEdit1(34)", "sidbEdit1(35)", "sidbEdit1(36)", "sidbEdit1(67)",
                                      "sidbEdit1(37)", "sidbEdit1(38)", "sidbEdit1(89)"})
                allowed += f.Amount(field)->Value();
            for (reports::Deduction d : {reports::Deduction::FundArrear, reports::Deduction::Learnerships,
                                         reports::Deduction::UrbanZone4480})
                allowed += a.allowed(d); // lines the page has no row for
            EXPECT_EQ(money(allowed), money(f.Amount("sidbEdit1(40)")->Value()));
            EXPECT_EQ(money(f.Amount("sidbEdit1(40)")->Value()), money(p.TotalDeductions));
            f.Unload();
        }

        for (int language : {0, 1}) {
            SCOPED_TRACE(language);
            const bool e = language == 0;
            auto onCaption = [](const QStringList& lines, const QString& caption) {
                const std::vector<double> v = amountsOn(lines, caption);
                EXPECT_FALSE(v.empty()) << "no line " << caption.toStdString();
                return v.empty() ? -1e99 : v.back();
            };
            auto on = [&](const QStringList& lines, const char* caption) {
                return onCaption(lines, QString::fromUtf8(caption));
            };
            const QStringList full = fullAssessment(language);
            EXPECT_NEAR(on(full, e ? "Total income for tax" : "Totale inkomste vir belasting"), a.totalIncomeForTax,
                        0.001);
            EXPECT_NEAR(on(full, e ? "Income less deductions" : "Inkomste min aftrekkings"), lessDeductions, 0.001);
            EXPECT_NEAR(on(full, e ? "Taxable income" : "Belasbare inkomste"), p.TaxableIncome, 0.001);
            EXPECT_NEAR(on(full, e ? "Medical tax credits allowed" : "Mediese belastingkrediete toegelaat"),
                        p.AllowableMedClaim, 0.001);
            EXPECT_NEAR(on(full, e ? "Less medical tax credit (beneficiaries)" : "Min belastingkrediet (medies)"), fees,
                        0.001);
            if (regimeA) {
                EXPECT_NEAR(on(full, e ? "Less medical tax credit (allowable contributions)"
                                       : "Min belastingkrediet (toelaatbare bydraes)"),
                            p.aid, 0.001);
                EXPECT_NEAR(on(full, e ? "Less medical tax credit (allowable expenses)"
                                       : "Min belastingkrediet (toelaatbare onkostes)"),
                            p.AllowExpPlusCont33, 0.001);
            } else {
                EXPECT_NEAR(on(full, e ? "Less medical Additional tax credits"
                                       : "Minder mediese Bykomende belasting krediete"),
                            p.AddTaxCreds25Persc, 0.001);
            }
            EXPECT_NEAR(on(full, e ? "Tax commitment" : "Belastingverpligting"), commitment, 0.001);
            EXPECT_NEAR(onCaption(full, reports::DueCaption(a.dueToTaxpayer, language)), p.AmountDue, 0.001);

            const QStringList summaryLines = summary(language);
            EXPECT_NEAR(on(summaryLines, e ? "Total income for tax" : "Totale inkomste vir belasting"),
                        a.totalIncomeForTax, 0.001);
            EXPECT_NEAR(on(summaryLines, e ? "Income less deductions" : "Inkomste min aftrekkings"), lessDeductions,
                        0.001);
            EXPECT_NEAR(on(summaryLines, e ? "Taxable income" : "Belasbare inkomste"), p.TaxableIncome, 0.001);
            EXPECT_NEAR(on(summaryLines, e ? "Less tax credit (medical)" : "Min belastingkrediet (medies)"),
                        p.AllowableMedClaim, 0.001);
            EXPECT_NEAR(on(summaryLines, e ? "Tax commitment" : "Belastingverpligting"), commitment, 0.001);
            EXPECT_NEAR(onCaption(summaryLines, reports::DueCaption(a.dueToTaxpayer, language)), p.AmountDue, 0.001);

            const QStringList medical = medicalPrintout(language);
            EXPECT_NEAR(on(medical, e ? "Total medical tax credits" : "Totale mediese belastingkrediete"),
                        p.AllowableMedClaim, 0.001);
            if (regimeA) {
                EXPECT_NEAR(on(medical, e ? "Medical tax credits for qualifying contributions"
                                          : "Mediese belastingkrediete vir kwalifiserende bydraes"),
                            p.aid, 0.001);
                EXPECT_NEAR(on(medical, e ? "Medical tax credits for expenses" : "Mediese belastingkrediete vir uitgawes"),
                            p.AllowExpPlusCont33, 0.001);
            }
        }
    }
}

// The amounts of every line from the one starting with `from` up to (not with) the one
// starting with `to`, each line's amounts in order.
std::vector<std::vector<double>> linesBetween(const QStringList& lines, const QString& from, const QString& to) {
    std::vector<std::vector<double>> out;
    bool inside = false;
    static const QRegularExpression amount(QStringLiteral("(-?\\d{1,3}(?: \\d{3})*\\.\\d\\d)(?!\\d)"));
    for (const QString& l : lines) {
        const QString t = l.simplified();
        if (!inside) {
            inside = t.startsWith(from);
            continue;
        }
        if (t.startsWith(to)) return out;
        std::vector<double> v;
        auto it = amount.globalMatch(t);
        while (it.hasNext()) v.push_back(it.next().captured(1).remove(' ').toDouble());
        if (!v.empty()) out.push_back(v);
    }
    ADD_FAILURE() << "no lines from " << from.toStdString() << " to " << to.toStdString();
    return {};
}

// Each printed total is the sum of the lines printed for it, on the full assessment, the
// summary and the medical credits' printout, in both languages, for each worked client:
// the medical expenses (4020, 4022, 4023 and 4034 each on its line), the deductions entered
// and allowed, the rebates, income less deductions, taxable income, the total tax, the tax
// commitment, the taxes paid and the amount due, and the medical credits.
TEST_F(FiguresAgree, EveryPrintedTotalIsTheSumOfItsLines) {
    for (const Client& c : kClients) {
        SCOPED_TRACE(c.what);
        P() = data::Person{};
        c.type(P());
        engine::CalcAssessment();
        const data::Person& p = P();
        const reports::AssessmentFigures a = reports::Figures(p);
        const bool regimeA = a.medical == reports::MedicalCase::From65OrDisabled;
        for (int language : {0, 1}) {
            SCOPED_TRACE(language);
            const bool e = language == 0;
            auto T = [e](const char* english, const char* afrikaans) {
                return QString::fromUtf8(e ? english : afrikaans);
            };
            auto last = [](const QStringList& lines, const QString& caption) {
                const std::vector<double> v = amountsOn(lines, caption);
                EXPECT_FALSE(v.empty()) << "no line " << caption.toStdString();
                return v.empty() ? -1e99 : v.back();
            };
            auto first = [](const QStringList& lines, const QString& caption) {
                const std::vector<double> v = amountsOn(lines, caption);
                EXPECT_FALSE(v.empty()) << "no line " << caption.toStdString();
                return v.empty() ? -1e99 : v.front();
            };
            struct Sum {
                QString total;
                double printed;
                double lines;
            };
            std::vector<Sum> sums;

            const QStringList full = fullAssessment(language);
            {
                // The medical expenses typed, each on its line.
                const QString lines[] = {T("Other medical expenses", "Ander mediese uitgawes"),
                                         T("4022 - Physical disability expenses", "4022 - Mediese uitgawes"),
                                         T("4023 - Disability/Handicap expenses", "4023 - Uitgawes weens 'n gestremdheid"),
                                         T("4034 - Not submitted to Medical Fund",
                                           "4034 - Nie by die mediese fonds ingedien nie")};
                double added = 0;
                for (const QString& l : lines) added += first(full, l);
                const QString total = T("Total medical expenses", "Totale mediese uitgawes");
                sums.push_back({total, first(full, total), added});
                if (c.type == radebe) {
                    EXPECT_NEAR(first(full, lines[2]), 12000, 0.001); // the disabled son's 4023
                }
            }
            {
                // The deductions: every line between the medical credits and the totals has
                // its entered and its allowed amount, or only the entered one where the
                // allowed is counted in another line.
                const auto rows = linesBetween(full, T("Medical tax credits allowed", "Mediese belastingkrediete toegelaat"),
                                               T("Total deductions entered", "Totale aftrekkings ingevoer"));
                double entered = 0, allowed = 0;
                for (const auto& r : rows) {
                    entered += r.front();
                    if (r.size() > 1) allowed += r.back();
                }
                EXPECT_GE(rows.size(), 9u); // the lines always printed
                const QString enteredTotal = T("Total deductions entered", "Totale aftrekkings ingevoer");
                const QString allowedTotal = T("Total deductions allowed", "Totale aftrekkings toegelaat");
                sums.push_back({enteredTotal, first(full, enteredTotal), entered});
                sums.push_back({allowedTotal, last(full, allowedTotal), allowed});
                EXPECT_NEAR(last(full, allowedTotal), p.TotalDeductions, 0.001);
            }
            const QString rebates = T("Total rebates", "Totale kortings");
            sums.push_back({rebates, last(full, rebates),
                            last(full, T("Primary rebate", "Primêre korting")) +
                                last(full, T("Additional for age", "Bykomend vir ouderdom"))});

            // Sections 6 and 7 of the full assessment and 3 and 4 of the summary.
            const QStringList summaryLines = summary(language);
            for (const QStringList* doc : {&full, &summaryLines}) {
                const QStringList& d = *doc;
                const bool isFull = doc == &full;
                const QString lessDeductions = T("Income less deductions", "Inkomste min aftrekkings");
                sums.push_back({lessDeductions, last(d, lessDeductions),
                                last(d, T("Income", "Inkomste")) -
                                    last(d, T("Less allowable deductions", "Min toelaatbare aftrekkings"))});
                const QString taxable = T("Taxable income", "Belasbare inkomste");
                sums.push_back({taxable, last(d, taxable),
                                last(d, lessDeductions) + last(d, T("Taxable capital gains", "Belasbare kapitaalwins")) +
                                    last(d, T("Use of company car adjustment",
                                              "Aanpassing vir gebruik van maatskappymotor"))});
                double credits = 0;
                if (!isFull) {
                    credits = last(d, T("Less tax credit (medical)", "Min belastingkrediet (medies)"));
                } else {
                    credits = last(d, T("Less medical tax credit (beneficiaries)", "Min belastingkrediet (medies)"));
                    if (regimeA) {
                        credits += last(d, T("Less medical tax credit (allowable contributions)",
                                             "Min belastingkrediet (toelaatbare bydraes)"));
                        credits += last(d, T("Less medical tax credit (allowable expenses)",
                                             "Min belastingkrediet (toelaatbare onkostes)"));
                    } else {
                        credits += last(d, T("Less medical Additional tax credits",
                                             "Minder mediese Bykomende belasting krediete"));
                    }
                }
                const QString totalTax = T("Total tax", "Totale belasting");
                sums.push_back({totalTax, last(d, totalTax),
                                last(d, T("Incl. tax on excess Retirement Savings contrib. R",
                                          "Ingesl. belasting op oortollige aftreebydraes R")) -
                                    last(d, T("Less rebates", "Min kortings")) - credits});
                const QString commitment = T("Tax commitment", "Belastingverpligting");
                sums.push_back({commitment, last(d, commitment),
                                last(d, totalTax) + last(d, T("Tax on lump sums at special rates",
                                                              "Belasting op enkelbedrae teen spesiale koerse"))});
                const QString due = reports::DueCaption(a.dueToTaxpayer, language);
                const double paid = isFull ? last(d, T("Total tax paid", "Belasting betaal"))
                                           : amountsOn(d, T("Total tax paid", "Belasting betaal")).back();
                sums.push_back({due, last(d, due), std::abs(last(d, commitment) - paid)});
                if (isFull) {
                    const QString total = T("Total tax paid", "Belasting betaal");
                    sums.push_back({total, first(d, total),
                                    first(d, T("Employee's tax paid", "Werknemersbelasting betaal")) +
                                        first(d, T("Provisional tax paid", "Voorlopige belasting betaal")) +
                                        first(d, T("Foreign tax credit limit", "Buitelandse belastingkrediet perk"))});
                }
            }
            {
                // The summary's deductions allowed: every line of its section 2.
                const auto rows = linesBetween(summaryLines, T("2. DEDUCTIONS ALLOWED", "2. AFTREKKINGS TOEGELAAT"),
                                               T("Total deductions allowed", "Totale aftrekkings toegelaat"));
                double allowed = 0;
                for (const auto& r : rows) allowed += r.back();
                const QString total = T("Total deductions allowed", "Totale aftrekkings toegelaat");
                sums.push_back({total + " (summary)", last(summaryLines, total), allowed});
            }
            {
                // The medical credits' printout: the credit lines to the total.
                const QStringList medical = medicalPrintout(language);
                double added = last(medical, T("Medical tax credits for beneficiaries", "Belastingkrediet faktor vir begunstigdes"));
                if (regimeA) {
                    added += last(medical, T("Medical tax credits for qualifying contributions",
                                             "Mediese belastingkrediete vir kwalifiserende bydraes"));
                    added += last(medical, T("Medical tax credits for expenses", "Mediese belastingkrediete vir uitgawes"));
                } else {
                    added += last(medical, T("Additional medical tax credits (25% of excess of taxable income)",
                                             // the caption goes on on the next line
                                             "Bykomende mediese belastingkrediete (25% van die oorskot van belasbare"));
                }
                const QString total = T("Total medical tax credits", "Totale mediese belastingkrediete");
                sums.push_back({total, last(medical, total), added});
            }
            for (const Sum& s : sums) EXPECT_NEAR(s.printed, s.lines, 0.001) << s.total.toStdString();
        }
    }
}

// The individual's printouts propose "surname initials - printout" as the export's name,
// so one client's export never replaces another's.
TEST_F(FiguresAgree, TheAssessmentPrintoutsProposeTheClientsName) {
    P() = data::Person{};
    radebe(P());
    engine::CalcAssessment();
    const struct {
        const char* what;
        std::function<bool()> print;
        const char* file;
    } cases[] = {
        {"full assessment", [] { return reports::FullAssPrint({}); }, "Radebe SM - Full Assessment.pdf"},
        {"summary", [] { return reports::SSumPrint({}); }, "Radebe SM - Short Summary.pdf"},
        {"medical credits", [] { return individual::RunMedCalcPrintout(); }, "Radebe SM - IRP5 Medical Aid Checker.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::CD().print.PrintDestination = 0;
        ASSERT_TRUE(c.print());
        auto* preview = report::rptMainReport().LastPreview();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(QFileInfo(preview->proposedExportPath()).fileName(), QString::fromUtf8(c.file));
    }
}

} // namespace
