#include "app/review/it12_review_panels.h"

#include "platform/vb/vb.h"

#include <QDate>

#include <type_traits>

namespace app::it12 {

namespace {

// A field showing member `m` of the entry.
template <class T, class M> Field<T> F(const char* control, const char* caption, Show show, M T::*m, int code = 0) {
    return {QString::fromLatin1(control), QString::fromLatin1(caption), show,
            [m](const T& t) -> QVariant {
                if constexpr (std::is_same_v<M, QString>)
                    return t.*m;
                else
                    return static_cast<double>(t.*m);
            },
            code};
}
template <class T>
Field<T> F(const char* control, const char* caption, Show show, std::function<QVariant(const T&)> v, int code = 0) {
    return {QString::fromLatin1(control), QString::fromLatin1(caption), show, std::move(v), code};
}

QStringList L(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << QString::fromLatin1(t);
    return out;
}

// A group selected by the text that names one of its buttons.
template <class T>
Choice<T> TextGroup(const char* caption, QStringList controls, QStringList captions, QStringList texts, QString T::*m) {
    return {QString::fromLatin1(caption), std::move(controls), std::move(captions), [texts, m](const T& t) {
                const int i = static_cast<int>(texts.indexOf(t.*m));
                return i >= 0 ? i : Leave;
            }};
}

// A Yes/No pair whose first button is Yes.
template <class T>
Choice<T> YesNoPair(const char* caption, const char* yes, const char* no, QString T::*m, const char* yesCaption = "Y",
                    const char* noCaption = "N") {
    return {QString::fromLatin1(caption), L({yes, no}), L({yesCaption, noCaption}),
            [m](const T& t) { return YesNoText(t.*m, 0, 1); }};
}

// A ring-fence answer: 1 Yes, 2 No, 0 clears both, anything else leaves the pair.
int RingFence(int16_t code) { return code == 1 ? 0 : code == 2 ? 1 : code == 0 ? Clear : Leave; }

int16_t MemberMonths(const data::Person& p) {
    int16_t sum = 0;
    for (int16_t n : p.NoDepBen) sum = static_cast<int16_t>(sum + n);
    return sum;
}

std::vector<Panel<data::Person>> Page1() {
    using P = data::Person;
    std::vector<Panel<P>> panels;
    panels.push_back(
        {"Frame1(0)",
         "     PERSONAL DETAILS",
         2,
         {F("txtTaxRefNew(0)", "Tax Reference No.", Show::Text, &P::pers3),
          F("txtLastName", "Surname", Show::Text, &P::Surname),
          F("txtFirst2Names", "First Two Names", Show::Text, &P::First2Names),
          F("txtInitials", "Initials", Show::Text, &P::pers2),
          F("dtDateBirth", "Date of birth", Show::Date, &P::DateOfBirth),
          F("txtIDNumSelf", "I.D. number", Show::Text, &P::IDNumSelf),
          F("txtPassportNoSelf", "Passport no. ", Show::Text, &P::PassportNoSelf),
          F("txtTelHomeDialCode", "Home tel no.", Show::Text, &P::TelHomeDialCode),
          F("Text1(6)", "", Show::Text, &P::TelHome),
          F("txtTelBussDialCode", "Bus tel no.", Show::Text, &P::TelBussDialCode),
          F("Text1(7)", "", Show::Text, &P::TelWork), F("txtFaxNoDialCode", "Fax no.", Show::Text, &P::FaxNoDialCode),
          F("txtFaxNo", "", Show::Text, &P::FaxNo), F("Text1(4)", "Cell no.", Show::Text, &P::CelPhone),
          F("Text1(5)", "E-Mail", Show::Text, &P::Email75)},
         {}});
    const QStringList status = L({"Not married", "Married in c.o.p.", "Married out of c.o.p."});
    panels.push_back(
        {"Frame1(1)",
         "     MARITAL STATUS",
         1,
         {},
         {TextGroup<P>("", L({"optMarried(0)", "optMarried(1)", "optMarried(2)"}), status, status, &P::MarriageDet)}});
    Panel<P> address{"Frame1(2)", "     ADDRESS DETAILS", 3, {}, {}};
    const char* kinds[3] = {"Postal address", "Residential address", "Work address"};
    QString P::*members[3][5] = {{&P::PostAdd1, &P::PostAdd2, &P::PostAdd3, &P::PostAdd3Half, &P::PostAdd4},
                                 {&P::ResAdd1, &P::ResAdd2, &P::ResAdd3, &P::ResAdd3Half, &P::ResAdd4},
                                 {&P::WorkAdd1, &P::WorkAdd2, &P::WorkAdd3, &P::WorkAdd3Half, &P::WorkAdd4}};
    for (int a = 0; a < 3; ++a)
        for (int r = 0; r < 5; ++r) {
            const QString name = QStringLiteral("txtAddresss(%1)").arg(a * 5 + r);
            // Each line on a row of its own, so no line is cut to half a field.
            address.fields.push_back(
                F<P>(qPrintable(name), r == 0 ? kinds[a] : " ", Show::Text,
                     std::function<QVariant(const P&)>([m = members[a][r]](const P& p) { return QVariant(p.*m); })));
        }
    panels.push_back(address);
    const QStringList types = L({"Current", "Savings", "Transmission"});
    panels.push_back({"Frame1(3)",
                      "     BANK ACCOUNT DETAILS",
                      2,
                      {F("Text1(2)", "Account number", Show::Text, &P::AccNumber),
                       F("Text1(0)", "Branch number", Show::Text, &P::BranchNumber),
                       F("Text1(1)", "Name of Account Holder ", Show::Text, &P::AccHolderName),
                       F("Text1(3)", "Bank name", Show::Text, &P::BankName)},
                      {TextGroup<P>("Type of acc. ", L({"optBankAccType(0)", "optBankAccType(1)", "optBankAccType(2)"}),
                                    types, types, &P::TypeAcc)}});
    panels.push_back(
        {"Frame1(4)",
         "     TAX PRACTITIONER DETAILS",
         2,
         {F("txtPractNo", "Tax Practitioner Registration No.  PR -", Show::Text, &P::PractNo),
          F("txtPracTelNoDialCode", "Tax Practitioner's Tel No. ", Show::Text, &P::PracTelNoDialCode),
          F("txtPracTelNo", "", Show::Text, &P::txtPracTelNo)},
         {{QStringLiteral("Did a tax practitioner complete the tax return?"),
           L({"optPractCompleteYESNO(0)", "optPractCompleteYESNO(1)"}), L({"&Yes", "&No"}), [](const P& p) {
               return p.PractCompleteYESNO == 0 ? 0 : p.PractCompleteYESNO == 1 ? 1 : Leave;
           }}}});
    return panels;
}

std::vector<Panel<data::Person>> Page2() {
    using P = data::Person;
    std::vector<Panel<P>> panels;
    panels.push_back(
        {"Frame1(10)",
         "    INVESTMENT INCOME",
         2,
         {Headed(F("numInterestInc4201(0)", "Local Interest", Show::Amount, &P::InterestInc4201, 4201),
                 "  Local Interest Income && dividends received (Tax-free)  "),
          Headed(F("num4218ForInterest", "Foreign Interest", Show::Amount, &P::ForInterest4218, 4218),
                 "  Gross foreign income - Rands only"),
          F("num4113ForTaxCreditInterest", "Foreign tax credit on interest", Show::Amount, &P::TP6I, 4113),
          F("num4216ForDivInc", "Foreign dividends", Show::Amount, &P::ForDivInc4216, 4216),
          F("num4112ForTaxCreditDiv", "Foreign tax credit on divs.", Show::Amount, &P::TP6D, 4112),
          F("num4220RemOffShore", "Foreign remuneration", Show::Amount, &P::RemOffShore4220, 4259),
          F("num4220RemOffShoreExempt", "Foreign remuneration exemption", Show::Amount, &P::RemOffShoreExempt4220),
          Headed(F("num4222ProfBuss", "Business / Trading  Profit", Show::Amount, &P::ProfBuss4222, 4222),
                 "  Taxable foreign income - Rands only"),
          F("num4223LossBuss", "Business / Trading  Loss", Show::Amount, &P::LossBuss4223, 4223),
          F("num0192ProfFarm", "Farming  Profit", Show::Amount, &P::ProfFarm0192, 10192),
          F("num0193LossFarm", "Farming  Loss", Show::Amount, &P::LossFarm0193, 10193),
          F("num4228ProfOther", "Other  Profit", Show::Amount, &P::ProfOther4228, 4228),
          F("num4229LossOther", "Other  Loss", Show::Amount, &P::LossOther4229, 4229),
          F("num4230ProfCFC", "CFC  Profit", Show::Amount, &P::ProfCFC4230, 4230),
          F("num4111ForTaxCredit", "Other foreign tax credits", Show::Amount, &P::TP6, 4111)},
         // No screen captures the election: every activation clears it.
         {{QStringLiteral("Do you elect to be taxed on net foreign dividends?"),
           L({"optElectNetForDivYes", "optElectNetForDivNo"}), L({"&Yes", "&No"}), [](const P&) { return Clear; }}}});
    panels.push_back({"Frame1(11)",
                      "",
                      1,
                      // The credit as the assessment counts it: nothing without a foreign gain.
                      {F<P>("num4114ForCGTDed", "Foreign tax credit in respect of foreign capital gain", Show::Amount,
                            [](const P& p) -> QVariant { return p.Counted4114(); }, 4114)},
                      {}});
    return panels;
}

std::vector<Panel<data::Person>> Page4() {
    using P = data::Person;
    std::vector<Panel<P>> panels;
    panels.push_back({"Frame1(20)",
                      "  RETIREMENT CONTRIBUTIONS - Rands only",
                      1,
                      {Headed(F<P>(
                                  "numRetcontributions(0)", "Pension fund contributions", Show::Amount,
                                  [](const P& p) { return QVariant(p.CountedPension4001() + p.LBTCalcedTotalPenCon4049); }, 4001),
                              "  Pension Fund Contribution"),
                       F<P>("numRetcontributions(1)", "Provident fund contribution", Show::Amount,
                            [](const P& p) { return QVariant(p.CountedProvident4003()); }, 4003),
                       F<P>("numRetcontributions(2)", "R/A fund contributions", Show::Amount,
                            [](const P& p) { return QVariant(p.CountedAnnuity4006()); }, 4006),
                       // The total leaves the statements' 4049 out and brings the earlier years' excess in.
                       F<P>("numRetcontributions(3)", "Total contrib. to R/Funds", Show::Amount,
                            [](const P& p) { return QVariant(p.CountedFundContributions() + p.ExcessRAPremsPrevYear); }),
                       F("numRetcontributions(4)", "Non Stat. Forces Pen. Arrears", Show::Amount, &P::ded2, 4026)},
                      {}});
    // One column: the twelve months of the year of assessment stand in one row.
    Panel<P> medical{"Frame1(21)", "     MEDICAL DEDUCTIONS - Rands only", 1, {}, {}};
    const char* months[12] = {"Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan", "Feb"};
    auto monthRow = [&](const char* control, std::array<int16_t, 12> P::*counts, const char* heading) {
        for (int m = 0; m < 12; ++m) {
            Field<P> f = F<P>(qPrintable(QStringLiteral("%1%2").arg(QLatin1String(control)).arg(m + 1)), months[m],
                              Show::Whole, [counts, m](const P& p) { return QVariant(int((p.*counts)[size_t(m)])); });
            f.above = true;
            if (m == 0 && heading) f.heading = QString::fromLatin1(heading);
            medical.fields.push_back(f);
        }
    };
    monthRow("numNoDepBen", &P::NoDepBen, "If yes, state the total number of members (including yourself) per month:");
    medical.fields.push_back(F<P>("numPrincipalMembers", "Number of principal members", Show::Whole,
                                  [](const P& p) { return QVariant(schema::PrincipalMembersOf(p)); }));
    // The return's own figures: the contributions beyond the certificates, and the
    // employer's share as the certificates carry it.
    for (auto f :
         {F<P>(
              "numMedAid(0)", "  State your medical fund contributions (not reflected on your tax certificate) ",
              Show::Amount, [](const P& p) { return QVariant(schema::ContributionsBeyondCertificates(p)); }, 4005),
          F("numMedAid(5)", "  Employer's medical scheme contributions on the certificates", Show::Amount,
            &P::IRP5TOTEmployerContributions, 4474),
          F("numMedAid(1)",
            "  State your Qualifying Medical Expenses Not Recovered From a Medical Fund       (other than "
            "Handicap / Disability Expenses)",
            Show::Amount, &P::con, 4020),
          F("numMedAid(2)", "  Physical disability expenses (not recovered from your medical fund)", Show::Amount,
            &P::Code4022PhysDisExp, 4022),
          F("numMedAid(3)", "  Handicap expenses (not recovered from your medical fund)", Show::Amount,
            &P::Code4023HandiExp, 4023),
          F("numMedAid(4)", "Not submitted to Medical Fund", Show::Amount, &P::NotSub4034, 4034),
          Headed(F("txtRelationship", "Relationship/s?", Show::Text, &P::Relationship),
                 "  All the additional people for whom you paid their medical.")})
        medical.fields.push_back(f);
    monthRow("numNoRelation", &P::NoRelation, nullptr);
    medical.fields.push_back(F("numTotContRelation", "Total cont. you paid that were received by their Med. Aid/s",
                               Show::Amount, &P::TotContRelation));
    medical.fields.push_back(F("numTotContRelation4034",
                               "Total of all non-reimbursed medical expenses you paid for these people (Including code "
                               "4034 amounts not submitted to any medical aid).",
                               Show::Amount, &P::TotContRelation4034));
    // The expenditure question: yes when any scheme contribution, member month or medical
    // expense of the year is typed, the printed return's answer.
    medical.choices.push_back(
        {QStringLiteral(
             "Did you incur any medical expenditure (including medical scheme contributions made by you or your "
             "employer)? "),
         L({"optYesNoDepChanged(1)", "optYesNoDepChanged(0)"}), L({"Yes", "No"}), [](const P& p) {
             const std::optional<bool> incurred = schema::IncurredMedicalExpenditure(p, MemberMonths(p));
             return !incurred ? Leave : *incurred ? 0 : 1;
         }});
    medical.choices.push_back(
        {QStringLiteral("Are you, your spouse or any of your qualifying children considered to be handicapped?"),
         L({"opt4023HandiExpYes", "opt4023HandiExpNo"}), L({"&Yes", "&No"}), [](const P& p) {
             return p.Code4023HandiExp > 0 ? 0 : p.Code4023HandiExp == 0 ? 1 : Leave;
         }});
    panels.push_back(medical);
    panels.push_back(
        {"Frame1(22)",
         "  OTHER QUALIFYING DEDUCTIONS - Rands only",
         1,
         {F("numOQD(0)", "Subsistence allowance claims", Show::Amount, &P::SubAllowance4017, 4017),
          F("numOQD(1)", "Expenses claimed against foreign taxable subsistence allowance", Show::Amount,
            &P::ForSubAllowance4019, 4019),
          F("numOQD(2)", "Donations", Show::Amount, &P::ded3, 4011),
          F("numOQD(3)", "Depreciation", Show::Amount, &P::Depreciation4027, 4027),
          F("numOQD(4)", "Home office expenses", Show::Amount, &P::HomeOffice4028, 4028),
          F("numOQD(5)", "Travel expenses (no allowance received) ", Show::Amount, &P::TravelComInc4015, 4015),
          F("numOQD(6)", "Other deductions", Show::Amount, &P::ODAMT2A, 4016),
          F("numOQD(7)", "Other deductions", Show::Amount, &P::OthDedRF4041, 4041)},
         {}});
    panels.push_back({"Frame1(23)",
                      "    OTHER RECEIPTS AND ACCRUALS - Rands",
                      1,
                      {F("numRoyal4212", "Royalties  Profit", Show::Amount, &P::RoyalOther, 4212),
                       F("numRoyal4213", "Royalties  Loss", Show::Amount, &P::Royal4213, 4213),
                       F("numOther4214", "Other", Show::Amount, &P::Other4214, 4214),
                       F("numRET4238", "REIT's", Show::Amount, &P::RET4238, 4238)},
                      {{QStringLiteral("Ring-fence Loss?"), L({"optRoyaltyRingFenceYes", "optRoyaltyRingFenceNo"}),
                        L({"&Yes", "&No"}), [](const P& p) { return RingFence(p.RolatyRingFenceYesNo); }}}});
    panels.push_back({"Frame1(24)",
                      "    NON-TAXABLE OTHER INCOME",
                      1,
                      {F("numLocDivTaxFree", "Non-Taxable Other Income", Show::Amount, &P::LocDivTaxFree)},
                      {}});
    panels.push_back({"Frame1(25)",
                      "    LOCAL FARMING  - Rands only",
                      1,
                      {F("numFarmProfitLoss", "Farming Profit / loss", Show::Amount, &P::FarmProfitLoss)},
                      {{QStringLiteral("Ring-fence Loss?"), L({"optFarmRingFenceYes", "optFarmRingFenceNo"}),
                        L({"&Yes", "&No"}), [](const P& p) { return RingFence(p.FarmRingFenceYesNo); }}}});
    return panels;
}

} // namespace

int YesNoText(const QString& answer, int yes, int no) {
    if (answer == QLatin1String("Yes")) return yes;
    if (answer == QLatin1String("No")) return no;
    return Leave;
}

QString DateText(double day) {
    if (!(day > vb::EmptyDate)) return {};
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(day)).toString(QStringLiteral("yyyyMMdd"));
}

