// The return (ITR12) writer: its column blocks from the person and the review window's
// lists, the blank entries, the schedules, the one-transaction write and the printed PDF.
#include "data/ClientData.h"
#include "data/schema/print_tables_return.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/report/Catalogue.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/PrintDatabase.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"
#include "reports/return/return_print.h"
#include "support/PdfText.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using schema::ReturnInputs;

std::optional<QVariant> Value(const report::Fields& f, const QString& name) {
    for (const auto& [n, v] : f)
        if (n == name) return v;
    return std::nullopt;
}

QString Text(const report::Fields& f, const char* name) {
    const auto v = Value(f, QString::fromLatin1(name));
    return v ? v->toString() : QStringLiteral("<unwritten>");
}

double Number(const report::Fields& f, const char* name) {
    const auto v = Value(f, QString::fromLatin1(name));
    return v ? v->toDouble() : -999999;
}

bool Written(const report::Fields& f, const char* name) { return Value(f, QString::fromLatin1(name)).has_value(); }

class ReturnFields : public ::testing::Test {
  protected:
    data::Person p;
    ReturnInputs in() const {
        ReturnInputs i;
        i.person = &p;
        return i;
    }
};

TEST_F(ReturnFields, RetirementFundBoxesAndGrossEmployment) {
    p.ded4 = 1000;
    p.cprov = 2000;
    p.ded6 = 3000;
    p.ExcessRAPremsPrevYear = 500;
    p.LBTCalcedTotalPenCon4049 = 700;
    // The gross employment income is the certificate totals' figure, whatever the typed
    // 3697 and 3698 add up to.
    p.Certificates[0].CertMCode3697 = 100;
    p.Certificates[0].CertMCode3698 = 25.5;
    p.Certificates[0].CertMCode3699 = 729000;
    const auto r = itr12::ReturnFields(in());
    EXPECT_DOUBLE_EQ(Number(r.IT12, "CPFC4001"), 1700);
    EXPECT_DOUBLE_EQ(Number(r.IT12, "APFC4002"), 2000);
    EXPECT_DOUBLE_EQ(Number(r.IT12, "CRAC4006"), 3000);
    EXPECT_DOUBLE_EQ(Number(r.IT12, "ARAC4007"), 6500);
    EXPECT_DOUBLE_EQ(Number(r.IT12, "MCode3699"), 729000);
    EXPECT_DOUBLE_EQ(Number(r.IT12, "MCode3697"), 100);
    EXPECT_DOUBLE_EQ(Number(r.IT12, "MCode3698"), 25.5);
    EXPECT_EQ(Text(r.IT12, "IRP5Type"), "Remuneration./Inc.");
    EXPECT_DOUBLE_EQ(Number(r.IT12Three, "4003ProvFund"), 2000);
}

// The ITR12's own 4005 box holds the scheme fees beyond those the certificates carry (their
// 4005 with the 4493 'no value' amounts), by the rule the medical credits count them: the
// certificates' fees, or the scheme's larger total typed in the medical window.
TEST_F(ReturnFields, MedicalSchemeFeesBeyondTheCertificates) {
    struct Case {
        const char* what;
        double certificate4005, certificate4493, typed4005, box;
    };
    const Case cases[] = {
        {"paid through payroll, nothing typed", 51600, 0, 0, 0},
        {"the scheme's larger total typed", 51600, 0, 60000, 8400},
        {"less typed than the certificates carry", 51600, 0, 8400, 0},
        {"the scheme's total with the 'no value' 4493", 40000, 11600, 60000, 8400},
        {"typed only, no certificate", 0, 0, 51600, 51600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.IRP5Employee4005 = c.certificate4005;
        p.IRP5TOT4493 = c.certificate4493;
        p.Employee4005 = c.typed4005;
        const auto r = itr12::ReturnFields(in());
        EXPECT_DOUBLE_EQ(Number(r.IT12, "Employee4005"), c.box);
        EXPECT_DOUBLE_EQ(schema::ContributionsBeyondCertificates(p), c.box);
    }
}

// The return's medical block asks for the principal members and, beside them, the
// dependants on the scheme each month: the medical window counts the persons of each month
// with the taxpayer among them (s6A(2)(b) credits each person), so the return's dependants
// are one fewer. A taxpayer alone has none; with four others he has four.
TEST_F(ReturnFields, DependantsPerMonthLeaveThePrincipalMemberOut) {
    struct Case {
        int persons, principal, dependants;
    } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 1}, {3, 1, 2}, {4, 1, 3}, {5, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.persons);
        p.NoDepBen.fill(static_cast<int16_t>(c.persons));
        const auto r = itr12::ReturnFields(in());
        EXPECT_DOUBLE_EQ(Number(r.IT12, "PrincipalMembers"), c.principal);
        for (int m = 1; m <= 12; ++m)
            EXPECT_DOUBLE_EQ(Number(r.IT12, qPrintable(QStringLiteral("NoDepBen%1").arg(m))), c.dependants) << m;
    }
    // Months apart: three persons March to June, the taxpayer alone from July, none after
    // he left the scheme in December.
    p.NoDepBen = {3, 3, 3, 3, 1, 1, 1, 1, 1, 0, 0, 0};
    const auto r = itr12::ReturnFields(in());
    const int expected[12] = {2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int m = 1; m <= 12; ++m)
        EXPECT_DOUBLE_EQ(Number(r.IT12, qPrintable(QStringLiteral("NoDepBen%1").arg(m))), expected[m - 1]) << m;
    EXPECT_DOUBLE_EQ(Number(r.IT12, "PrincipalMembers"), 1);
}

