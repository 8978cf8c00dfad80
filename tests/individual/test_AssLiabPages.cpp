// The deductions screen's pages of the local and foreign statements of assets and
// liabilities and the learnership fields.
#include "fixtures.h"

#include "data/ClientData.h"
#include "individual/AssLiabPages.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class AssLiabPagesTest : public individual_tests::PrintFolderTest {
  protected:
    void SetUp() override {
        PrintFolderTest::SetUp();
        local = std::make_unique<QWidget>();
        foreign = std::make_unique<QWidget>();
        pages = std::make_unique<individual::AssLiabPages>(local.get(), foreign.get());
    }
    void TearDown() override {
        pages.reset();
        local.reset();
        foreign.reset();
        PrintFolderTest::TearDown();
    }
    static data::Person& P() { return data::CD().person; }
    std::unique_ptr<QWidget> local, foreign;
    std::unique_ptr<individual::AssLiabPages> pages;
};

TEST_F(AssLiabPagesTest, RowFourIsTheCloseCorporationLineOnBothPages) {
    pages->numAssets[15]->setValue(100);
    EXPECT_EQ(P().ASS[15], 100);
    EXPECT_EQ(P().ASS[3], 0);
    EXPECT_EQ(pages->numTotAssets->Value(), 100);
    pages->numAssetsFor[3]->setValue(100);
    EXPECT_EQ(P().ASSFOR[3], 100);
    EXPECT_EQ(pages->numTotAssetsFor->Value(), 100);
    // The local row 4 edit stands between "Shares in private companies" and "Loans accounts".
    EXPECT_LT(pages->numAssets[2]->Top(), pages->numAssets[15]->Top());
    EXPECT_LT(pages->numAssets[15]->Top(), pages->numAssets[3]->Top());
}

TEST_F(AssLiabPagesTest, TotalsNetFiguresAndLabels) {
    pages->numAssets[0]->setValue(0);
    pages->numLiabilities[0]->setValue(0);
    pages->Fill();
    EXPECT_EQ(pages->numNetAssLib->Value(), 0);
    EXPECT_EQ(pages->lblNetAssLib->Caption(), "NET ASSETS");

    pages->numForeignAssets->setValue(500);
    pages->numForeignLiabilities->setValue(200);
    EXPECT_EQ(P().ForeignAssets, 500);
    EXPECT_EQ(P().ForeignLiabilities, 200);
    EXPECT_EQ(pages->numTotAssetsFor->Value(), 0);
    EXPECT_EQ(pages->numNetAssLibFor->Value(), 0);

    pages->numLiabilitiesFor[2]->setValue(40);
    EXPECT_EQ(P().LIABFOR[2], 40);
    EXPECT_EQ(pages->numNetAssLibFor->Value(), -40);
    EXPECT_EQ(pages->lblNetAssLibFor->Caption(), "NET LIABILITIES FOREIGN");
    pages->numAssetsFor[16]->setValue(50);
    EXPECT_EQ(pages->lblNetAssLibFor->Caption(), "NET ASSETS FOREIGN");
}

TEST_F(AssLiabPagesTest, FillShowsTheStoredStatement) {
    P().ASS[0] = 1000;
    P().ASS[16] = 20;
    P().LIAB[4] = 30;
    P().ASSFOR[5] = 7;
    P().ForeignAssets = 99;
    pages->Fill();
    EXPECT_EQ(pages->numAssets[16]->Value(), 20);
    EXPECT_EQ(pages->numTotAssets->Value(), 1020);
    EXPECT_EQ(pages->numTotLiabilities->Value(), 30);
    EXPECT_EQ(pages->numNetAssLib->Value(), 990);
    EXPECT_EQ(pages->numAssetsFor[5]->Value(), 7);
    EXPECT_EQ(pages->numForeignAssets->Value(), 99);
    EXPECT_EQ(P().ASS[0], 1000);
}

TEST_F(AssLiabPagesTest, LearnershipsFormTheirAllowances) {
    ui::NumberEdit udz, reg, comp;
    pages->AttachMiscInfo(&udz, &reg, &comp);
    reg.setValue(3);
    comp.setValue(1);
    udz.setValue(125000);
    EXPECT_EQ(P().LearnReg4498, 3);
    EXPECT_EQ(P().LearnReg4498Copy, 60000);
    EXPECT_EQ(P().LearnComp4499Copy, 30000);
    EXPECT_EQ(P().UDZ4480, 125000);
}

TEST_F(AssLiabPagesTest, PrintFramePrintsTheStatementInTheChosenLanguage) {
    pages->cmdAssLiabAPrint->DoClick();
    EXPECT_TRUE(pages->frmAssLiabAPrint->Visible());
    pages->optAssLiabAAfriPrint->setValue(true);
    pages->cmdAssLiabAVR->DoClick();
    EXPECT_FALSE(pages->frmAssLiabAPrint->Visible());
    EXPECT_EQ(data::CD().print.PrintLanguage, 1);
    EXPECT_EQ(data::CD().print.PrintDestination, 0);
    EXPECT_TRUE(report::rptMainReport().ReportFileName.endsWith("AssLiaIAP.rpt"));
    EXPECT_EQ(printed("AssLiab", "LocFor").toString(), "Staat Van Bates en Laste : Buitelands");
    pages->cmdAssLiabLPrint->DoClick();
    pages->cmdAssLiabLCancel->DoClick();
    EXPECT_FALSE(pages->frmAssLiabLPrint->Visible());
}

} // namespace