const std::vector<Panel<data::Person>>& PersonPanels(int page) {
    static const std::vector<Panel<data::Person>> pages[5] = {Page1(), Page2(), {}, Page4(), {}};
    return pages[page >= 1 && page <= 5 ? page - 1 : 2];
}

const Panel<data::Person>& TaxFreeInvestmentsPanel() {
    static const Panel<data::Person> panel = [] {
        Panel<data::Person> p{"Frame4(11)", "Tax Free Investments (TFI)", 1, {}, {}};
        const std::pair<int, const char*> rows[7] = {{4219, "Contributions made to a TFI during the year"},
                                                     {4239, "Net return on Investment - Profit"},
                                                     {4240, "Net return on Investment - Loss"},
                                                     {4241, "Interest"},
                                                     {4242, "Dividends"},
                                                     {4243, "Capital Gain"},
                                                     {4244, "Capital Loss"}};
        for (size_t k = 0; k < 7; ++k)
            p.fields.push_back(F<data::Person>(
                qPrintable(QStringLiteral("numTFI(%1)").arg(k)), rows[k].second, Show::Amount,
                [k](const data::Person& q) { return QVariant(q.TFI[k]); }, rows[k].first));
        return p;
    }();
    return panel;
}

const Panel<data::TaxCertificate>& CertificatePanel() {
    using C = data::TaxCertificate;
    static const Panel<C> panel = [] {
        Panel<C> p{"Frame1(5)", "     INCOME RECEIVED", 3, {}, {}};
        p.fields.push_back(F("txtEmpSource", "Employer/Source :", Show::Text, &C::CertEmpSource));
        p.fields.push_back(F("txtCertNo", "Certificate  No. : ", Show::Text, &C::CertNo_1));
        for (size_t k = 0; k < size_t(C::IncomeLines); ++k) {
            p.fields.push_back(F<C>(qPrintable(QStringLiteral("numIncomeRecCode(%1)").arg(k + 1)),
                                    qPrintable(QStringLiteral("Income line %1").arg(k + 1)), Show::Whole,
                                    [k](const C& c) { return QVariant(int(c.CertIncomeRecCode[k])); }));
            p.fields.push_back(F<C>(qPrintable(QStringLiteral("numIncomeRec(%1)").arg(k + 1)), "", Show::Amount,
                                    [k](const C& c) { return QVariant(c.CertIncomeRec[k]); }));
        }
        for (size_t k = 0; k < size_t(C::DeductionLines); ++k) {
            p.fields.push_back(F<C>(qPrintable(QStringLiteral("numDedContrCode(%1)").arg(k + 1)),
                                    qPrintable(QStringLiteral("Deduction line %1").arg(k + 1)), Show::Whole,
                                    [k](const C& c) { return QVariant(int(c.CertDedContrCode[k])); }));
            p.fields.push_back(F<C>(qPrintable(QStringLiteral("numDedContr(%1)").arg(k + 1)), "", Show::Amount,
                                    [k](const C& c) { return QVariant(c.CertDedContr[k]); }));
        }
        p.fields.push_back(F<C>("numDedContrTotal", "Total deductions/ contributions", Show::Amount, [](const C& c) {
            double sum = 0;
            for (double d : c.CertDedContr) sum += d;
            return QVariant(sum);
        }));
        p.fields.push_back(
            F("numGrossNonTaxInc3696", "Gross non-taxable income", Show::Amount, &C::CertMCode3696, 3696));
        p.fields.push_back(
            F("numGrossRFIncome3697", "Gross retirement funding income", Show::Amount, &C::CertMCode3697, 3697));
        p.fields.push_back(
            F("numGrossNonRFInc3698", "Gross non-retirement funding income", Show::Amount, &C::CertMCode3698, 3698));
        p.fields.push_back(F("numGrossInc3699", "Gross employment income", Show::Amount, &C::CertMCode3699, 3699));
        p.fields.push_back(F("numSITE4101", "SITE", Show::Amount, &C::CertSITE4101, 4101));
        p.fields.push_back(F("numPAYE4102", "PAYE ", Show::Amount, &C::CertPAYE4102, 4102));
        p.fields.push_back(F("numPAYE4115", "PAYE on L/S", Show::Amount, &C::CertPAYE4115, 4115));
        p.fields.push_back(F("numTaxCredits4116", "TAX CREDITS", Show::Amount, &C::CertTaxCredits4116, 4116));
        p.choices.push_back({QStringLiteral("Type of Tax Certificate :"), L({"optTypeTaxCert(0)", "optTypeTaxCert(1)"}),
                             L({"Remuneration/Inc.", "Retire/Retrench L/Sums"}),
                             [](const C& c) { return c.IRP5Type == 0 || c.IRP5Type == 1 ? int(c.IRP5Type) : Leave; }});
        return p;
    }();
    return panel;
}