// "Did you incur any medical expenditure (including medical scheme contributions made by
// you or your employer)?": Yes whenever a scheme contribution, a member month or a medical
// expense of the year is typed or on the certificates, No only when none is, neither box
// when nothing is above nil and a figure is negative.
TEST_F(ReturnFields, TheMedicalExpenditureQuestionAnswersYesForAnyMedicalFigure) {
    struct Case {
        const char* what;
        void (*type)(data::Person&);
        int16_t members; // persons on the scheme each month, all year
        const char* yes;
        const char* no;
    };
    const Case cases[] = {
        {"neither", [](data::Person&) {}, 0, "", "X"},
        {"the issue's expenses without scheme months (29 581.80 of 4020, 4022, 4023, 4034)",
         [](data::Person& q) {
             q.con = 20000;
             q.Code4022PhysDisExp = 4000;
             q.Code4023HandiExp = 3581.80;
             q.NotSub4034 = 2000;
         },
         0, "X", ""},
        {"scheme months without expenses", [](data::Person&) {}, 2, "X", ""},
        {"both", [](data::Person& q) { q.con = 1500; }, 2, "X", ""},
        {"4020 alone", [](data::Person& q) { q.con = 0.01; }, 0, "X", ""},
        {"4022 alone", [](data::Person& q) { q.Code4022PhysDisExp = 100; }, 0, "X", ""},
        {"4023 alone", [](data::Person& q) { q.Code4023HandiExp = 100; }, 0, "X", ""},
        {"4034 alone", [](data::Person& q) { q.NotSub4034 = 100; }, 0, "X", ""},
        {"4005 typed alone", [](data::Person& q) { q.Employee4005 = 100; }, 0, "X", ""},
        {"4005 on a certificate", [](data::Person& q) { q.IRP5Employee4005 = 100; }, 0, "X", ""},
        {"the employer's 4474 on a certificate", [](data::Person& q) { q.IRP5TOTEmployerContributions = 100; }, 0,
         "X", ""},
        {"4024 on a certificate", [](data::Person& q) { q.IRP5FamMedBills4024 = 100; }, 0, "X", ""},
        {"4025 on a certificate", [](data::Person& q) { q.IRP5EmpCont4025 = 100; }, 0, "X", ""},
        {"an additional person's months", [](data::Person& q) { q.NoRelation.fill(1); }, 0, "X", ""},
        {"an additional person's expenses", [](data::Person& q) { q.TotContRelation4034 = 100; }, 0, "X", ""},
        {"a principal member typed", [](data::Person& q) { q.PrincipalMembers = 1; }, 0, "X", ""},
        {"a negative expense alone", [](data::Person& q) { q.con = -100; }, 0, "<unwritten>", "<unwritten>"},
        {"a negative expense beside an expense", [](data::Person& q) { q.con = -100; q.NotSub4034 = 5; }, 0, "X",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p = data::Person{};
        c.type(p);
        p.NoDepBen.fill(c.members);
        const auto r = itr12::ReturnFields(itr12::InputsFor(p, static_cast<int16_t>(12 * c.members), {}, {}));
        EXPECT_EQ(Text(r.IT12, "YesDepChanged"), c.yes);
        EXPECT_EQ(Text(r.IT12, "NoDepChanged"), c.no);
    }
}

TEST_F(ReturnFields, AssetsAndLiabilitiesTotalsAndCaptions) {
    p.ASSFOR[0] = 100;
    p.LIABFOR[4] = 250;
    p.ASS[15] = 500; // members' interest: fourth on the statement, variable 15
    p.ASSFOR[3] = 500;
    const auto r = itr12::ReturnFields(in());
    EXPECT_DOUBLE_EQ(Number(r.IT12Two, "ASSTotFOR"), 600);
    EXPECT_DOUBLE_EQ(Number(r.IT12Three, "ASSFORTot"), 600);
    EXPECT_DOUBLE_EQ(Number(r.IT12Two, "LIABTotFOR"), 250);
    EXPECT_DOUBLE_EQ(Number(r.IT12Two, "AssLibTotNumFOR"), 350);
    EXPECT_DOUBLE_EQ(Number(r.IT12Three, "ASS15"), 500);
    EXPECT_DOUBLE_EQ(Number(r.IT12Three, "ASSFOR3"), 500);

    p.ASS[15] = 0;
    p.ASSFOR[3] = 0;
    const auto n = itr12::ReturnFields(in());
    EXPECT_DOUBLE_EQ(Number(n.IT12Two, "AssLibTotNumFOR"), -150);
    EXPECT_DOUBLE_EQ(Number(n.IT12Three, "AssLibForNum"), -150);
    EXPECT_EQ(Text(n.IT12Two, "AssLibTotTextFOR"), "NET LIABILITIES FOREIGN");
    EXPECT_EQ(Text(n.IT12Three, "AssLibForTotText"), "NET LIABILITIES FOREIGN");
    EXPECT_EQ(Text(n.IT12Three, "AssLibTotText"), "NET ASSETS LOCAL"); // nothing local: net 0
    EXPECT_FALSE(Written(n.IT12Three, "AssLibTotNum"));
    p.LIAB[0] = 0.01;
    EXPECT_EQ(Text(itr12::ReturnFields(in()).IT12Three, "AssLibTotText"), "NET LIABILITIES LOCAL");
}

TEST_F(ReturnFields, DatesAfterTheEmptyDateOnly) {
    struct Case {
        double serial;
        const char* text;
    } cases[] = {{-36521, "18000102"}, {-36522, ""}, {-693959, ""}, {vb::DateSerial(2025, 3, 1), "20250301"}};
    for (const auto& c : cases) {
        p.DateOfBirth = c.serial;
        EXPECT_EQ(Text(itr12::ReturnFields(in()).IT12, "DateOfBirth"), c.text) << c.serial;
    }
}

TEST_F(ReturnFields, TaxReferencePrintsWhateverBoxItWasTypedIn) {
    p.pers3 = "0123456789";
    EXPECT_EQ(Text(itr12::ReturnFields(in()).IT12, "TaxRefNo"), "0123456789"); // the four boxes empty
    p.TaxRefNo_2 = "1";
    EXPECT_EQ(Text(itr12::ReturnFields(in()).IT12, "TaxRefNo"), "0123456789");
    p.pers3.clear();
    EXPECT_EQ(Text(itr12::ReturnFields(in()).IT12, "TaxRefNo"), "");
}

TEST_F(ReturnFields, IdentityGroupsByTheirRules) {
    struct Case {
        const char* marriage;
        const char* notMarried;
        const char* inCop;
        const char* outCop;
    } cases[] = {{"Not married", "X", "", ""},
                 {"Married in c.o.p.", "", "X", ""},
                 {"Married out of c.o.p.", "", "", "X"},
                 {"married in c.o.p.", "<unwritten>", "<unwritten>", "<unwritten>"}};
    for (const auto& c : cases) {
        p.MarriageDet = c.marriage;
        const auto r = itr12::ReturnFields(in());
        EXPECT_EQ(Text(r.IT12, "MarriedYesNo"), c.notMarried) << c.marriage;
        EXPECT_EQ(Text(r.IT12, "MarriedInCOP"), c.inCop) << c.marriage;
        EXPECT_EQ(Text(r.IT12, "MarriedOutCOP"), c.outCop) << c.marriage;
    }
    p.TypeAcc = "Transmission";
    p.TelHomeDialCode = "011 ";
    p.TelHome = " 555 1234";
    p.PractCompleteYESNO = 1;
    p.PractNo = "PR-123";
    auto r = itr12::ReturnFields(in());
    EXPECT_EQ(Text(r.IT12, "TypeAccCheque"), "");
    EXPECT_EQ(Text(r.IT12, "TypeAccSavTrans"), "X");
    EXPECT_EQ(Text(r.IT12, "TelHome"), "011555 1234");
    EXPECT_EQ(Text(r.IT12, "PractCompleteNO"), "X");
    EXPECT_EQ(Text(r.IT12, "PractNo"), "");
    p.TypeAcc.clear();
    p.PractCompleteYESNO = 0;
    r = itr12::ReturnFields(in());
    EXPECT_FALSE(Written(r.IT12, "TypeAccCheque"));
    EXPECT_EQ(Text(r.IT12, "PractNo"), "PR-123");
}

TEST_F(ReturnFields, FarmingRingFenceByAnswerAndProfit) {
    struct Case {
        double farming;
        int16_t answer;
        const char* yes;
        const char* no;
    } cases[] = {{-100, 1, "X", ""},
                 {-100, 2, "", "X"},
                 {-100, 0, "<unwritten>", "<unwritten>"},
                 {0, 1, "X", ""},
                 {1, 1, "", "X"}};
    for (const auto& c : cases) {
        p.FarmProfitLoss = c.farming;
        p.FarmRingFenceYesNo = c.answer;
        const auto r = itr12::ReturnFields(in());
        EXPECT_EQ(Text(r.IT12, "FarmRingFenceYes"), c.yes) << c.farming << " " << c.answer;
        EXPECT_EQ(Text(r.IT12, "FarmRingFenceNo"), c.no) << c.farming << " " << c.answer;
        EXPECT_DOUBLE_EQ(Number(r.IT12, "RoyalOther"), c.farming); // the farming result's box
    }
}

TEST_F(ReturnFields, VehiclesFilledOrBlankByCount) {
    for (int count = 0; count <= 3; ++count) {
        p.Vehicles.assign(static_cast<size_t>(count), data::Vehicle{});
        p.CarResults.assign(static_cast<size_t>(count), data::VehicleResult{});
        for (int n = 0; n < count; ++n) {
            p.Vehicles[size_t(n)].RegNumberCar1 = QStringLiteral("CA %1").arg(n + 1);
            // The first has records of its costs but no logbook kilometres; the others the
            // logbook without the records.
            p.Vehicles[size_t(n)].ta102 = n == 0 ? 1 : 0;
            p.Vehicles[size_t(n)].ta107 = n == 0 ? 0 : 12000;
            p.Vehicles[size_t(n)].ta108 = 900;
            p.CarResults[size_t(n)].CarTotalKm = 20000;
            p.CarResults[size_t(n)].CarBusKm = 12000;
        }
        const auto r = itr12::ReturnFields(in());
        for (int n = 1; n <= 2; ++n) {
            const std::string s = std::to_string(n);
            auto name = [&](const char* base) { return base + s; };
            if (n <= count) {
                EXPECT_EQ(Text(r.IT12, name("RegNumberCar").c_str()), QStringLiteral("CA %1").arg(n));
                EXPECT_DOUBLE_EQ(Number(r.IT12, name("PrivKm").c_str()), 8000);
                EXPECT_DOUBLE_EQ(Number(r.IT12, name("FuelOil").c_str()), n == 1 ? 900 : 0);
                EXPECT_EQ(Text(r.IT12, name("LogBookYes").c_str()), n == 1 ? "" : "X");
                EXPECT_EQ(Text(r.IT12, name("LogBookNo").c_str()), n == 1 ? "X" : "");
                EXPECT_EQ(Text(r.IT12, name("TravelVehicle").c_str()), "X");
                EXPECT_EQ(Text(r.IT12, name("CarAlStartDate").c_str()), "20250301");
                EXPECT_EQ(Text(r.IT12, name("CarAlEndDate").c_str()), "20260228");
            } else {
                EXPECT_EQ(Text(r.IT12, name("RegNumberCar").c_str()), "") << count;
                EXPECT_EQ(Text(r.IT12, name("LogBookNo").c_str()), "") << count;
                EXPECT_EQ(Text(r.IT12, name("TravelVehicle").c_str()), "") << count;
                EXPECT_EQ(Text(r.IT12, name("CarAlStartDate").c_str()), "") << count;
                EXPECT_DOUBLE_EQ(Number(r.IT12, name("TotalKm").c_str()), 0) << count;
            }
        }
    }
}

TEST_F(ReturnFields, StatementsFilledOrBlankByCount) {
    // LBT holds the placeholder at element 0: an empty vector is a count of -1.
    for (int count = -1; count <= 3; ++count) {
        p.LBT.assign(static_cast<size_t>(count + 1), data::BusinessStatement{});
        for (int n = 1; n <= count; ++n) {
            p.LBT[size_t(n)].Address = QStringLiteral("Statement %1").arg(n);
            p.LBT[size_t(n)].TaxableProfLoss = -250;
            p.LBT[size_t(n)].PartnershipYesNo = "Yes";
            p.LBT[size_t(n)].CapExpYesNo = "yes";
        }
        const auto r = itr12::ReturnFields(in());
        for (int n = 1; n <= 2; ++n) {
            const std::string s = std::to_string(n);
            auto name = [&](const char* base) { return base + s; };
            if (n <= count) {
                EXPECT_EQ(Text(r.IT12Two, name("Description").c_str()), QStringLiteral("Statement %1").arg(n));
                EXPECT_DOUBLE_EQ(Number(r.IT12Two, name("TaxableProfLoss").c_str()), -250);
                EXPECT_EQ(Text(r.IT12Two, name("PartnershipYes").c_str()), "X");
                EXPECT_EQ(Text(r.IT12Two, name("RingFenceNo").c_str()), "X");
                EXPECT_FALSE(Written(r.IT12Two, name("CapExpYes").c_str()));
                EXPECT_EQ(Text(r.IT12Two, name("TradeStatement").c_str()), "X");
            } else {
                EXPECT_EQ(Text(r.IT12Two, name("Description").c_str()), "") << count;
                EXPECT_EQ(Text(r.IT12Two, name("CapExpYes").c_str()), "") << count;
                EXPECT_EQ(Text(r.IT12Two, name("TradeStatement").c_str()), "") << count;
                EXPECT_DOUBLE_EQ(Number(r.IT12Two, name("TaxableProfLoss").c_str()), 0) << count;
            }
        }
    }
}

// Two of SARS's pairs as the income screen's table holds them, the loss code of one not
// the profit code's next: 4210/4211 "Local rental" and 1389/1399.
std::pair<int, int> TwoPairs(int code) {
    if (code == 4210 || code == 4211) return {4210, 4211};
    if (code == 1389 || code == 1399) return {1389, 1399};
    return {0, 0};
}

// SARS reads a statement's sign from its code: the return declares a loss under the loss
// code of the statement's pair and a profit under its profit code, whichever of the two
// was typed; a code of no pair, and a result of nil, keep the code typed.
TEST_F(ReturnFields, AStatementIsDeclaredUnderTheCodeOfItsPairThatItsResultTakes) {
    struct Case {
        double typed, result, declared;
    } cases[] = {{4210, -20000, 4211}, {4211, -20000, 4211}, {4211, 15000, 4210}, {4210, 15000, 4210},
                 {1389, -1, 1399},     {1399, 7, 1389},       {4210, 0, 4210},     {3601, -500, 3601},
                 {0, -500, 0}};
    for (const auto& c : cases) {
        data::BusinessStatement s;
        s.SourceCodeLBTP = c.typed;
        s.TaxableProfLoss = c.result;
        EXPECT_EQ(itr12::DeclaredSourceCode(s, TwoPairs), c.declared) << c.typed << " " << c.result;
        EXPECT_EQ(itr12::DeclaredSourceCode(s, {}), c.typed); // no table: the code typed
    }
    // On the return's two entries and on the overflow schedule, the statement itself kept.
    p.LBT.assign(4, data::BusinessStatement{});
    const double results[] = {0, -20000, 30000, -5000};
    for (size_t n = 1; n <= 3; ++n) {
        p.LBT[n].SourceCodeLBTP = 4210;
        p.LBT[n].TaxableProfLoss = results[n];
    }
    ReturnInputs i = in();
    i.sourceCodePair = TwoPairs;
    const auto r = itr12::ReturnFields(i);
    EXPECT_EQ(Number(r.IT12Two, "SourceCodeLBTP1"), 4211);
    EXPECT_EQ(Number(r.IT12Two, "SourceCodeLBTP2"), 4210);
    const auto rows = itr12::ScheduleRows(3, i);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Number(rows[0], "SourceCodeLBTP1"), 4211);
    EXPECT_EQ(p.LBT[1].SourceCodeLBTP, 4210);
}

