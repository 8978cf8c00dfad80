#include "data/schema/formgen_documents.h"

#include "platform/db/db.h"

namespace schema {

namespace {
const QString kBlank = QStringLiteral("______________________________");

QStringList Signatures(const QString& first, const QString& second) {
    return {QString(),
            QStringLiteral("Signed at ") + kBlank + QStringLiteral(" on this ______ day of ____________ 20____."),
            QString(),
            QString(),
            kBlank + QStringLiteral("            ") + kBlank,
            first + QStringLiteral("                                        ") + second,
            QString(),
            QStringLiteral("As witnesses:"),
            QStringLiteral("1. ") + kBlank,
            QStringLiteral("2. ") + kBlank};
}

FormGenDocument Doc(const char* name, const char* table, QStringList body, QStringList end) {
    body += end;
    return {QString::fromLatin1(name), QString::fromLatin1(table), body};
}
} // namespace

const std::vector<FormGenDocument>& FormGenDocuments() {
    static const std::vector<FormGenDocument> docs = [] {
        const QString party = QStringLiteral("I, the undersigned, ") + kBlank + QStringLiteral(" (identity number ") +
                              kBlank + QStringLiteral("),");
        std::vector<FormGenDocument> d;
        d.push_back(Doc(
            "Acknowledgment Of Debt", "AckowledgementOfDebt",
            {QStringLiteral("ACKNOWLEDGMENT OF DEBT"), QString(), party,
             QStringLiteral("residing at ") + kBlank + QStringLiteral(" (\"the debtor\"),"),
             QStringLiteral("acknowledge that I am truly and lawfully indebted to ") + kBlank +
                 QStringLiteral(" (\"the creditor\")"),
             QStringLiteral("in the sum of R ") + kBlank +
                 QStringLiteral(", being money lent and advanced to me by the creditor."),
             QStringLiteral("1. I undertake to repay the sum in monthly instalments of R ____________, the first on "
                            "____________ and thereafter on the same day of each month until the debt is paid."),
             QStringLiteral("2. Interest is payable on the balance owing at ______% a year, calculated monthly."),
             QStringLiteral("3. Should I fail to pay any instalment on its due date, the full balance then owing "
                            "becomes payable at once."),
             QStringLiteral("4. I agree to pay the legal costs that the creditor incurs in recovering any amount "
                            "owing under this acknowledgment."),
             QStringLiteral("5. I choose the address above as the address at which notices and legal process may "
                            "be served on me.")},
            Signatures(QStringLiteral("Debtor"), QStringLiteral("Creditor"))));
        d.push_back(
            Doc("Affidavit", "Affidavit",
                {QStringLiteral("AFFIDAVIT"), QString(), party, QStringLiteral("do hereby make oath and state that:"),
                 QStringLiteral("1. I am an adult and the facts set out below are within my personal knowledge and are "
                                "true and correct."),
                 QStringLiteral("2. ") + kBlank + kBlank, QStringLiteral("3. ") + kBlank + kBlank,
                 QStringLiteral("4. ") + kBlank + kBlank, QString(),
                 QStringLiteral("I know and understand the contents of this declaration. I have no objection to taking "
                                "the prescribed oath. I consider the prescribed oath to be binding on my conscience."),
                 QString(), kBlank, QStringLiteral("Deponent"), QString(),
                 QStringLiteral("Sworn to and signed before me at ") + kBlank +
                     QStringLiteral(" on ____________ 20____, the deponent having acknowledged that he or she knows "
                                    "and understands the contents of this affidavit."),
                 QString(), kBlank, QStringLiteral("Commissioner of Oaths"),
                 QStringLiteral("Full names, designation and business address: ") + kBlank},
                {}));
        d.push_back(Doc(
            "Cession", "Cession",
            {QStringLiteral("DEED OF CESSION"), QString(), party, QStringLiteral("(\"the cedent\"),"),
             QStringLiteral("cede, assign and make over to ") + kBlank + QStringLiteral(" (\"the cessionary\")"),
             QStringLiteral("all my right, title and interest in and to ") + kBlank + QStringLiteral("."),
             QStringLiteral("1. The cession is made as security for all amounts that the cedent owes or may come to "
                            "owe the cessionary, from whatever cause."),
             QStringLiteral("2. The cedent warrants that the rights ceded are free of any prior cession, pledge or "
                            "other encumbrance."),
             QStringLiteral("3. The cedent shall hand to the cessionary every document of title to the rights ceded "
                            "and shall sign every further document needed to give effect to this cession."),
             QStringLiteral("4. On payment in full of all amounts secured, the cessionary shall cede the rights back "
                            "to the cedent.")},
            Signatures(QStringLiteral("Cedent"), QStringLiteral("Cessionary"))));
        d.push_back(
            Doc("General Waiver", "GeneralWaiver",
                {QStringLiteral("GENERAL WAIVER AND RELEASE"), QString(), party,
                 QStringLiteral("in consideration of ") + kBlank + QStringLiteral(","),
                 QStringLiteral("release and discharge ") + kBlank +
                     QStringLiteral(" from all claims, demands and causes of action"),
                 QStringLiteral("that I have or may have arising out of ") + kBlank + QStringLiteral("."),
                 QStringLiteral("1. I waive every such claim, whether known to me or not at the date of signature."),
                 QStringLiteral("2. This waiver binds my heirs, executors and assigns."),
                 QStringLiteral("3. I have read this document, understand its contents and sign it of my own free "
                                "will.")},
                Signatures(QStringLiteral("Signatory"), QStringLiteral("Released party"))));
        d.push_back(Doc(
            "Indemnity", "Indemnity",
            {QStringLiteral("INDEMNITY"), QString(), party, QStringLiteral("(\"the indemnifier\"),"),
             QStringLiteral("indemnify and hold harmless ") + kBlank + QStringLiteral(" (\"the indemnified party\")"),
             QStringLiteral("against every loss, damage, claim, cost and expense that the indemnified party may "
                            "suffer or incur arising out of ") +
                 kBlank + QStringLiteral("."),
             QStringLiteral("1. The indemnifier shall pay any amount due under this indemnity within fourteen days "
                            "of written demand."),
             QStringLiteral("2. The indemnified party shall notify the indemnifier promptly of any claim and shall "
                            "not settle it without the indemnifier's written consent."),
             QStringLiteral("3. This indemnity remains in force until ") + kBlank + QStringLiteral(".")},
            Signatures(QStringLiteral("Indemnifier"), QStringLiteral("Indemnified party"))));
        d.push_back(
            Doc("Irrevocable Proxy", "IrrevocableProxy",
                {QStringLiteral("IRREVOCABLE PROXY"), QString(), party,
                 QStringLiteral("being the registered holder of ____________ shares in ") + kBlank +
                     QStringLiteral(" (\"the company\"),"),
                 QStringLiteral("appoint ") + kBlank +
                     QStringLiteral(" as my proxy to attend, speak and vote on my behalf"),
                 QStringLiteral("at every general meeting of the company and at any adjournment of it."),
                 QStringLiteral("1. This proxy is given as security for the obligations I owe the proxy under the "
                                "agreement dated ____________ and is irrevocable while those obligations remain."),
                 QStringLiteral("2. The proxy may sign every written resolution of shareholders in my name."),
                 QStringLiteral("3. I shall not vote the shares myself nor appoint any other proxy while this proxy is "
                                "in force.")},
                Signatures(QStringLiteral("Shareholder"), QStringLiteral("Proxy"))));
        const QStringList leaseTerms = {
            QStringLiteral("2. The lease begins on ____________ and runs for ______ months."),
            QStringLiteral("3. The monthly rent is R ____________, payable in advance on or before the first day of "
                           "each month into the account that the landlord names."),
            QStringLiteral("4. The tenant shall pay a deposit of R ____________, which the landlord shall hold in an "
                           "interest-bearing account and refund, with the interest, after the lease ends, less the "
                           "cost of any damage beyond fair wear and tear."),
            QStringLiteral("5. The tenant shall keep the premises clean and in good order and shall make no "
                           "alterations without the landlord's written consent."),
            QStringLiteral("6. The tenant may not sublet the premises or cede this lease without the landlord's "
                           "written consent."),
            QStringLiteral("7. Should either party breach this lease and fail to remedy the breach within twenty "
                           "business days of written notice, the other may cancel it.")};
        QStringList industrial = {QStringLiteral("LEASE AGREEMENT - INDUSTRIAL PREMISES"), QString(),
                                  QStringLiteral("Between ") + kBlank + QStringLiteral(" (\"the landlord\")"),
                                  QStringLiteral("and ") + kBlank + QStringLiteral(" (\"the tenant\")."),
                                  QStringLiteral("1. The landlord lets to the tenant the industrial premises at ") +
                                      kBlank + QStringLiteral(", to be used only for ") + kBlank + QStringLiteral(".")};
        industrial += leaseTerms;
        industrial += QStringLiteral("8. The tenant shall pay for the electricity, water and other services it uses "
                                     "and shall comply with every law and by-law that applies to its business on "
                                     "the premises.");
        d.push_back(Doc("Lease Agreement - Industrial", "IndustrialLeaseAgreement", industrial,
                        Signatures(QStringLiteral("Landlord"), QStringLiteral("Tenant"))));
        QStringList residential = {QStringLiteral("LEASE AGREEMENT - RESIDENTIAL PREMISES"), QString(),
                                   QStringLiteral("Between ") + kBlank + QStringLiteral(" (\"the landlord\")"),
                                   QStringLiteral("and ") + kBlank + QStringLiteral(" (\"the tenant\")."),
                                   QStringLiteral("1. The landlord lets to the tenant the dwelling at ") + kBlank +
                                       QStringLiteral(", to be occupied by the tenant and ______ other persons.")};
        residential += leaseTerms;
        residential += QStringLiteral("8. The landlord and the tenant shall inspect the dwelling together before the "
                                      "tenant moves in and again before the tenant moves out.");
        d.push_back(Doc("Lease Agreement - Residential", "ResidentialLeaseAgreement", residential,
                        Signatures(QStringLiteral("Landlord"), QStringLiteral("Tenant"))));
        d.push_back(Doc(
            "Power Of Attorney", "PowerOfAttorney",
            {QStringLiteral("POWER OF ATTORNEY"), QString(), party,
             QStringLiteral("appoint ") + kBlank + QStringLiteral(" with power of substitution"),
             QStringLiteral("to be my lawful agent in my name, place and stead, to ") + kBlank + QStringLiteral(","),
             QStringLiteral("and to sign every document and do everything needed for that purpose."),
             QStringLiteral("1. I ratify whatever my agent lawfully does under this power."),
             QStringLiteral("2. This power of attorney remains in force until I revoke it in writing, or until ") +
                 kBlank + QStringLiteral(".")},
            Signatures(QStringLiteral("Principal"), QStringLiteral("Agent"))));
        const QStringList saleTerms = {
            QStringLiteral("3. Risk and benefit pass to the purchaser on ____________; ownership passes when the "
                           "price has been paid in full."),
            QStringLiteral("4. The purchaser has inspected the item sold and buys it as it stands; the seller gives "
                           "no warranty beyond those set out in this agreement."),
            QStringLiteral("5. Should either party breach this agreement and fail to remedy the breach within seven "
                           "days of written notice, the other may cancel it and claim damages."),
            QStringLiteral("6. This document is the whole agreement between the parties; no change to it is valid "
                           "unless it is in writing and signed by both.")};
        QStringList general = {QStringLiteral("SALE AGREEMENT"),
                               QString(),
                               QStringLiteral("Between ") + kBlank + QStringLiteral(" (\"the seller\")"),
                               QStringLiteral("and ") + kBlank + QStringLiteral(" (\"the purchaser\")."),
                               QStringLiteral("1. The seller sells to the purchaser: ") + kBlank + QStringLiteral("."),
                               QStringLiteral("2. The price is R ____________, payable on ____________.")};
        general += saleTerms;
        d.push_back(Doc("Sale Agreement - General", "GeneralSaleAgreement", general,
                        Signatures(QStringLiteral("Seller"), QStringLiteral("Purchaser"))));
        d.push_back(Doc(
            "Sale Agreement - Property", "PropertySaleAgreement",
            {QStringLiteral("AGREEMENT OF SALE - IMMOVABLE PROPERTY"), QString(),
             QStringLiteral("Between ") + kBlank + QStringLiteral(" (\"the seller\")"),
             QStringLiteral("and ") + kBlank + QStringLiteral(" (\"the purchaser\")."),
             QStringLiteral("1. The seller sells to the purchaser erf ____________, ") + kBlank +
                 QStringLiteral(", with the improvements on it (\"the property\")."),
             QStringLiteral("2. The price is R ____________. A deposit of R ____________ is payable on signature "
                            "and held in trust by the conveyancer; the balance is payable on registration of "
                            "transfer."),
             QStringLiteral("3. This sale depends on the purchaser obtaining a loan of R ____________ within ______ "
                            "days of signature."),
             QStringLiteral("4. Transfer shall be passed by the conveyancer ") + kBlank +
                 QStringLiteral("; the purchaser pays the transfer costs and transfer duty."),
             QStringLiteral("5. Possession, occupation, risk and benefit pass to the purchaser on registration of "
                            "transfer."),
             QStringLiteral("6. The property is sold as it stands, subject to the conditions of title; the seller "
                            "shall deliver the certificates that the law requires for transfer."),
             QStringLiteral("7. This document is the whole agreement between the parties; no change to it is valid "
                            "unless it is in writing and signed by both.")},
            Signatures(QStringLiteral("Seller"), QStringLiteral("Purchaser"))));
        QStringList vehicle = {QStringLiteral("SALE AGREEMENT - MOTOR VEHICLE"),
                               QString(),
                               QStringLiteral("Between ") + kBlank + QStringLiteral(" (\"the seller\")"),
                               QStringLiteral("and ") + kBlank + QStringLiteral(" (\"the purchaser\")."),
                               QStringLiteral("1. The seller sells to the purchaser the motor vehicle: make ") +
                                   kBlank + QStringLiteral(", model ") + kBlank,
                               QStringLiteral("   registration number ____________, VIN ____________, engine number "
                                              "____________, odometer reading ____________ km."),
                               QStringLiteral("2. The price is R ____________, payable on ____________. The seller "
                                              "shall sign the change of ownership on payment.")};
        vehicle += saleTerms;
        d.push_back(Doc("Sale Agreement - Vehicle", "VehicleSaleAgreement", vehicle,
                        Signatures(QStringLiteral("Seller"), QStringLiteral("Purchaser"))));
        d.push_back(Doc(
            "Suretyship", "Suretyship",
            {QStringLiteral("DEED OF SURETYSHIP"), QString(), party, QStringLiteral("(\"the surety\"),"),
             QStringLiteral("bind myself as surety and co-principal debtor in favour of ") + kBlank +
                 QStringLiteral(" (\"the creditor\")"),
             QStringLiteral("for the payment of every amount that ") + kBlank +
                 QStringLiteral(" (\"the debtor\") owes or may come to owe the creditor."),
             QStringLiteral("1. My liability under this suretyship is limited to R ____________ together with "
                            "interest and legal costs."),
             QStringLiteral("2. I renounce the benefits of excussion and division."),
             QStringLiteral("3. This suretyship is a continuing security and remains in force until the creditor "
                            "releases me from it in writing."),
             QStringLiteral("4. A certificate signed by the creditor showing the amount the debtor owes is proof of "
                            "that amount unless the contrary is shown.")},
            Signatures(QStringLiteral("Surety"), QStringLiteral("Creditor"))));
        d.push_back(
            Doc("Tenancy Termination", "TenancyTermination",
                {QStringLiteral("NOTICE OF TERMINATION OF TENANCY"), QString(),
                 QStringLiteral("To: ") + kBlank + QStringLiteral(" (\"the tenant\")"),
                 QStringLiteral("Premises: ") + kBlank, QString(),
                 QStringLiteral("I, ") + kBlank +
                     QStringLiteral(", the landlord of the premises, give you notice that "
                                    "the lease of the premises ends on ____________."),
                 QStringLiteral("1. You are to vacate the premises on or before that date and return every key to me."),
                 QStringLiteral("2. We shall inspect the premises together before you move out; your deposit, with its "
                                "interest, less the cost of any damage beyond fair wear and tear, will be refunded "
                                "after the inspection."),
                 QStringLiteral("3. Rent remains payable until the lease ends.")},
                Signatures(QStringLiteral("Landlord"), QStringLiteral("Tenant (receipt of notice)"))));
        return d;
    }();
    return docs;
}

void FillFormGenDocuments(db::Database& database) {
    for (const FormGenDocument& doc : FormGenDocuments()) {
        if (!database.TableExists(doc.table)) continue;
        const QString table = db::Quote(doc.table);
        if (database.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt() > 0) continue;
        int line = 0;
        for (const QString& text : doc.lines)
            database.Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (Line, Field) VALUES (?, ?)"),
                             {++line, text});
    }
}

} // namespace schema