const Panel<VehicleView>& TravelPanel() {
    using V = VehicleView;
    auto vf = [](const char* control, const char* caption, Show show, auto member) {
        return F<V>(control, caption, show, std::function<QVariant(const V&)>([member](const V& v) -> QVariant {
                        if constexpr (std::is_same_v<std::decay_t<decltype(v.vehicle->*member)>, QString>)
                            return v.vehicle->*member;
                        else
                            return static_cast<double>(v.vehicle->*member);
                    }));
    };
    using D = data::Vehicle;
    static const Panel<V> panel{
        "Frame1(40)",
        "  TRAVEL CLAIM AGAINST ALLOWANCE - Rands",
        2,
        {vf("txtRegNumber", "Vehicle Registration No.", Show::Text, &D::RegNumberCar1),
         vf("numVehicleValue", "Cost Price or Cash Value", Show::Whole, &D::ta103),
         vf("txtMakeModel", "Car Make", Show::Text, &D::MakeModelCar1),
         vf("txtModel", "Car Model", Show::Text, &D::Model),
         vf("txtYearManfact", "Manufacturing Year", Show::Text, &D::YearManfact),
         vf("dtCarAlStartDate", "Starting Date", Show::Date, &D::TASD1),
         vf("dtCarAlEndDate", "Closing Date", Show::Date, &D::TAED1),
         vf("numOpenKm", "Opening km", Show::Whole, &D::ta106), vf("numCloseKm", "Closing km", Show::Whole, &D::ta105),
         F<V>("numTotalKm", "Total  Km", Show::Whole, [](const V& v) { return QVariant(v.result.CarTotalKm); }),
         F<V>("numBusKm", "Business km", Show::Whole, [](const V& v) { return QVariant(v.result.CarBusKm); }),
         vf("numFuelOil", "Fuel and Oil", Show::Whole, &D::ta108),
         vf("numRepairMaint", "Maintenance and Repairs", Show::Whole, &D::ta109),
         vf("numInsLicence", "Insurance and Licence", Show::Whole, &D::ta110),
         vf("numWearTear", "Wear and Tear", Show::Whole, &D::ta112),
         vf("numLeasePay", "Lease Payment", Show::Whole, &D::ta113),
         vf("numOtherExp", "Other", Show::Whole, &D::ta111)},
        {{QStringLiteral("Logbook kept?"), L({"optLogBookYes", "optLogBookNo"}), L({"Y", "N"}),
          [](const V& v) { return schema::VehicleHasLogbook(*v.vehicle) ? 0 : 1; }},
         {QStringLiteral("Records of expenses kept?"), L({"optRecKeptYes", "optRecKeptNo"}), L({"Y", "N"}),
          [](const V& v) {
              const int k = v.vehicle->ta102;
              return k == 1 ? 0 : k == 0 ? 1 : k == 2 ? Clear : Leave;
          }}}};
    return panel;
}