TEST_F(ReturnFields, CompanyCarDaysAndBoxes) {
    schema::CompanyCarFigures car;
    car.CCStartDate = vb::DateSerial(2025, 3, 1);
    car.CCEndDate = vb::DateSerial(2026, 2, 28);
    car.MaintIncluded = 1;
    car.BussMilage = 0;
    car.SARSTable = 1;
    car.CCFuelExp = 4321;
    car.ActualExpEmployee = 99;
    ReturnInputs i = in();
    i.CMVMaxNum = 1;
    i.cars = {car};
    auto r = itr12::ReturnFields(i);
    EXPECT_DOUBLE_EQ(Number(r.IT12Three, "NumDays"), 365);
    EXPECT_EQ(Text(r.IT12Three, "CCStartDate"), "20250301");
    EXPECT_EQ(Text(r.IT12Three, "CCEndDate"), "20260228");
    EXPECT_EQ(Number(r.IT12Three, "CarNum"), 1);
    EXPECT_EQ(Text(r.IT12Three, "MaintIncludedNO"), " ");
    EXPECT_EQ(Text(r.IT12Three, "MaintIncludedYES"), "X");
    EXPECT_EQ(Text(r.IT12Three, "BussMilageNO"), "X");
    EXPECT_EQ(Text(r.IT12Three, "BussMilageYES"), " ");
    EXPECT_DOUBLE_EQ(Number(r.IT12Three, "FuelExp"), 4321);

    // An empty date leaves the days blank, never 82 000 or 1.
    for (double start : {vb::EmptyDate, vb::NoDate}) {
        i.cars[0].CCStartDate = start;
        r = itr12::ReturnFields(i);
        ASSERT_TRUE(Written(r.IT12Three, "NumDays"));
        EXPECT_TRUE(Value(r.IT12Three, "NumDays")->isNull());
        EXPECT_EQ(Text(r.IT12Three, "CCStartDate"), "");
    }

    // The company-car schedule writes its days by the same rule.
    i.cars.push_back(i.cars[0]);
    i.CMVMaxNum = 2;
    const auto schedule = itr12::ScheduleRows(4, i);
    ASSERT_EQ(schedule.size(), 1u);
    EXPECT_EQ(Number(schedule[0], "CarNum"), 2);
    EXPECT_TRUE(Value(schedule[0], "NumDays")->isNull());
    i.cars.resize(1);
    i.CMVMaxNum = 1;

    // A count with no car behind it prints a blank car; no count, no car block.
    i.cars.clear();
    r = itr12::ReturnFields(i);
    EXPECT_EQ(Text(r.IT12Three, "CCRegNumber"), "");
    EXPECT_DOUBLE_EQ(Number(r.IT12Three, "CCPrice"), 0);
    i.CMVMaxNum = 0;
    r = itr12::ReturnFields(i);
    EXPECT_FALSE(Written(r.IT12Three, "CarNum"));
    EXPECT_FALSE(Written(r.IT12Three, "CCRegNumber"));
}

