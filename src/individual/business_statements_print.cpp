#include "individual/business_statements_print.h"

#include "data/ClientData.h"
#include "data/schema/print_tables_income.h"
#include "individual/printouts.h"
#include "platform/db/db.h"
#include "platform/report/Catalogue.h"
#include "platform/report/PrintFailure.h"
#include "platform/report/ReportControl.h"
#include "platform/vb/vb.h"

namespace individual {

namespace {

// The stored number of a statement under its print column's name.
double numberOf(const data::BusinessStatement& s, const QString& name) {
    static const std::vector<std::pair<const char*, double data::BusinessStatement::*>> members = {
        {"AssLossBF", &data::BusinessStatement::AssLossBF},
        {"UniqIdent", &data::BusinessStatement::UniqIdent},
        {"RentIncome", &data::BusinessStatement::RentIncome},
        {"CostSale", &data::BusinessStatement::CostSale},
        {"GrossProfit", &data::BusinessStatement::GrossProfit},
        {"IncOtherTurnOver", &data::BusinessStatement::IncOtherTurnOver},
        {"AccConCom", &data::BusinessStatement::AccConCom},
        {"BadDebts", &data::BusinessStatement::BadDebts},
        {"CapAllDep", &data::BusinessStatement::CapAllDep},
        {"Rates", &data::BusinessStatement::Rates},
        {"Entertainment", &data::BusinessStatement::Entertainment},
        {"Insurance", &data::BusinessStatement::Insurance},
        {"IntOnBond", &data::BusinessStatement::IntOnBond},
        {"LeasePay", &data::BusinessStatement::LeasePay},
        {"LegalCost", &data::BusinessStatement::LegalCost},
        {"Rental", &data::BusinessStatement::Rental},
        {"Maintenance", &data::BusinessStatement::Maintenance},
        {"RoyaltiesLicenceFees", &data::BusinessStatement::RoyaltiesLicenceFees},
        {"SalWages", &data::BusinessStatement::SalWages},
        {"TelCosts", &data::BusinessStatement::TelCosts},
        {"TravelCosts", &data::BusinessStatement::TravelCosts},
        {"OtherExpenditure", &data::BusinessStatement::OtherExpenditure},
        {"Levies", &data::BusinessStatement::Levies},
        {"DisForExpense", &data::BusinessStatement::DisForExpense},
        {"LBTDonations", &data::BusinessStatement::LBTDonations},
        {"DoubtDebts", &data::BusinessStatement::DoubtDebts},
        {"FinCharge", &data::BusinessStatement::FinCharge},
        {"LegalCosts", &data::BusinessStatement::LegalCosts},
        {"PersPrivate", &data::BusinessStatement::PersPrivate},
        {"Provisions", &data::BusinessStatement::Provisions},
        {"Recoupment", &data::BusinessStatement::Recoupment},
        {"UnProdInt", &data::BusinessStatement::UnProdInt},
        {"OtherAjustAB", &data::BusinessStatement::OtherAjustAB},
        {"DepreciationAllow", &data::BusinessStatement::DepreciationAllow},
        {"DepreciationAllow12C", &data::BusinessStatement::DepreciationAllow12C},
        {"Depreciate11o", &data::BusinessStatement::Depreciate11o},
        {"DoubtDebt", &data::BusinessStatement::DoubtDebt},
        {"FutureExpend", &data::BusinessStatement::FutureExpend},
        {"LearnAllow", &data::BusinessStatement::LearnAllow},
        {"RnD11d", &data::BusinessStatement::RnD11d},
        {"UDZ", &data::BusinessStatement::UDZ},
        {"OtherAdjAllow", &data::BusinessStatement::OtherAdjAllow},
        {"SourceCodeLBTP", &data::BusinessStatement::SourceCodeLBTP},
        {"PartShare", &data::BusinessStatement::PartShare},
        {"TotRentExp", &data::BusinessStatement::TotRentExp},
        {"TaxableProfLoss", &data::BusinessStatement::TaxableProfLoss},
        {"IRP5TradingInc", &data::BusinessStatement::IRP5TradingInc},
        {"AdminCosts", &data::BusinessStatement::AdminCosts},
        {"BankCharges", &data::BusinessStatement::BankCharges},
        {"CommPaid", &data::BusinessStatement::CommPaid},
        {"ConsultsPaid", &data::BusinessStatement::ConsultsPaid},
        {"LBTDepreciation", &data::BusinessStatement::LBTDepreciation},
        {"ProvOfBadDebts", &data::BusinessStatement::ProvOfBadDebts},
        {"TravCostsForeign", &data::BusinessStatement::TravCostsForeign},
        {"UDZAcgNewBuid", &data::BusinessStatement::UDZAcgNewBuid},
        {"ODediro13quat", &data::BusinessStatement::ODediro13quat},
        {"DediroVentCap", &data::BusinessStatement::DediroVentCap},
        {"PenCon4049", &data::BusinessStatement::PenCon4049},
        {"UDZTotCostImpBuild", &data::BusinessStatement::UDZTotCostImpBuild},
    };
    for (const auto& [n, m] : members)
        if (name == QLatin1String(n)) return s.*m;
    return 0;
}

// An answer in the print language; Afrikaans writes nothing for an unanswered question.
void answer(report::Fields& f, const char* field, const QString& stored, bool afrikaans) {
    if (!afrikaans) {
        f.emplace_back(QString::fromLatin1(field), stored);
        return;
    }
    if (stored == QLatin1String("Yes"))
        f.emplace_back(QString::fromLatin1(field), QStringLiteral("Ja"));
    else if (stored == QLatin1String("No"))
        f.emplace_back(QString::fromLatin1(field), QStringLiteral("Nee"));
}

} // namespace

std::vector<report::Fields> StatementPrintRows(const data::Person& p, int language) {
    const bool afr = language == 1;
    const bool cop = p.MarriageDet == QLatin1String("Married in c.o.p.");
    const QString init = p.pers2 + u' ' + p.Surname;
    std::vector<report::Fields> rows;
    for (int i = 1; i <= p.LBTMaxNum(); ++i) {
        const auto& s = p.LBT[static_cast<size_t>(i)];
        report::Fields f;
        f.emplace_back(QStringLiteral("Init"), init);
        f.emplace_back(QStringLiteral("MaxNum"), static_cast<int>(p.LBTMaxNum()));
        f.emplace_back(QStringLiteral("PropNum"), i);
        f.emplace_back(QStringLiteral("LBTCalcedTotal"), p.LBTCalcedTotal);
        f.emplace_back(QStringLiteral("Depreciation"), s.StmtDepreciation);
        f.emplace_back(QStringLiteral("TotalForTaxation"), s.TotalForTaxation);
        for (const char* n : schema::StatementNumberColumns())
            f.emplace_back(QString::fromLatin1(n), numberOf(s, QString::fromLatin1(n)));
        f.emplace_back(QStringLiteral("Address"), s.Address);
        f.emplace_back(QStringLiteral("IncomeDescript"), s.IncomeDescript);
        f.emplace_back(QStringLiteral("ExpenDescript"), s.ExpenDescript);
        f.emplace_back(QStringLiteral("AdjustmentsDescript"), s.AdjustmentsDescript);
        f.emplace_back(QStringLiteral("AdjustAllowedDescript"), s.AdjustAllowedDescript);

        const bool split = cop && s.RealCOPSplit == QLatin1String("Yes");
        f.emplace_back(QStringLiteral("COPSplit"), split ? (afr ? QStringLiteral("Ja") : QStringLiteral("Yes"))
                                                         : (afr ? QStringLiteral("Nee") : QStringLiteral("No")));
        QString line;
        if (split)
            line = (afr ? QStringLiteral("Belasbare wins / verlies vir G.V.G.        ")
                        : QStringLiteral("Taxable profit / loss split for C.O.P.        ")) +
                   vb::Format(s.TaxableProfLoss / 2, QStringLiteral("### ### ##0")).trimmed();
        f.emplace_back(QStringLiteral("COPTotSPlit"), line);
        if (s.VariableRatio == 0)
            f.emplace_back(QStringLiteral("VariableRatio"), afr ? QStringLiteral("Nee") : QStringLiteral("No"));
        if (s.VariableRatio == 1)
            f.emplace_back(QStringLiteral("VariableRatio"), afr ? QStringLiteral("Ja") : QStringLiteral("Yes"));
        answer(f, "RingFenceYesNo", s.COPSplit, afr);
        answer(f, "PartnershipYesNo", s.PartnershipYesNo, afr);
        answer(f, "PenContributionsYesNo", s.PenContributionsYesNo, afr);
        answer(f, "ExpDiscSciTechYesNo", s.ExpDiscSciTechYesNo, afr);
        answer(f, "DevDesCompProgYesNo", s.DevDesCompProgYesNo, afr);
        answer(f, "CapExpYesNo", s.CapExpYesNo, afr);
        answer(f, "RecGovGrantRDYesNo", s.RecGovGrantRDYesNo, afr);
        answer(f, "SubQuestSciTechYesNo", s.SubQuestSciTechYesNo, afr);
        answer(f, "ClaimDeds12nYesNo", s.ClaimDeds12nYesNo, afr);
        rows.push_back(std::move(f));
    }
    return rows;
}

void WriteStatementPrintTables(db::Database& printDatabase, const data::Person& p, int language) {
    report::RefillListTable(printDatabase, QStringLiteral("PropRentDetails"), StatementPrintRows(p, language));
    report::RefillListTable(printDatabase, QStringLiteral("PRIItemise"), {});
}

int& IncomePrintDestination() {
    static int destination = 0;
    return destination;
}

bool LBTPrint() {
    return report::RunPrintout(QStringLiteral("Local Business Trade Income"), []() -> report::Outcome {
        const int language = data::CD().print.PrintLanguage;
        auto database = report::OpenPrintDatabase();
        WriteStatementPrintTables(*database, data::CD().person, language);
        database->Close();
        report::rptMainReport().ReportFileName =
            report::TemplatePath(language == 1 ? QStringLiteral("LBTPrntA.rpt") : QStringLiteral("LBTPrntE.rpt"));
        // A part of the final client report while it is being made, then to the income
        // screen's own destination.
        return RunFinalReportPart(QStringLiteral("BusinessStatements.doc"), data::CD().person.FinalPartLBT,
                                  QStringLiteral("Local Business Trade Income"), IncomePrintDestination() == 1 ? 1 : 0);
    });
}

} // namespace individual