const Panel<schema::CompanyCarFigures>& CompanyCarPanel() {
    using C = schema::CompanyCarFigures;
    static const Panel<C> panel{
        "Frame1(41)",
        "  EMPLOYER PROVIDED VEHICLE - Rands",
        2,
        {F("txtCCRegNumber", "Vehicle registration number", Show::Text, &C::CCRegNumber),
         F("txtCCMake", "Car Make", Show::Text, &C::CCMake), F("txtCCModel", "Car Model", Show::Text, &C::CCModel),
         F("txtYearOfManfact", "Year manufactured", Show::Text, &C::YearOfManfact),
         F("numCCPrice", "Cost Price or Cash Value", Show::Whole, &C::CCPrice),
         F("dtCompCarStartDate", "Starting Date", Show::Date, &C::CCStartDate),
         F("dtCompCarEndDate", "Closing Date", Show::Date, &C::CCEndDate),
         F("numStartMileage", "Opening km", Show::Whole, &C::StartMileage),
         F("numEndMileage", "Closing km", Show::Whole, &C::EndMileage),
         F("numTotalDistance", "Total  Km", Show::Whole, &C::TotalDistance),
         F("numBusDistance", "Business km", Show::Whole, &C::BusDistance),
         // By the SARS table the fuel is the car calculation's, not what the employee entered.
         Headed(F<C>("numActualExpEmployee", "Fuel", Show::Whole,
                     [](const C& c) { return QVariant(c.SARSTable == 1 ? c.CCFuelExp : c.ActualExpEmployee); }),
                "  Full Cost Incurred by the Employee(Not Reimbursed by                Employer)"),
         F("numEmpPaidInsurance", "Insurance", Show::Whole, &C::EmpPaidInsurance),
         F("numEmpPaidLicence", "License Fees", Show::Whole, &C::EmpPaidLicence),
         F("numEmpPaidMaintenance", "Maintenance", Show::Whole, &C::EmpPaidMaintenance)},
        {{QStringLiteral("Maint. plan included?   "), L({"chkMaintIncluded"}), L({""}),
          [](const C& c) { return c.MaintIncluded == 1   ? 0
                                  : c.MaintIncluded == 0 ? Clear
                                                         : Leave; }},
         {QStringLiteral("Logbook kept to determine business mileage?"), L({"optCCBusMileYes", "optCCBusMileNo"}),
          L({"Y", "N"}), [](const C& c) { return c.BussMilage == 1   ? 0
                                                 : c.BussMilage == 0 ? 1
                                                                     : Leave; }}}};
    return panel;
}

