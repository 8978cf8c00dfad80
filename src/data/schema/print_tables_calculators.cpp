#include "data/schema/print_tables_calculators.h"

namespace schema {

namespace {

db::ColumnDef column(const QString& name, db::FieldType type, int size = 0) {
    db::ColumnDef c;
    c.name = name;
    c.type = type;
    c.size = size;
    return c;
}

PrintTableDef numbers(const QString& table, std::initializer_list<const char*> names, bool heading = true) {
    PrintTableDef t{table, heading, {}};
    for (const char* n : names) t.columns.push_back(column(QString::fromLatin1(n), db::FieldType::Double));
    return t;
}

} // namespace

std::vector<PrintTableDef> PrintTablesCalculators() {
    std::vector<PrintTableDef> t;

    PrintTableDef kwik = numbers(QStringLiteral("kwiktax"), {"TAXINCOME", "TAXTOPAY", "MARGRATE", "PORTION", "TOTTAX",
                                                             "REBATE", "TAXCOM4", "AVRATE", "AVRATEAFT", "TAXCOM4/2"});
    kwik.columns.insert(kwik.columns.begin(), column(QStringLiteral("AGE"), db::FieldType::Integer));
    t.push_back(std::move(kwik));

    t.push_back(numbers(QStringLiteral("LumpSum"), {"Salary", "Membership", "PrevDeduct", "MLS6"}));

    PrintTableDef inv{QStringLiteral("InvComp"), true, {}};
    inv.columns.push_back(column(QStringLiteral("Name"), db::FieldType::Text, 255));
    inv.columns.push_back(column(QStringLiteral("Age"), db::FieldType::Integer));
    for (const char* n : {"CTaxFreeI", "CTaxInc", "AnnAmount"})
        inv.columns.push_back(column(QString::fromLatin1(n), db::FieldType::Double));
    inv.columns.push_back(column(QStringLiteral("AnnDet"), db::FieldType::Text, 255));
    for (const char* n : {"MonTFAnn", "MonTAnn", "TotMon", "LessMonAnn", "MonAfterAnn", "FDAmount", "FXInt"})
        inv.columns.push_back(column(QString::fromLatin1(n), db::FieldType::Double));
    inv.columns.push_back(column(QStringLiteral("FXDet"), db::FieldType::Text, 255));
    for (const char* n : {"FXMonInc", "FXLessTax", "FXMonAftTax"})
        inv.columns.push_back(column(QString::fromLatin1(n), db::FieldType::Double));
    for (const char* n : {"RATE", "TaxYearINV_1", "TaxYearINV_2"})
        inv.columns.push_back(column(QString::fromLatin1(n), db::FieldType::Text, 255));
    t.push_back(std::move(inv));

    PrintTableDef ra{QStringLiteral("RATaxAdvantage"), true, {}};
    ra.columns.push_back(column(QStringLiteral("Heading"), db::FieldType::Text, 255));
    ra.columns.push_back(column(QStringLiteral("TaxPayerAge"), db::FieldType::Integer));
    for (const char* n : {"TaxIncCur", "TaxIncRA", "RaCont", "TaxSavingPM", "NewRA", "TaxComitCur", "TaxComitRA"})
        ra.columns.push_back(column(QString::fromLatin1(n), db::FieldType::Double));
    ra.columns.push_back(column(QStringLiteral("PerAns"), db::FieldType::Text, 50));
    ra.columns.push_back(column(QStringLiteral("PortInvestPaySarsPA"), db::FieldType::Double));
    t.push_back(std::move(ra));

    PrintTableDef estate = numbers(QStringLiteral("EstateDutyEst"),
                                   {"PropEstate", "PolInvEstate", "OtherEstate", "TotalEstate", "LessAccEstate",
                                    "DutEstate", "EstateDuty", "PropExecutor", "PolInvExecutor", "OtherExecutor",
                                    "TotalExecutor", "LessAccExecutor", "DutExecutor", "ExecutorsFees"});
    estate.columns.insert(estate.columns.begin(), column(QStringLiteral("Name"), db::FieldType::Text, 255));
    t.push_back(std::move(estate));

    PrintTableDef liv =
        numbers(QStringLiteral("LivAnn"),
                {"LSAmt",       "GRLA",        "MidP", "ESC",  "Ans",   "FromYear0", "FromYear1", "ToYear0", "ToYear1",
                 "LAInitDraw0", "LAInitDraw1", "Esc0", "Esc1", "GRLA0", "GRLA1",     "T11",       "T21",     "T12",
                 "T22",         "T13",         "T23",  "T14",  "T24",   "TY20",      "TY21"});
    liv.columns.insert(liv.columns.begin(), column(QStringLiteral("Name"), db::FieldType::Text, 255));
    t.push_back(std::move(liv));

    PrintTableDef amort = numbers(QStringLiteral("Amort"), {"Capital", "Interest", "Required"}, false);
    amort.columns.insert(amort.columns.begin(), column(QStringLiteral("Year"), db::FieldType::Integer));
    t.push_back(std::move(amort));

    // Life of capital: the inputs under the table's own column names and the result sentence;
    // its years go to Amort.
    PrintTableDef pro =
        numbers(QStringLiteral("InvestmentPro"), {"LUMPSUM", "ANNpayment", "regularpayment", "term", "growthrate"});
    pro.columns.push_back(column(QStringLiteral("LOA"), db::FieldType::Text, 255));
    t.push_back(std::move(pro));

    // Offshore against local investment: the inputs and the four results.
    PrintTableDef offshore{QStringLiteral("OffShore"), true, {}};
    offshore.columns.push_back(column(QStringLiteral("InvAmount"), db::FieldType::Double));
    offshore.columns.push_back(column(QStringLiteral("OSPeriod"), db::FieldType::Integer));
    for (const char* n : {"OFInvRate", "LInvRate"})
        offshore.columns.push_back(column(QString::fromLatin1(n), db::FieldType::Double));
    for (const char* n : {"OFTaxRate", "LTaxRate", "LCurrChange"})
        offshore.columns.push_back(column(QString::fromLatin1(n), db::FieldType::Integer));
    for (const char* n : {"OSMatVal", "LMatVal", "OSRealMatVal", "LRealMatVal"})
        offshore.columns.push_back(column(QString::fromLatin1(n), db::FieldType::Double));
    t.push_back(std::move(offshore));

    // Unit trust: the inputs, the three results and eight fee notes; its months go to
    // AmortUnit when the schedule is printed.
    PrintTableDef units =
        numbers(QStringLiteral("InvestmentProUnits"), {"LUMPSUM", "ANNpayment", "regularpayment", "paymentescalation"});
    units.columns.push_back(column(QStringLiteral("term"), db::FieldType::Integer));
    units.columns.push_back(column(QStringLiteral("growthrate"), db::FieldType::Double));
    units.columns.push_back(column(QStringLiteral("ANS1"), db::FieldType::Double));
    for (int k = 1; k <= 8; ++k)
        units.columns.push_back(column(QStringLiteral("ComStatement_") + QString::number(k), db::FieldType::Text, 255));
    units.columns.push_back(column(QStringLiteral("ANS2"), db::FieldType::Double));
    units.columns.push_back(column(QStringLiteral("ANS3"), db::FieldType::Double));
    units.columns.push_back(column(QStringLiteral("ANS4"), db::FieldType::Integer));
    t.push_back(std::move(units));
    PrintTableDef amortUnit = numbers(QStringLiteral("AmortUnit"), {"Capital", "Interest", "Required"}, false);
    amortUnit.columns.insert(amortUnit.columns.begin(), column(QStringLiteral("Year"), db::FieldType::Integer));
    t.push_back(std::move(amortUnit));

    // Income from shares: the five inputs, seven year blocks, the sentence and three fee notes.
    PrintTableDef incSh = numbers(QStringLiteral("IncFromShares"),
                                  {"InvestAmount", "ISGrowthRate", "InitPercRequire", "AnnIncEsca", "EffTaxRate"});
    for (const char* n : {"MonRep", "IncDrawn", "IntPaid", "Total"})
        for (int k = 1; k <= 7; ++k)
            incSh.columns.push_back(column(QString::fromLatin1(n) + QString::number(k), db::FieldType::Double));
    incSh.columns.push_back(column(QStringLiteral("AnnMonIncShare"), db::FieldType::Text, 255));
    for (int k = 1; k <= 3; ++k)
        incSh.columns.push_back(column(QStringLiteral("ComStatement_") + QString::number(k), db::FieldType::Text, 255));
    t.push_back(std::move(incSh));

    // Real rate of return: the plan, its totals and the rate as the window shows it.
    PrintTableDef rrr = numbers(QStringLiteral("RRR"), {"SingPremLump", "MonPrem"});
    rrr.columns.push_back(column(QStringLiteral("Period"), db::FieldType::Single));
    for (const char* n : {"AnnEsc", "MatVal", "TotPremPaid", "RRR", "RRRNEWIntLumpInv"})
        rrr.columns.push_back(column(QString::fromLatin1(n), db::FieldType::Double));
    rrr.columns.push_back(column(QStringLiteral("RRRNEWPeriod"), db::FieldType::Single));
    rrr.columns.push_back(column(QStringLiteral("RRRNEWMaturityVal"), db::FieldType::Double));
    for (const char* n : {"RegMpay", "PayEsc", "RegMinc", "IncEsc"})
        for (int k = 1; k <= 4; ++k)
            rrr.columns.push_back(column(QString::fromLatin1(n) + QString::number(k), db::FieldType::Double));
    for (const char* n : {"RegMpayDet", "RegMincDet"})
        for (int k = 1; k <= 4; ++k)
            rrr.columns.push_back(column(QString::fromLatin1(n) + QString::number(k), db::FieldType::Text, 50));
    for (const char* n : {"TotInvMon", "TotMonIncDrawn", "TotPremPaid1"})
        rrr.columns.push_back(column(QString::fromLatin1(n), db::FieldType::Double));
    t.push_back(std::move(rrr));

    // Loan tools.
    PrintTableDef loans{QStringLiteral("Loans"), true, {}};
    loans.columns.push_back(column(QStringLiteral("Heading"), db::FieldType::Text, 255));
    for (const char* n : {"Num1", "Num2", "Num3", "Num4"})
        loans.columns.push_back(column(QString::fromLatin1(n), db::FieldType::Double));
    loans.columns.push_back(column(QStringLiteral("FinText1"), db::FieldType::Text, 50));
    loans.columns.push_back(column(QStringLiteral("FinText1A"), db::FieldType::Text, 50));
    loans.columns.push_back(column(QStringLiteral("FinNum1"), db::FieldType::Double));
    loans.columns.push_back(column(QStringLiteral("FinText2"), db::FieldType::Text, 50));
    loans.columns.push_back(column(QStringLiteral("FinNum2"), db::FieldType::Double));
    loans.columns.push_back(column(QStringLiteral("YearMon"), db::FieldType::Text, 50));
    t.push_back(std::move(loans));

    PrintTableDef bust =
        numbers(QStringLiteral("BondBust"), {"PAmt", "Period", "IntRate", "MonRep", "TotIntPaid", "TotRep", "XtraPay",
                                             "Xper", "XMonRep", "XTotIntPaid", "XTotRep", "XTotSavings"});
    t.push_back(std::move(bust));

    PrintTableDef comp = numbers(QStringLiteral("BondComp"), {"PAmt", "IntRate"});
    for (int k = 1; k <= 6; ++k)
        for (const char* n : {"MonRep", "IntPaid", "Total"})
            comp.columns.push_back(column(QString::fromLatin1(n) + QString::number(k), db::FieldType::Double));
    t.push_back(std::move(comp));

    PrintTableDef nom = numbers(QStringLiteral("NomEffect"), {"Amount", "Period", "NomRate", "EffRate", "IntEarned"});
    nom.columns.push_back(column(QStringLiteral("ActualIntText3"), db::FieldType::Text, 50));
    t.push_back(std::move(nom));

    PrintTableDef day = numbers(QStringLiteral("DailyBal"), {"CapAmount"});
    day.columns.push_back(column(QStringLiteral("StartDate"), db::FieldType::Long));
    day.columns.push_back(column(QStringLiteral("EndDate"), db::FieldType::Long));
    day.columns.push_back(column(QStringLiteral("IntRate"), db::FieldType::Double));
    day.columns.push_back(column(QStringLiteral("ANS1"), db::FieldType::Double));
    day.columns.push_back(column(QStringLiteral("ANS2"), db::FieldType::Long));
    t.push_back(std::move(day));

    t.push_back(numbers(QStringLiteral("Inflation"), {"PresCost", "Period", "InflaRate", "Ans1", "ANS2"}));

    return t;
}

} // namespace schema
