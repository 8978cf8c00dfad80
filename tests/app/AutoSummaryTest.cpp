// What the whole-assessment calculation publishes, as the status bar and the auto-summary
// window show it: the layout without and with code-3906 income.
#include "AppFixture.h"

#include "app/main/frmAutoSummary.h"
#include "engine/AssessmentDisplay.h"
#include "engine/WindowSide.h"
#include "platform/ui/Controls.h"
#include "support/ProgramLook.h"

#include <QCoreApplication>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using apptest::AppTest;

namespace {

engine::AssessmentDisplay PlainRun() {
    engine::AssessmentDisplay d;
    d.taxpayerVisible = true;
    d.taxpayerText = "J Botha ";
    d.dueVisible = true;
    d.dueCaption = "Due to you(allowable) R:";
    d.dueAmount = "1 234.50";
    d.layout3906 = false;
    d.ratesVisible = true;
    d.windowHeightTwips = 6015;
    d.frame1HeightTwips = 1980;
    d.frame2TopTwips = 1860;
    d.frame3TopTwips = 4530;
    d.captions = {{0, "Total income for tax"},
                  {3, "Taxable income"},
                  {8, "Less rebates"},
                  {15, "Due to you(allowable)"},
                  {6, "Tax paid"}};
    for (int i = 0; i < 8; ++i) d.label2[i] = QString("%1 000.00").arg(i + 1);
    for (int i = 0; i < 10; ++i) d.label3[i] = QString("%1 100.00").arg(i + 1);
    d.label3[7] = "s6quat tax credit (0.00)";
    d.label4[0] = "23.457%";
    d.label4[1] = "18.000%";
    d.label4[2] = "36.000%";
    return d;
}

} // namespace

TEST_F(AppTest, PlainLayoutFillsTheStatusBarAndTheWindow) {
    app::MDIForm1& w = Window();
    w.ShowAutoSummaryTopRight();
    engine::Windows().ShowAssessment(PlainRun());

    EXPECT_EQ(w.StatusPanel(2)->text(), "J Botha ");
    EXPECT_TRUE(w.StatusPanel(2)->isVisibleTo(&w));
    EXPECT_EQ(w.StatusPanel(3)->text(), "Due to you(allowable) R:");
    EXPECT_EQ(w.StatusPanel(4)->text(), "1 234.50");
    EXPECT_TRUE(w.StatusPanel(4)->isVisibleTo(&w));

    app::frmAutoSummary* s = w.AutoSummary();
    EXPECT_EQ(s->Caption(), "Auto Summary");
    EXPECT_EQ(s->Label1[0]->Caption(), "Total income for tax");
    EXPECT_EQ(s->Label1[15]->Caption(), "Due to you(allowable)");
    EXPECT_EQ(s->Label1[6]->Caption(), "Tax paid");
    EXPECT_EQ(s->Label1[9]->Caption(), "Total tax due"); // not listed: keeps its text
    EXPECT_EQ(s->Label2[6]->Caption(), "7 000.00");
    EXPECT_EQ(s->Label3[7]->Caption(), "s6quat tax credit (0.00)");
    EXPECT_EQ(s->Label4[0]->Caption(), "23.457%");
    EXPECT_FALSE(s->Label1[11]->Visible());
    EXPECT_FALSE(s->Label2[5]->Visible());
    EXPECT_TRUE(s->Frame3->Visible());
    EXPECT_NEAR(s->Height(), 6015, 15);
    EXPECT_NEAR(s->Frame2->Top(), 1860, 15);
    EXPECT_NEAR(s->Frame3->Top(), 4530, 15);
    // The foreign taxes carried forward, on their own line under the s6quat credit and
    // above the tax due, all inside the frame.
    EXPECT_EQ(s->Label1[20]->Caption(), "Foreign tax credits carried forward");
    EXPECT_EQ(s->Label3[9]->Caption(), "10 100.00");
    EXPECT_EQ(s->Label3[9]->Top(), s->Label1[20]->Top());
    EXPECT_GT(s->Label1[20]->Top(), s->Label1[19]->Top());
    EXPECT_LT(s->Label1[20]->Top(), s->Label1[7]->Top());
    EXPECT_LE(s->Label1[15]->Top() + s->Label1[15]->Height(), s->Frame2->Height());
    // Values are right-aligned and level with their captions; the s6quat line is not.
    EXPECT_TRUE(s->Label2[3]->alignment() & Qt::AlignRight);
    EXPECT_EQ(s->Label2[3]->Top(), s->Label1[3]->Top());
    EXPECT_TRUE(s->Label3[7]->alignment() & Qt::AlignLeft);
    EXPECT_EQ(s->Label3[7]->Top(), s->Label1[19]->Top());
}