const Panel<schema::CGTLine>& CGTPanel() {
    using G = schema::CGTLine;
    static const Panel<G> panel{
        "Frame1(7)",
        "     CAPITAL GAIN / LOSS",
        2,
        {F("numCGTProceeds", "Proceeds", Show::Amount, &G::LineProceeds),
         F("numCGTBaseCost", "Base Cost", Show::Amount, &G::LineBaseCost),
         F("numCGTExclusion", "Primary Residence and Other Exclusions (excl. annual exclusions)", Show::Amount,
           &G::LineExclusion),
         F("num4250CapGain", "Local  Profit", Show::Amount, &G::LineGain4250, 4250),
         F("num4251CapGain", "Local  Loss", Show::Amount, &G::LineLoss4251, 4251),
         F("num4252ForeignCapGain", "Foreign  Profit", Show::Amount, &G::LineGain4252, 4252),
         F("num4253ForeignCapGain", "Foreign  Loss", Show::Amount, &G::LineLoss4253, 4253),
         F<G>("numPerShare", "Percentage share of Primary Residence", Show::Amount,
              [](const G& g) { return QVariant(g.LineAssetKind == QLatin1String("PR") ? g.LinePerShare : 0.0); })},
        {{QStringLiteral("Excluded from COP Split?"), L({"optExclCOPSplit(0)", "optExclCOPSplit(1)"}), L({"No", "Yes"}),
          [](const G& g) { return YesNoText(g.LineExclCOP, 1, 0); }}}};
    return panel;
}