TEST_F(ReturnFields, DividendFirstEntryTotalOrBlank) {
    // Typed as a total: the total received on its own line, no company's entry invented.
    p.TaxFreeDivsTotal = 2500;
    auto r = itr12::ReturnFields(in());
    EXPECT_DOUBLE_EQ(Number(r.IT12Three, "TaxFreeDivsNotItemised"), 2500);
    EXPECT_EQ(Text(r.IT12Three, "Source Company"), "");
    EXPECT_DOUBLE_EQ(Number(r.IT12Three, "Nett"), 0);

    p.ItemiseTaxFreeDivs = 1;
    ReturnInputs i = in();
    i.LDTFCount = 1; // a count with no list behind it: a blank entry, never a read past it
    r = itr12::ReturnFields(i);
    EXPECT_FALSE(Written(r.IT12Three, "TaxFreeDivsNotItemised"));
    EXPECT_EQ(Text(r.IT12Three, "Source Company"), "");
    EXPECT_DOUBLE_EQ(Number(r.IT12Three, "Nett"), 0);

    i.dividends = {{"Alpha Ltd", "A1", 100, 0, 100}, {"Beta Ltd", "B2", 200, 0, 200}, {"Gamma Ltd", " ", 300, 0, 300}};
    i.LDTFCount = 3;
    r = itr12::ReturnFields(i);
    EXPECT_EQ(Text(r.IT12Three, "Source Company"), "Alpha Ltd");
    const auto rows = itr12::ScheduleRows(5, i);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Number(rows[0], "NewGrid"), 2);
    EXPECT_EQ(Text(rows[1], "Source Company"), "Gamma Ltd");
    EXPECT_EQ(Text(rows[1], "Certificate ref"), " ");
    p.ItemiseTaxFreeDivs = 0; // a total only: no dividend schedule
    EXPECT_TRUE(itr12::ScheduleRows(5, i).empty());
}

