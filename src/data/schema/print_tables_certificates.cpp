#include "data/schema/print_tables_certificates.h"

namespace schema {

std::vector<PrintTableDef> PrintTablesCertificates() {
    auto column = [](const QString& name, db::FieldType type) {
        db::ColumnDef c;
        c.name = name;
        c.type = type;
        if (type == db::FieldType::Text) c.size = 255;
        return c;
    };
    using T = db::FieldType;
    auto add = [&](PrintTableDef& t, const char* name, T type) {
        t.columns.push_back(column(QString::fromLatin1(name), type));
    };

    PrintTableDef person{QStringLiteral("IRP5IncDed"), false, {}};
    add(person, "MainIncSourceCode", T::Integer);
    add(person, "RetireLumpSumBefore", T::Double);
    for (int year = 2010; year <= 2026; ++year) {
        const QString y = year == 2010 ? QString() : QString::number(year);
        for (const char* kind : {"RRExGrtCTY0204", "RetrenchmentLumps", "RetireDeathAfter"})
            person.columns.push_back(column(QString::fromLatin1(kind) + y, T::Double));
    }
    for (const char* mark : {"FstLumpTaken20211", "FstLumpTaken20212", "FstLumpTaken20213"}) add(person, mark, T::Text);
    for (const char* total : {"IRP5TOTEmployerContributions",
                              "IRP5Taxable3810User",
                              "IRP53813FamilyMedBen",
                              "IRP5Employee4005",
                              "IRP5FamMedBills4024",
                              "IRP5EmpCont4025",
                              "IRP5Relative4485",
                              "IRP5Employer4472",
                              "IRP5Employer4473",
                              "IRP5Employer4475",
                              "IRP5TOT4001",
                              "IRP5TOT4002",
                              "IRP5TOT4003",
                              "IRP5TOT4026",
                              "IRP5TOT4006",
                              "IRP5TOT4007",
                              "IRP5TOT3901",
                              "IRP5TOT3902",
                              "IRP5TOT3903",
                              "IRP5TOT3904",
                              "IRP5TOT3905",
                              "IRP5TOT3906",
                              "IRP5TOT3907",
                              "IRP5TOT3915"})
        add(person, total, T::Double);

    PrintTableDef certs{QStringLiteral("IRP5IncDedIT"), false, {}};
    add(certs, "MaxNum", T::Integer);
    add(certs, "IRP5Type", T::Text);
    add(certs, "EmpSource", T::Text);
    add(certs, "CertNo", T::Text);
    for (int n = 1; n <= 13; ++n) certs.columns.push_back(column(QStringLiteral("IncomeRec%1").arg(n), T::Double));
    for (int n = 1; n <= 13; ++n) certs.columns.push_back(column(QStringLiteral("IncomeRecCode%1").arg(n), T::Integer));
    for (int n = 1; n <= 7; ++n) certs.columns.push_back(column(QStringLiteral("DedContr%1").arg(n), T::Double));
    for (int n = 1; n <= 7; ++n) certs.columns.push_back(column(QStringLiteral("DedContrCode%1").arg(n), T::Integer));
    for (const char* name :
         {"MCode3696", "MCode3697", "MCode3698", "MCode3699", "SITE4101", "TaxCredits4116", "PAYE4102", "PAYE4115"})
        add(certs, name, T::Double);
    return {person, certs};
}

} // namespace schema