const Panel<data::BusinessStatement>& BusinessPanel() {
    using B = data::BusinessStatement;
    static const Panel<B> panel = [] {
        Panel<B> p{"Frame1(30)",
                   "     LOCAL BUSINESS, TRADE AND PROFESSIONAL INCOME (including rental) - Rands only",
                   4,
                   {},
                   {}};
        p.fields = {F("txtDescription", "Description", Show::Text, &B::Address),
                    F("txtUniqIdent", "Unique identifier", Show::Whole, &B::UniqIdent),
                    F("numTurnSales", "Turnover / Sales", Show::Amount, &B::RentIncome),
                    F("numCostSale", "Cost of sales", Show::Amount, &B::CostSale),
                    F("numGrossProfit", "Gross profit / loss", Show::Amount, &B::GrossProfit),
                    F("numIncOtherTurnOver", "Income other than turnover", Show::Amount, &B::IncOtherTurnOver),
                    F("txtIncomeDescript", "", Show::Text, &B::IncomeDescript)};
        const std::pair<const char*, double B::*> spending[24] = {
            {"Accounting fees", &B::AccConCom},
            {"Administration costs", &B::AdminCosts},
            {"Bad debts", &B::BadDebts},
            {"Bank charges", &B::BankCharges},
            {"Capital allowances", &B::CapAllDep},
            {"Commission paid", &B::CommPaid},
            {"Consulting fees paid", &B::ConsultsPaid},
            {"Depreciation", &B::LBTDepreciation},
            {"Electricity / Rates and Taxes", &B::Rates},
            {"Entertainment", &B::Entertainment},
            {"Insurance (business related)", &B::Insurance},
            {"Interest / Finance charges", &B::IntOnBond},
            {"Lease payments", &B::LeasePay},
            {"Legal costs ", &B::LegalCost},
            {"Provision for doubtful debts", &B::ProvOfBadDebts},
            {"Rental paid", &B::Rental},
            {"Repairs /Maintenance", &B::Maintenance},
            {"Royalties and licence fees", &B::RoyaltiesLicenceFees},
            {"Salaries and wages", &B::SalWages},
            {"Telephone ", &B::TelCosts},
            {"Travel costs - Local", &B::TravelCosts},
            {"Travel costs - Foreign", &B::TravCostsForeign},
            {"Other", &B::OtherExpenditure},
            {"Levies", &B::Levies}};
        for (int k = 0; k < 24; ++k) {
            p.fields.push_back(F(qPrintable(QStringLiteral("numLBTExpenditure(%1)").arg(k)), spending[k].first,
                                 Show::Amount, spending[k].second));
            if (k == 22) p.fields.push_back(F("txtExpenDescript", "", Show::Text, &B::ExpenDescript));
        }
        for (auto f :
             {F("numAccountingProfLoss", "Accounting profit / loss", Show::Amount, &B::TotRentExp),
              F("numDepreciation", "Depreciation", Show::Amount, &B::StmtDepreciation),
              F("numDisForExpense", "Disallowable foreign expenses", Show::Amount, &B::DisForExpense),
              F("numLBTDonations", "Donations", Show::Amount, &B::LBTDonations),
              F("numDoubtDebts", "Doubtful debts", Show::Amount, &B::DoubtDebts),
              F("numFinCharge", "Finance charges", Show::Amount, &B::FinCharge),
              F("numLegalCosts", "Legal costs", Show::Amount, &B::LegalCosts),
              F("numPersPrivate", "Private / personal expenses", Show::Amount, &B::PersPrivate),
              F("numProvisions", "Provisions", Show::Amount, &B::Provisions),
              F("numRecoupment", "Recoupment", Show::Amount, &B::Recoupment),
              F("numUnProdInt", "Unproductive interest", Show::Amount, &B::UnProdInt),
              F("numOtherAjustAB", "Other", Show::Amount, &B::OtherAjustAB),
              F("txtAdjustmentsDescript", "", Show::Text, &B::AdjustmentsDescript),
              F("numDepreciationAllow", "Depreciation s11(e)", Show::Amount, &B::DepreciationAllow),
              F("numDepreciationAllow12C", "Depreciation, manufacturers, etc.: s12C", Show::Amount,
                &B::DepreciationAllow12C),
              F("numDepreciate11o", "Elected dep. asset allow. s11(o)", Show::Amount, &B::Depreciate11o),
              F("numDoubtDebt", "Doubtful debt section 11(j)", Show::Amount, &B::DoubtDebt),
              F("numFutureExpend", "Future expenditure s24C", Show::Amount, &B::FutureExpend),
              F("numLearnAllow", "Learnership allowance s12H", Show::Amount, &B::LearnAllow),
              F("numRnD11d", "Research and Development s11D", Show::Amount, &B::RnD11d),
              F("numUDZ", "UDZ (s13quat)-Improve. allow. this year", Show::Amount, &B::UDZ),
              F("numUDZAcgNewBuid", "UDZ (s13quat)-Erec./Acquist.new building", Show::Amount, &B::UDZAcgNewBuid),
              F("numODediro13quat", "Other ded. i.r.o. buildings excluding s13quat", Show::Amount, &B::ODediro13quat),
              F("numDediroVentCap", "Ded. i.r.o.Vent. Cap. Comp. Shares:s12J", Show::Amount, &B::DediroVentCap),
              F("numOtherAdjAllow", "Other", Show::Amount, &B::OtherAdjAllow),
              F("txtAdjustAllowedDescript", "", Show::Text, &B::AdjustAllowedDescript),
              F("numTaxableProfLoss", "  Taxable profit / loss", Show::Amount, &B::TaxableProfLoss),
              F("numSourceCodeLBTP", "Source Code", Show::Whole, &B::SourceCodeLBTP),
              F("numIRP5TradingInc", "IRP5/IT3(a) income that is Trading income ", Show::Amount, &B::IRP5TradingInc),
              F("numPartShare", "If yes profit/loss percentage", Show::Amount, &B::PartShare),
              F("numPenCon4049", "If yes state amount contributed: Code 4049", Show::Amount, &B::PenCon4049)})
            p.fields.push_back(f);
        p.choices = {
            {QStringLiteral("Ring-fence Loss?"), L({"optRingFenceYes", "optRingFenceNo"}), L({"&Yes", "&No"}),
             [](const B& b) { return YesNoText(b.COPSplit, 0, 1); }},
            YesNoPair<B>("Are you in a partnership?", "optPartnershipYes", "optPartnershipNo", &B::PartnershipYesNo),
            {QStringLiteral("OR should variable ratios be applied for inc. && or exp."), L({"chkVariableRatio"}),
             L({"Variable ratios"}),
             [](const B& b) { return b.VariableRatio == 1   ? 0
                                     : b.VariableRatio == 0 ? Clear
                                                            : Leave; }},
            YesNoPair<B>("Did you make pension contributions?", "optPenContributionsYes", "optPenContributionsNo",
                         &B::PenContributionsYesNo)};
        return p;
    }();
    return panel;
}