TEST_F(ReturnFields, CapitalGainLinesLocalOrForeign) {
    ReturnInputs i = in();
    schema::CGTLine local;
    local.LineGain4250 = 5000;
    schema::CGTLine foreign;
    foreign.LineLoss4253 = -2000;
    foreign.LineAssetKind = "PR";
    foreign.LinePerShare = 50;
    schema::CGTLine unsold;
    i.cgtLines = {local, foreign, unsold};
    i.CGTLineCount = 3;
    EXPECT_EQ(Text(itr12::ReturnFields(i).IT12, "CGTSchedule"), "Please refer to schedule of CGT Amounts");
    const auto rows = itr12::ScheduleRows(2, i);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Text(rows[0], "LocForHeading"), "CAPITAL GAIN / LOSS LOCAL");
    EXPECT_EQ(Number(rows[0], "CodeCG42502"), 4250);
    EXPECT_DOUBLE_EQ(Number(rows[0], "CapGain42502"), 5000);
    EXPECT_EQ(Text(rows[1], "LocForHeading"), "CAPITAL GAIN / LOSS FOREIGN");
    EXPECT_EQ(Number(rows[1], "CodeCG42513"), 4253);
    EXPECT_DOUBLE_EQ(Number(rows[1], "CapGain42513"), -2000);
    EXPECT_DOUBLE_EQ(Number(rows[1], "PerShare"), 50);
    EXPECT_FALSE(Written(rows[2], "LocForHeading"));
    EXPECT_EQ(Number(rows[2], "CGTNum"), 3);
    i.CGTLineCount = 0;
    EXPECT_FALSE(Written(itr12::ReturnFields(i).IT12, "CGTSchedule"));
}

// ---- The print database.

class ReturnPrintout : public testing_support::ProgramFolderTest {
  protected:
    void SetUp() override {
        data::CD() = data::ClientData{};
        report::rptMainReport() = report::ReportControl{};
        data::CD().app.DbPathPrint = folder.file("ZADARARI.mdb");
        std::vector<schema::PrintTableDef> tables = schema::PrintTablesSetup();
        for (auto& t : schema::PrintTablesReturn()) tables.push_back(t);
        ASSERT_TRUE(schema::BuildPrintTables(data::CD().app.DbPathPrint, tables).ok);
        QFile::copy(QDir(testing_support::TemplatesDir()).filePath("itr12.rpt"), folder.file("itr12.rpt"));
        ui::script::Begin();
    }
    void TearDown() override {
        for (auto* w : report::rptMainReport().OpenPreviews()) delete w;
        ui::script::End();
    }
    static qint64 Rows(const QString& table) {
        auto database = report::OpenPrintDatabase();
        return database->Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + db::Quote(table)).toLongLong();
    }
    static QVariant Printed(const QString& table, const QString& column) {
        auto database = report::OpenPrintDatabase();
        return database->OpenRecordset(table).Field(column);
    }
    data::Person& person() { return data::CD().person; }
    ReturnInputs inputs() {
        ReturnInputs i;
        i.person = &person();
        return i;
    }
    // The open person's return written and printed in English to `file` (a PDF beside
    // it), as the PDF's text.
    QString printedReturn(const QString& file) {
        {
            auto database = report::OpenPrintDatabase();
            itr12::WriteReturn(*database, inputs());
        }
        auto& control = report::rptMainReport();
        control.ReportFileName = report::TemplatePath(report::ChooseTemplate("itr12.rpt", 0));
        control.Destination = report::ToFile;
        control.PrintFileName = folder.file(file);
        const report::Outcome o = control.Run();
        EXPECT_TRUE(o.ok) << o.reason.toStdString();
        return testing_support::PdfText(report::PdfBeside(control.PrintFileName)).simplified();
    }
    // Every count one over its room: two certificates, three vehicles, one capital-gain
    // line, three statements, two company cars, two dividends.
    ReturnInputs full() {
        auto& p = person();
        p.Certificates.resize(2);
        p.Certificates[1].CertEmpSource = "Second Employer (Pty) Ltd";
        p.Vehicles.resize(3);
        p.Vehicles[2].RegNumberCar1 = "ND 333-333";
        p.Vehicles[2].MakeModelCar1 = "Toyota";
        p.LBT.resize(4);
        p.ItemiseTaxFreeDivs = 1;
        ReturnInputs i = inputs();
        i.cgtLines = {schema::CGTLine{}};
        i.CGTLineCount = 1;
        i.cars = {schema::CompanyCarFigures{}, schema::CompanyCarFigures{}};
        i.CMVMaxNum = 2;
        i.dividends = {schema::DividendEntry{}, schema::DividendEntry{}};
        i.LDTFCount = 2;
        return i;
    }
};