TEST_F(AppTest, LayoutWithCode3906IncomeAndACapitalGain) {
    app::MDIForm1& w = Window();
    engine::Windows().ShowAssessment(PlainRun());
    engine::AssessmentDisplay d = PlainRun();
    d.taxpayerVisible = false;
    d.dueVisible = false;
    d.dueCaption = "ignored";
    d.layout3906 = true;
    d.ratesVisible = false;
    d.windowHeightTwips = 6265 - 975;
    d.frame1HeightTwips = 2220;
    d.frame2TopTwips = 2100;
    d.frame3TopTwips = 4770;
    d.captions = {{0, "Total income for tax(incl. 3906 inc.)"}, {3, "Taxable income(excl. 3906 inc.)"}};
    d.label2[5] = "2 500.00";
    engine::Windows().ShowAssessment(d);

    // Panels 3 and 4 hidden with their texts as they were; no name, no panel 2.
    EXPECT_FALSE(w.StatusPanel(2)->isVisibleTo(&w));
    EXPECT_FALSE(w.StatusPanel(3)->isVisibleTo(&w));
    EXPECT_FALSE(w.StatusPanel(4)->isVisibleTo(&w));
    EXPECT_EQ(w.StatusPanel(3)->text(), "Due to you(allowable) R:");

    app::frmAutoSummary* s = w.AutoSummary();
    EXPECT_FALSE(s->Visible()); // written while hidden, neither shown nor brought up
    EXPECT_EQ(s->Label1[0]->Caption(), "Total income for tax(incl. 3906 inc.)");
    EXPECT_EQ(s->Label1[0]->font().pointSize(), 7);
    EXPECT_EQ(s->Label1[3]->Caption(), "Taxable income(excl. 3906 inc.)");
    EXPECT_TRUE(s->Label1[11]->Visible());
    EXPECT_TRUE(s->Label2[5]->Visible());
    EXPECT_EQ(s->Label2[5]->Caption(), "2 500.00");
    EXPECT_FALSE(s->Frame3->Visible());
    EXPECT_NEAR(s->Height(), 5290, 15);
    EXPECT_NEAR(s->Frame2->Top(), 2100, 15);
    EXPECT_NEAR(s->Frame1->Height(), 2220, 15);
    // "Tax on 3906" fits inside Frame1, above Frame2.
    EXPECT_LE(s->Frame1->Top() + s->Label1[11]->Top() + s->Label1[11]->Height(), s->Frame2->Top());

    // Back to the plain layout on the next run.
    engine::Windows().ShowAssessment(PlainRun());
    EXPECT_FALSE(s->Label1[11]->Visible());
    EXPECT_EQ(s->Label1[0]->font().pointSize(), 8);
    EXPECT_TRUE(s->Frame3->Visible());
}

// A picture of the main window with the auto-summary window, for looking at the layout.
TEST_F(AppTest, MainWindowRendersWithTheAutoSummary) {
    testing_support::ProgramLook look;
    app::MDIForm1& w = Window();
    w.resize(1024, 720);
    w.ShowAutoSummaryTopRight();
    engine::Windows().ShowAssessment(PlainRun());
    QCoreApplication::processEvents();
    const QImage shot = w.grab().toImage();
    if (!qEnvironmentVariableIsEmpty("KELVOR_SCREENSHOT")) shot.save(qEnvironmentVariable("KELVOR_SCREENSHOT"));
    ASSERT_EQ(shot.width(), w.width());

    // The auto-summary's captions and figures are drawn in the main window's picture: each
    // label's place holds dark text on the light window.
    app::frmAutoSummary* s = w.AutoSummary();
    ASSERT_TRUE(s->isVisible());
    auto ink = [](const QImage& img, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 100) ++n;
        return n;
    };
    for (ui::Label* l : {s->Label1[0], s->Label1[3], s->Label2[0], s->Label3[7], s->Label4[0]}) {
        SCOPED_TRACE(l->Caption().toStdString());
        ASSERT_TRUE(l->isVisible());
        const QRect at(w.mapFromGlobal(l->mapToGlobal(QPoint(0, 0))), l->size());
        ASSERT_TRUE(shot.rect().contains(at));
        EXPECT_GT(ink(shot, at), 10);
    }
}