const Panel<data::BusinessStatement>& BusinessAdditionalPanel() {
    using B = data::BusinessStatement;
    static const Panel<B> panel = [] {
        Panel<B> p{"Frame1(32)",
                   "  Additional Information    UDZ (s 13quat)",
                   1,
                   {F("numUDZTotCostImpBuild", "Tot. cost incurred i.r.o. improv. building", Show::Amount,
                      &B::UDZTotCostImpBuild)},
                   {}};
        const std::pair<const char*, QString B::*> questions[6] = {
            {"ExpDiscSciTech|Incur exp. discovery of scient. && techno. info.?", &B::ExpDiscSciTechYesNo},
            {"DevDesCompProg|Developing any design or computer program?", &B::DevDesCompProgYesNo},
            {"CapExp|Capital expenditure on buildings, machinery etc.?", &B::CapExpYesNo},
            {"RecGovGrantRD|Did you rec. gov. grant for sci. or tech R&&D?", &B::RecGovGrantRDYesNo},
            {"SubQuestSciTech|Did you sub. quest. to Dep. Sci. && Tech?", &B::SubQuestSciTechYesNo},
            {"ClaimDeds12n|Did you claim ded. as deemed owner i.t.o. s12N?", &B::ClaimDeds12nYesNo}};
        for (const auto& [text, member] : questions) {
            const QStringList parts = QString::fromLatin1(text).split('|');
            const QString base = QStringLiteral("opt") + parts[0] + QStringLiteral("YesNo");
            p.choices.push_back({parts[1], {base + "(0)", base + "(1)"}, L({"Y", "N"}), [m = member](const B& b) {
                                     return YesNoText(b.*m, 0, 1);
                                 }});
        }
        return p;
    }();
    return panel;
}