TEST_F(ReturnPrintout, SchedulesHoldRowsExactlyWhenTheCountExceedsTheRoom) {
    auto database = report::OpenPrintDatabase();
    const ReturnInputs over = full();
    const auto counts = itr12::WriteReturn(*database, over);
    const auto& schedules = schema::ReturnSchedules();
    for (size_t k = 0; k < schedules.size(); ++k) {
        EXPECT_TRUE(counts.ScheduleNeeded(k)) << schedules[k].table.toStdString();
        EXPECT_EQ(Rows(schedules[k].table), 1) << schedules[k].table.toStdString();
    }
    EXPECT_EQ(Printed("TaxPaidSchedule", "EmpSource").toString(), "Second Employer (Pty) Ltd");
    EXPECT_EQ(Printed("TravelClaimSchedule", "RegNumberCar1").toString(), "ND 333-333");
    EXPECT_EQ(Printed("TravelClaimSchedule", "TANum").toInt(), 3);
    EXPECT_EQ(Printed("TravelClaimSchedule", "MakeModelCar").toString(), "Toyota"); // no entry number

    // A second Print, another taxpayer at the room of every list: no schedule keeps rows.
    auto& p = person();
    p = data::Person{};
    p.Surname = "Second";
    p.Vehicles.resize(2);
    p.LBT.resize(3);
    ReturnInputs at = inputs();
    at.CMVMaxNum = 1;
    at.cars = {schema::CompanyCarFigures{}};
    const auto second = itr12::WriteReturn(*database, at);
    for (size_t k = 0; k < schedules.size(); ++k) {
        EXPECT_FALSE(second.ScheduleNeeded(k)) << schedules[k].table.toStdString();
        EXPECT_EQ(Rows(schedules[k].table), 0) << schedules[k].table.toStdString();
    }
    for (const char* table : {"IT12", "IT12Two", "IT12Three"}) EXPECT_EQ(Rows(QString::fromLatin1(table)), 1) << table;
    EXPECT_EQ(Printed("IT12", "Surname").toString(), "Second");
}

TEST_F(ReturnPrintout, UnwrittenColumnsShowTheTableDefaults) {
    auto database = report::OpenPrintDatabase();
    schema::CompanyCarFigures car;
    car.CCRegNumber = "First car";
    ReturnInputs i = inputs();
    i.CMVMaxNum = 1;
    i.cars = {car};
    itr12::WriteReturn(*database, i);
    EXPECT_EQ(Printed("IT12Three", "CCRegNumber").toString(), "First car");
    // The next return has no car: the car block is empty again, not the first one's.
    itr12::WriteReturn(*database, inputs());
    EXPECT_EQ(Printed("IT12Three", "CCRegNumber").toString(), "");
    EXPECT_TRUE(Printed("IT12Three", "CarNum").isNull());
    EXPECT_EQ(Printed("IT12", "ElectNetForDivYes").toString(), "");
}

TEST_F(ReturnPrintout, AFailedWriteLeavesTheEarlierReturnWhole) {
    person().Surname = "Earlier";
    {
        auto database = report::OpenPrintDatabase();
        itr12::WriteReturn(*database, full());
        database->Execute(QStringLiteral("DROP TABLE ") + db::Quote(QStringLiteral("LDTFSchedule")));
        database->Close();
    }
    person() = data::Person{};
    person().Surname = "Later";
    EXPECT_FALSE(itr12::PrintReturn(inputs()).has_value());
    const QStringList shown = ui::script::MessageTexts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().contains("ITR12")) << shown.front().toStdString();
    EXPECT_EQ(Printed("IT12", "Surname").toString(), "Earlier");
    EXPECT_EQ(Rows(QStringLiteral("TaxPaidSchedule")), 1);
}