// The largest amount a field takes shows whole in every value column, beside the longest
// caption, neither running over the other nor past the window's edge.
TEST_F(AppTest, TheLargestAmountShowsWholeBesideEveryCaption) {
    app::MDIForm1& w = Window();
    w.ShowAutoSummaryTopRight();
    engine::AssessmentDisplay d = PlainRun();
    d.captions.push_back({5, "(Incl.tax on Ret.Sav. exces. contrib.)"});
    const QString largest = "-999 999 999 999.99";
    for (auto& v : d.label2) v = largest;
    for (int i = 0; i < 10; ++i)
        if (i != 7) d.label3[i] = largest;
    engine::Windows().ShowAssessment(d);
    app::frmAutoSummary* s = w.AutoSummary();
    const QRect client = s->rect();
    auto check = [&](ui::Label* value, ui::Label* caption, const char* what) {
        if (!value || !value->isVisibleTo(s)) return;
        const QFontMetrics fm(value->font());
        EXPECT_LE(fm.horizontalAdvance(value->text()), value->width()) << what;
        EXPECT_TRUE(client.contains(QRect(value->mapTo(s, QPoint(0, 0)), value->size()))) << what;
        if (caption && caption->isVisibleTo(s)) {
            const QFontMetrics cm(caption->font());
            const int captionRight = caption->mapTo(s, QPoint(0, 0)).x() + cm.horizontalAdvance(caption->text());
            const int figureLeft =
                value->mapTo(s, QPoint(0, 0)).x() + value->width() - fm.horizontalAdvance(value->text());
            EXPECT_LT(captionRight, figureLeft) << what << ": " << caption->text().toStdString();
        }
    };
    for (int i = 0; i < 8; ++i) check(s->Label2[i], nullptr, "Frame1 value");
    for (int i = 0; i < 10; ++i)
        if (i != 7) check(s->Label3[i], nullptr, "Frame2 value");
    // Each caption of the window against the value on its line.
    for (int c = 0; c < 21; ++c) {
        ui::Label* caption = s->Label1[c];
        if (!caption || !caption->isVisibleTo(s)) continue;
        for (ui::Label* v : s->findChildren<ui::Label*>())
            if (v != caption && v->parentWidget() == caption->parentWidget() && v->Top() == caption->Top() &&
                (v->alignment() & Qt::AlignRight))
                check(v, caption, "caption beside its value");
    }
}

// The auto summary is a window to glance at: it stays behind the window in use, whether
// that window is opened, chosen, closed or the figures are recalculated, and behind the
// windows the start-up shows over it.
TEST_F(AppTest, TheAutoSummaryStaysBehindTheWindowInUse) {
    ui::script::QueueModal(&apptest::AcceptDisclaimer);
    ASSERT_EQ(Start(), app::StartupResult::Completed);
    app::MDIForm1& w = *main_;
    QMdiSubWindow* summary = w.AutoSummary()->SubWindow();
    // What the window system and the area hand on after a command has run.
    auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    ASSERT_NE(summary, nullptr);
    auto frontOfSummary = [&] {
        QStringList above;
        bool past = false;
        for (QMdiSubWindow* sub : w.MdiArea()->subWindowList(QMdiArea::StackingOrder)) {
            if (sub == summary)
                past = true;
            else if (past && sub->isVisible())
                above << sub->widget()->objectName();
        }
        return above;
    };
    auto shownBehind = [&] {
        QStringList behind;
        for (QMdiSubWindow* sub : w.MdiArea()->subWindowList(QMdiArea::StackingOrder)) {
            if (sub == summary) break;
            if (sub->isVisible()) behind << sub->widget()->objectName();
        }
        return behind;
    };
    settle();
    EXPECT_TRUE(shownBehind().isEmpty()) << shownBehind().join(", ").toStdString();

    w.RunItem("Page1");
    settle();
    engine::Windows().ShowAssessment(PlainRun()); // a calculation writes into it
    settle();
    EXPECT_TRUE(frontOfSummary().contains("frmPersDetails"));
    EXPECT_TRUE(shownBehind().isEmpty()) << shownBehind().join(", ").toStdString();

    // The window in use closed: the next one in use comes forward, not the summary.
    w.RunItem("Page2");
    settle();
    w.MdiArea()->activeSubWindow()->close();
    settle();
    EXPECT_NE(w.MdiArea()->activeSubWindow(), summary);
    EXPECT_TRUE(shownBehind().isEmpty()) << shownBehind().join(", ").toStdString();

    // Chosen on purpose (its toggle, or a click on it), it comes to the front.
    w.RunItem("mnuAutoSummarySettings");
    w.RunItem("mnuAutoSummarySettings");
    settle();
    EXPECT_TRUE(frontOfSummary().isEmpty()) << frontOfSummary().join(", ").toStdString();
}