const Panel<schema::DividendEntry>& DividendPanel() {
    using D = schema::DividendEntry;
    static const Panel<D> panel{"Frame1(26)",
                                "   LOCAL (SA) DIVIDENDS RECEIVED (TAX-FREE)",
                                1,
                                {F("txtLDTFSourceComp", "Source/company", Show::Text, &D::SourceCompany),
                                 F("txtLDTFCertRef", "Certificate ref.", Show::Text, &D::CertificateRef),
                                 F("numLDTFGross", "Gross", Show::Amount, &D::Gross),
                                 F("numLDTFTax", "Tax", Show::Amount, &D::Tax),
                                 F("numLDTFNett", "Nett", Show::Amount, &D::Nett)},
                                {}};
    return panel;
}

bool PagePrevious(int16_t& index, int16_t& shown, int16_t count) {
    index = shown;
    if (index < 1) return false;
    index = static_cast<int16_t>(index - 1);
    if (index == 0) index = count;
    const bool entry = index >= 1 && index <= count;
    if (!entry) index = 0;
    shown = index;
    return entry;
}

bool PageNext(int16_t& index, int16_t& shown, int16_t count) {
    index = shown;
    if (index > count) return false;
    index = static_cast<int16_t>(index + 1);
    if (index > count) index = 1;
    const bool entry = index >= 1 && index <= count;
    if (!entry) index = 0;
    shown = index;
    return entry;
}

double Statement::TotalAssets() const {
    double sum = 0;
    for (double a : assets) sum += a;
    return sum;
}

double Statement::TotalLiabilities() const {
    double sum = 0;
    for (double l : liabilities) sum += l;
    return sum;
}

bool Statement::HasAmounts() const { return TotalAssets() > 0 || TotalLiabilities() > 0; }

Statement LocalStatement(const data::Person& p) {
    // The local amounts are numbered as the fields are.
    return {p.ASS, p.LIAB};
}

Statement ForeignStatement(const data::Person& p) {
    // The foreign amounts run in row order; rows 4 and 6 are fields 15 and 16.
    static const int fieldOfRow[17] = {0, 1, 2, 15, 3, 16, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    Statement s;
    for (int row = 0; row < 17; ++row) s.assets[size_t(fieldOfRow[row])] = p.ASSFOR[size_t(row)];
    s.liabilities = p.LIABFOR;
    return s;
}

std::array<QString, 5> StatementCaptions(bool foreign, double net) {
    const QString where = foreign ? QStringLiteral("foreign") : QStringLiteral("local");
    const QString WHERE = where.toUpper();
    return {QStringLiteral("  %1 ASSETS").arg(WHERE), QStringLiteral("  Total assets %1").arg(where),
            QStringLiteral("  %1 LIABILITIES").arg(WHERE), QStringLiteral("  Total liabilities %1").arg(where),
            (net >= 0 ? QStringLiteral("NET ASSETS ") : QStringLiteral("NET LIABILITIES ")) + WHERE};
}

QString EntryCaption(const QString& prefix, int shown, int count) {
    return prefix + QString::number(shown) + QStringLiteral(" of ") + QString::number(count);
}

} // namespace app::it12