TEST_F(ReturnPrintout, EveryColumnTheTemplatesNameExists) {
    auto tagOf = [](QString name) {
        for (QChar& ch : name)
            if (!ch.isLetterOrNumber() && ch != u'_') ch = u'_';
        if (name.front().isDigit()) name.prepend(u'_');
        return name.toLower();
    };
    QMap<QString, QSet<QString>> columns;
    for (const auto& t : schema::PrintTablesReturn())
        for (const auto& c : t.columns) columns[t.name.toLower()].insert(tagOf(c.name));
    // Each table's section names only that table's columns.
    const QRegularExpression section(R"(\{\{#(\w+)\}\}(.*?)\{\{/\1\}\})",
                                     QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression tag(R"(\{\{([A-Za-z_][A-Za-z0-9_]*)\}\})");
    QStringList templates{QStringLiteral("itr12.rpt")};
    for (const auto& s : schema::ReturnSchedules()) templates << s.templateName;
    for (const QString& name : templates) {
        const auto* entry = report::FindInCatalogue(name);
        ASSERT_NE(entry, nullptr) << name.toStdString();
        QFile file(QDir(testing_support::TemplatesDir()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        QStringList sections;
        for (auto s = section.globalMatch(text); s.hasNext();) {
            const auto m = s.next();
            sections << m.captured(1);
            const auto& known = columns[m.captured(1).toLower()];
            ASSERT_FALSE(known.isEmpty()) << name.toStdString() << ": " << m.captured(1).toStdString();
            for (auto t = tag.globalMatch(m.captured(2)); t.hasNext();) {
                const QString column = t.next().captured(1).toLower();
                EXPECT_TRUE(known.contains(column)) << name.toStdString() << ": " << column.toStdString();
            }
        }
        EXPECT_EQ(sections, entry->tables) << name.toStdString();
    }
}

TEST_F(ReturnPrintout, PrintButtonsRunTheReturnThenTheNeededSchedulesInOrder) {
    for (const auto& s : schema::ReturnSchedules())
        QFile::copy(QDir(testing_support::TemplatesDir()).filePath(s.templateName), folder.file(s.templateName));
    auto database = report::OpenPrintDatabase();
    const auto counts = itr12::WriteReturn(*database, full());
    database->Close();
    ASSERT_TRUE(itr12::RunReturnPrintouts(counts, 0));
    QStringList titles;
    for (auto* w : report::rptMainReport().OpenPreviews()) titles << w->windowTitle();
    const QString hint = QStringLiteral("- To export printout click on the suitcase button or goto Kelvor Help");
    EXPECT_EQ(titles,
              (QStringList{"ITR12 " + hint, "ITR12 Tax Paid Schedule" + hint, "ITR12 Travel Claim Schedule " + hint,
                           "ITR12 CGT Schedule " + hint, "ITR12 LBT Schedule " + hint,
                           "ITR12 Company Car Schedule " + hint, "ITR12 Local Tax-Free Dividends " + hint}));
    for (auto* w : report::rptMainReport().OpenPreviews()) delete w;

    // Counts at the room: the return alone, whatever the tables of an earlier run hold.
    itr12::ReturnCounts atRoom;
    atRoom.count = {1, 2, 0, 2, 1, 1};
    ASSERT_TRUE(itr12::RunReturnPrintouts(atRoom, 0));
    EXPECT_EQ(report::rptMainReport().OpenPreviews().size(), 1u);
}

TEST_F(ReturnPrintout, SchedulePdfsHoldTheirOverflowEntries) {
    for (const auto& s : schema::ReturnSchedules())
        QFile::copy(QDir(testing_support::TemplatesDir()).filePath(s.templateName), folder.file(s.templateName));
    ReturnInputs i = full();
    i.dividends[1].SourceCompany = "Second Dividend Co";
    i.cars[1].CCRegNumber = "GP 222-222";
    person().LBT[3].Address = "Third statement";
    auto database = report::OpenPrintDatabase();
    itr12::WriteReturn(*database, i);
    database->Close();
    const std::pair<const char*, const char*> expected[] = {
        {"TaxPaidSchedule.rpt", "Second Employer (Pty) Ltd"},
        {"TravelClaimSchedule.rpt", "ND 333-333"},
        {"ITR12CGTSchedule.rpt", "Capital Gains Schedule"},
        {"LBTSchedule.rpt", "Third statement"},
        {"CompCarSchedule.rpt", "GP 222-222"},
        {"LDTFSchedule.rpt", "Second Dividend Co"},
    };
    for (const auto& [templ, text] : expected) {
        auto& control = report::rptMainReport();
        control.ReportFileName = report::TemplatePath(QString::fromLatin1(templ));
        control.Destination = report::ToFile;
        control.PrintFileName = folder.file(QString::fromLatin1(templ) + ".doc");
        ASSERT_TRUE(control.Run().ok) << templ << control.LastOutcome().reason.toStdString();
        EXPECT_TRUE(
            testing_support::PdfText(report::PdfBeside(control.PrintFileName)).contains(QString::fromLatin1(text)))
            << templ;
    }
}

TEST_F(ReturnPrintout, ThePdfHoldsTheTaxpayerCertificateAndVehicle) {
    auto& p = person();
    p.Surname = "Mokoena";
    p.pers2 = "TS";
    p.pers3 = "0123456789";
    p.Certificates[0].CertEmpSource = "Acme Mining";
    p.Certificates[0].CertMCode3697 = 250000;
    p.Certificates[0].CertPAYE4102 = 41234.56;
    data::Vehicle v;
    v.RegNumberCar1 = "CA 123-456";
    v.ta103 = 350000;
    p.Vehicles = {v};
    data::VehicleResult km;
    km.CarTotalKm = 30000;
    km.CarBusKm = 18000;
    p.CarResults = {km};
    {
        auto database = report::OpenPrintDatabase();
        itr12::WriteReturn(*database, inputs());
    }
    QString texts[2];
    for (int language = 0; language <= 1; ++language) {
        auto& control = report::rptMainReport();
        control.ReportFileName = report::TemplatePath(report::ChooseTemplate("itr12.rpt", language));
        control.Destination = report::ToFile;
        control.PrintFileName = folder.file(QStringLiteral("itr12-%1.doc").arg(language));
        ASSERT_TRUE(control.Run().ok) << control.LastOutcome().reason.toStdString();
        texts[language] = testing_support::PdfText(report::PdfBeside(control.PrintFileName)).simplified();
    }
    const QString& t = texts[0];
    for (const char* expected : {"Mokoena", "0123456789", "Acme Mining", "250 000.00", "41 234.56", "CA 123-456",
                                 "350 000.00", "30 000", "18 000", "12 000", "20250301", "20260228"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_EQ(texts[0], texts[1]); // one return for both print languages
}

// The page's lines of a PDF, runs of blanks made one; the rest of the line after
// `caption`.
QString PrintedLine(const QString& pdf, const QString& caption) {
    QString text = testing_support::PdfText(pdf, true);
    text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    for (QString l : text.split('\n')) {
        l = l.trimmed();
        if (l.startsWith(caption)) return l.mid(caption.size()).trimmed();
    }
    return QStringLiteral("(no line \"%1\")").arg(caption);
}

// The return as printed, in English and in Afrikaans (one template serves both): a rental
// at a loss of 20 000 typed under 4210 is declared under 4211; the residence of 5 hectares
// sold for 1 800 000 (cost 1 100 000, agent's commission 100 000: gain 600 000, of which
// par 45(1)(b) with par 46 disregards the two hectares' 2/5, 240 000) declares its price,
// its base cost with the commission, the 240 000 excluded and the 360 000 taxed.
TEST_F(ReturnPrintout, ThePdfDeclaresTheLossCodeAndTheResidencesExclusion) {
    QFile::copy(QDir(testing_support::TemplatesDir()).filePath("ITR12CGTSchedule.rpt"),
                folder.file("ITR12CGTSchedule.rpt"));
    auto& p = person();
    p.LBT.assign(2, data::BusinessStatement{});
    p.LBT[1].Address = "Flat in Durban";
    p.LBT[1].SourceCodeLBTP = 4210;
    p.LBT[1].TaxableProfLoss = -20000;
    ReturnInputs i = inputs();
    i.sourceCodePair = TwoPairs;
    schema::CGTLine home;
    home.LineDesc = "Smallholding";
    home.LineProceeds = 1800000;
    home.LineBaseCost = 1200000;
    home.LineExclusion = 240000;
    home.LineGain4250 = 360000;
    home.LineAssetKind = "PR";
    home.LinePerShare = 100;
    i.cgtLines = {home};
    i.CGTLineCount = 1;
    {
        auto database = report::OpenPrintDatabase();
        itr12::WriteReturn(*database, i);
    }
    for (int language = 0; language <= 1; ++language) {
        SCOPED_TRACE(language);
        auto& control = report::rptMainReport();
        control.Destination = report::ToFile;
        control.ReportFileName = report::TemplatePath(report::ChooseTemplate("itr12.rpt", language));
        control.PrintFileName = folder.file(QStringLiteral("itr12-%1.doc").arg(language));
        ASSERT_TRUE(control.Run().ok) << control.LastOutcome().reason.toStdString();
        const QString ret = report::PdfBeside(control.PrintFileName);
        EXPECT_EQ(PrintedLine(ret, "Source code"), "4211");
        EXPECT_EQ(PrintedLine(ret, "Taxable profit / loss"), "-20 000.00");
        control.ReportFileName = report::TemplatePath(report::ChooseTemplate("ITR12CGTSchedule.rpt", language));
        control.PrintFileName = folder.file(QStringLiteral("cgt-%1.doc").arg(language));
        ASSERT_TRUE(control.Run().ok) << control.LastOutcome().reason.toStdString();
        const QString cgt = report::PdfBeside(control.PrintFileName);
        EXPECT_EQ(PrintedLine(cgt, "Proceeds"), "1 800 000.00");
        EXPECT_EQ(PrintedLine(cgt, "Base cost"), "1 200 000.00");
        EXPECT_EQ(PrintedLine(cgt, "Exclusion"), "240 000.00");
        EXPECT_EQ(PrintedLine(cgt, "Capital gain"), "4250 360 000.00");
        EXPECT_EQ(PrintedLine(cgt, "Capital loss"), "4251 0.00");
    }
}

// A taxpayer alone on his scheme all year: one principal member, no dependants in any
// month, and the medical question answered yes, on the printed return.
TEST_F(ReturnPrintout, ThePdfGivesALoneMemberNoDependants) {
    auto& p = person();
    p.Surname = "Naidoo";
    p.NoDepBen.fill(1);
    const QString t = printedReturn(QStringLiteral("itr12-medical.doc"));
    for (const char* expected :
         {"Number of principal members 1",
          "Did you incur any medical expenditure (including medical scheme contributions made by you or your "
          "employer)?",
          "Y [X] N []", "Dependants per month",
          "Mar Apr May Jun Jul Aug Sep Oct Nov Dec Jan Feb 0 0 0 0 0 0 0 0 0 0 0 0"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(expected))) << expected << "\n" << t.toStdString();
}

// The contributions of earlier years print beside the year's, under the tax-free
// investments: the R500 000 of s12T(4)(c) is measured against them.
TEST_F(ReturnPrintout, ThePdfHoldsTheTaxFreeContributionsOfEarlierYears) {
    auto& p = person();
    p.Surname = "Naidoo";
    p.TFI[0] = 36000;
    p.TFIContriEarlier = 464321.5;
    const QString t = printedReturn(QStringLiteral("itr12-tfi.doc"));
    EXPECT_DOUBLE_EQ(Printed("IT12Three", "TFIContriEarlier").toDouble(), 464321.5);
    for (const char* expected : {"Contributions of all earlier years", "464 321.50"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(expected))) << expected;
}

} // namespace

namespace {

// A deceased's or an emigrant's period on paper: the heading names the period assessed,
// and the months after it print no dependants and no additional persons, as the medical
// credit counts none there (s6A(2)(b)). "Duplicate March to all 12 months" typed 3 persons
// (2 dependants) and 1 additional person in every month; death on 10 October 2025 leaves
// March to October, emigration on 31 May 2025 March to May.
TEST_F(ReturnPrintout, AShortPeriodHeadsTheReturnAndItsLaterMonthsPrintNoPersons) {
    struct Case {
        const char* what;
        double lastDay; // 0: the whole year
        const char* heading;
        int months;
    } cases[] = {
        {"died", vb::DateSerial(2025, 10, 10), "Period assessed 1 March 2025 to 10 October 2025", 8},
        {"emigrated", vb::DateSerial(2025, 5, 31), "Period assessed 1 March 2025 to 31 May 2025", 3},
        {"the whole year", 0, "Year of assessment 1 March 2025 to 28 February 2026", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& p = person();
        p.AssEndDateEntered = c.lastDay ? 1 : 0;
        p.pers10 = c.lastDay;
        p.NoDepBen.fill(3);
        p.NoRelation.fill(1);
        const ReturnInputs in = itr12::InputsFor(p, 36, {}, {});
        EXPECT_EQ(in.NoDepBenTotal, 3 * c.months);
        const auto r = itr12::ReturnFields(in);
        EXPECT_EQ(Text(r.IT12, "PeriodHeading"), c.heading);
        for (int m = 1; m <= 12; ++m) {
            EXPECT_DOUBLE_EQ(Number(r.IT12, qPrintable(QStringLiteral("NoDepBen%1").arg(m))), m <= c.months ? 2 : 0)
                << m;
            bool relationFound = false;
            for (const report::Fields* f : {&r.IT12, &r.IT12Two, &r.IT12Three})
                if (const auto v = Value(*f, QStringLiteral("NoRelation%1").arg(m))) {
                    relationFound = true;
                    EXPECT_EQ(v->toInt(), m <= c.months ? 1 : 0) << m;
                }
            EXPECT_TRUE(relationFound) << m;
        }
        // The printed return says the period, never the whole year for a shorter one.
        {
            auto database = report::OpenPrintDatabase();
            itr12::WriteReturn(*database, in);
        }
        auto& control = report::rptMainReport();
        control.ReportFileName = report::TemplatePath(report::ChooseTemplate("itr12.rpt", 0));
        control.Destination = report::ToFile;
        control.PrintFileName = folder.file(QStringLiteral("short%1.doc").arg(c.months));
        ASSERT_TRUE(control.Run().ok);
        const QString text = testing_support::PdfText(report::PdfBeside(control.PrintFileName)).simplified();
        EXPECT_TRUE(text.contains(c.heading)) << text.left(400).toStdString();
        if (c.lastDay) {
            EXPECT_FALSE(text.contains("to 28 February 2026")) << text.left(400).toStdString();
        }
    }
}

} // namespace
