/*
 * Ties the columns of the printed tax return to the data they come from. Each column list pairs a
 * name and a kind with a getter that reads one source object, such as the return's inputs, a
 * certificate, a vehicle or a statement. A getter that gives nullopt leaves its column unwritten,
 * which is not the same as writing an empty text. The lists are built once, on first use, and
 * shared by reference. PrintTablesReturn joins them, in a fixed order, into three heading tables
 * and six schedules, so a column added to a list appears in every table that uses it.
 */
#include "data/schema/print_tables_return.h"

#include "platform/vb/vb.h"

namespace schema {

namespace {

using K = ReturnKind;

// Lines of one table: `of` for a value that is always written, `when` for one that a rule
// may leave unwritten.
template <class S> struct Make {
    // The wrapper turns the getter's QVariant into a filled optional. Even an invalid QVariant
    // therefore counts as written, which NumDays of the company car relies on to come out blank.
    static ReturnColumn<S> of(const QString& name, K kind, std::function<QVariant(const S&)> get) {
        return {name, kind, [get = std::move(get)](const S& s) -> Written { return get(s); }};
    }
    // The getter is kept as it is, so it alone decides between a value and nullopt.
    static ReturnColumn<S> when(const QString& name, K kind, std::function<Written(const S&)> get) {
        return {name, kind, std::move(get)};
    }
};

QString L(const char* name) { return QString::fromLatin1(name); }

// One box of a group whose rule chose `chosen` (nullopt: the rule fits no case and the
// whole group stays unwritten). The company car's boxes put " " in the box not chosen.
Written Box(std::optional<int> chosen, int box, const char* off = "") {
    // With chosen 1, box 0 gets the off text and box 1 gets X. With no choice both boxes give
    // nullopt, so a group is either written whole or not at all.
    if (!chosen) return std::nullopt;
    return QVariant(QString::fromLatin1(*chosen == box ? "X" : off));
}

// These are box numbers, not truth values: Yes is 0. Compare a rule's result with Yes or No and
// never test the number as a bool. An optional that holds Yes is still a filled one.
constexpr int Yes = 0;
constexpr int No = 1;

// Answers of the screens: 1 yes, 2 no, 0 not answered.
std::optional<int> YesNoAnswer(int16_t answer) {
    // A value other than 1 or 2 is treated like an unanswered question, and neither box of the
    // pair is written.
    if (answer == 1) return Yes;
    if (answer == 2) return No;
    return std::nullopt;
}

// Answers kept as text ("Yes"/"No", exactly) on a business statement.
std::optional<int> TextAnswer(const QString& answer) {
    if (answer == QLatin1String("No")) return No;
    if (answer == QLatin1String("Yes")) return Yes;
    return std::nullopt;
}

// Flags of check boxes and the vehicles' records-kept answer: 1 yes, 0 no.
std::optional<int> Flag(int16_t flag) {
    // Zero is a real No here, while YesNoAnswer takes it as not answered. Swapping the two rules
    // would mark No on questions nobody answered, or drop the No of an unticked check box.
    if (flag == 1) return Yes;
    if (flag == 0) return No;
    return std::nullopt;
}

// A positive amount marks Yes, zero marks No, a negative one neither.
std::optional<int> Sign(double amount) {
    if (amount > 0) return Yes;
    if (amount == 0) return No;
    return std::nullopt;
}

std::optional<int> Marital(const QString& m) {
    // The results are positions in the marital array of ReturnIdentityColumns, so "Not married"
    // puts the X in MarriedYesNo and "Married in c.o.p." puts it in MarriedInCOP. The texts must
    // match exactly; another text leaves all three boxes unwritten.
    if (m == QLatin1String("Not married")) return 0;
    if (m == QLatin1String("Married in c.o.p.")) return 1;
    if (m == QLatin1String("Married out of c.o.p.")) return 2;
    return std::nullopt;
}

std::optional<int> AccountType(const QString& t) {
    // Box 0 is TypeAccCheque and box 1 is TypeAccSavTrans, which savings and transmission accounts
    // share. With "Savings" the first box is written empty and the second gets X; an account type
    // not listed here writes neither.
    if (t == QLatin1String("Current")) return 0;
    if (t == QLatin1String("Savings") || t == QLatin1String("Transmission")) return 1;
    return std::nullopt;
}

// PractCompleteYESNO: 0 a practitioner completed the return, 1 none did.
std::optional<int> Practitioner(int16_t v) {
    // The meaning of 0 and 1 is the reverse of Flag, so this field needs a rule of its own.
    if (v == 0) return Yes;
    if (v == 1) return No;
    return std::nullopt;
}

// Only the outer spaces of each part go and nothing is put between them: " 012 " and "345 6789"
// give "012345 6789". If both parts are empty the result is empty.
QString Phone(const QString& dial, const QString& number) { return dial.trimmed() + number.trimmed(); }

// The getters that read the taxpayer go through here, so in.person has to be set before any of
// them runs.
const data::Person& P(const ReturnInputs& in) { return *in.person; }

bool HasLogbook(const VehicleEntry& v) { return VehicleHasLogbook(*v.vehicle); }

// Adds the two boxes of one question, both driven by the same rule, so they can't both be marked.
// Each getter keeps its own copy of the rule because it lives on in the list after this call. The
// rule runs once for each box and must give the same answer both times.
template <class S>
void AddYesNo(ReturnColumns<S>& t, const QString& yes, const QString& no,
              std::function<std::optional<int>(const S&)> rule, bool yesFirst = true) {
    auto yesCol = Make<S>::when(yes, K::Mark, [rule](const S& s) { return Box(rule(s), Yes); });
    auto noCol = Make<S>::when(no, K::Mark, [rule](const S& s) { return Box(rule(s), No); });
    // yesFirst changes only the order of the columns in the table, not which box gets the X. The
    // director and RnD questions put their No column first.
    if (yesFirst) {
        t.push_back(yesCol);
        t.push_back(noCol);
    } else {
        t.push_back(noCol);
        t.push_back(yesCol);
    }
}

} // namespace

QString ReturnDate(double serial) {
    // A serial at or below vb::EmptyDate counts as no date and gives an empty text. The serial of
    // 28 February 2026 gives 20260228.
    return serial > vb::EmptyDate ? vb::FormatDate(serial, QStringLiteral("yyyymmdd")) : QString();
}

const ReturnColumns<ReturnInputs>& ReturnIdentityColumns() {
    // The lambda runs on the first call only, and later calls return the same list. The language
    // makes this initialisation safe between threads. The other column lists here are built the
    // same way, so a getter may keep nothing that belongs to one return; all its data comes in
    // through its argument.
    static const ReturnColumns<ReturnInputs> t = [] {
        using M = Make<ReturnInputs>;
        ReturnColumns<ReturnInputs> c;
        // The reference prints whenever it holds a number, also one typed in a single box.
        c.push_back(M::of(L("TaxRefNo"), K::Text, [](const ReturnInputs& in) {
            // Trimming serves the emptiness test only: a reference made of spaces prints as empty,
            // while one with content goes out exactly as stored.
            const QString& ref = P(in).pers3;
            return ref.trimmed().isEmpty() ? QString() : ref;
        }));
        // The fallback names one fixed year, so inputs for any other period must bring their own
        // periodHeading.
        c.push_back(M::of(L("PeriodHeading"), K::Text, [](const ReturnInputs& in) {
            return in.periodHeading.isEmpty() ? L("Year of assessment 1 March 2025 to 28 February 2026")
                                              : in.periodHeading;
        }));
        c.push_back(M::of(L("IDNumSelf"), K::Text, [](const ReturnInputs& in) { return P(in).IDNumSelf; }));
        c.push_back(M::of(L("PassportNoSelf"), K::Text, [](const ReturnInputs& in) { return P(in).PassportNoSelf; }));
        // The getter hands over the stored date without formatting it. The column itself is text,
        // because ColumnOf gives a numeric type to Number and Whole only.
        c.push_back(M::of(L("DateOfBirth"), K::Date, [](const ReturnInputs& in) { return P(in).DateOfBirth; }));
        c.push_back(M::of(L("Surname"), K::Text, [](const ReturnInputs& in) { return P(in).Surname; }));
        c.push_back(M::of(L("PersInitials"), K::Text, [](const ReturnInputs& in) { return P(in).pers2; }));
        c.push_back(M::of(L("First2Names"), K::Text, [](const ReturnInputs& in) { return P(in).First2Names; }));
        const char* marital[] = {"MarriedYesNo", "MarriedInCOP", "MarriedOutCOP"};
        // The box number is copied into each getter, since the loop variable is gone by the time
        // the getter runs.
        for (int box = 0; box < 3; ++box)
            c.push_back(M::when(L(marital[box]), K::Mark,
                                [box](const ReturnInputs& in) { return Box(Marital(P(in).MarriageDet), box); }));
        c.push_back(M::of(L("TelHome"), K::Telephone,
                          [](const ReturnInputs& in) { return Phone(P(in).TelHomeDialCode, P(in).TelHome); }));
        c.push_back(M::of(L("TelWork"), K::Telephone,
                          [](const ReturnInputs& in) { return Phone(P(in).TelBussDialCode, P(in).TelWork); }));
        c.push_back(M::of(L("FaxNo"), K::Telephone,
                          [](const ReturnInputs& in) { return Phone(P(in).FaxNoDialCode, P(in).FaxNo); }));
        c.push_back(M::of(L("CelPhone"), K::Text, [](const ReturnInputs& in) { return P(in).CelPhone; }));
        c.push_back(M::of(L("Email75"), K::Text, [](const ReturnInputs& in) { return P(in).Email75; }));
        using Field = QString data::Person::*;
        const std::pair<const char*, Field> lines[] = {
            {"ResAdd1", &data::Person::ResAdd1},
            {"ResAdd2", &data::Person::ResAdd2},
            {"ResAdd3", &data::Person::ResAdd3},
            {"ResAdd3Half", &data::Person::ResAdd3Half},
            {"ResAdd4", &data::Person::ResAdd4},
            {"PostAdd1", &data::Person::PostAdd1},
            {"PostAdd2", &data::Person::PostAdd2},
            {"PostAdd3", &data::Person::PostAdd3},
            {"PostAdd3Half", &data::Person::PostAdd3Half},
            {"PostAdd4", &data::Person::PostAdd4},
            {"WorkAdd1", &data::Person::WorkAdd1},
            {"WorkAdd2", &data::Person::WorkAdd2},
            {"WorkAdd3", &data::Person::WorkAdd3},
            {"WorkAdd3Half", &data::Person::WorkAdd3Half},
            {"WorkAdd4", &data::Person::WorkAdd4},
            {"BranchNumber", &data::Person::BranchNumber},
            {"AccHolderName", &data::Person::AccHolderName},
            {"AccNumber", &data::Person::AccNumber},
        };
        // The getter keeps a copy of the member pointer, not a reference to the local array. A
        // further field that is copied unchanged needs only a row in that array, and the row's
        // place decides the column's place in IT12.
        for (const auto& [name, field] : lines)
            c.push_back(M::of(L(name), K::Text, [field](const ReturnInputs& in) { return P(in).*field; }));
        c.push_back(M::when(L("TypeAccCheque"), K::Mark,
                            [](const ReturnInputs& in) { return Box(AccountType(P(in).TypeAcc), 0); }));
        c.push_back(M::when(L("TypeAccSavTrans"), K::Mark,
                            [](const ReturnInputs& in) { return Box(AccountType(P(in).TypeAcc), 1); }));
        c.push_back(M::of(L("BankName"), K::Text, [](const ReturnInputs& in) { return P(in).BankName; }));
        const std::pair<const char*, Field> contact[] = {
            {"ContactEMail", &data::Person::ContactEMail},       {"ContactSMS", &data::Person::ContactSMS},
            {"ContactPost", &data::Person::ContactPost},         {"ContactFax", &data::Person::ContactFax},
            {"ContactTaxPract", &data::Person::ContactTaxPract},
        };
        for (const auto& [name, field] : contact)
            c.push_back(M::of(L(name), K::Text, [field](const ReturnInputs& in) { return P(in).*field; }));
        AddYesNo<ReturnInputs>(c, L("PractCompleteYES"), L("PractCompleteNO"),
                               [](const ReturnInputs& in) { return Practitioner(P(in).PractCompleteYESNO); });
        // The practitioner's number and telephone only when a practitioner completed it.
        c.push_back(M::when(L("PractNo"), K::Text, [](const ReturnInputs& in) -> Written {
            // There are three outcomes: a value other than 0 or 1 leaves the number unwritten, no
            // practitioner writes an empty text, and a practitioner writes PractNo. A number still
            // stored from before therefore doesn't print once the answer is no.
            const auto who = Practitioner(P(in).PractCompleteYESNO);
            if (!who) return std::nullopt;
            return *who == Yes ? P(in).PractNo : QString();
        }));
        c.push_back(M::when(L("txtPracTelNo"), K::Telephone, [](const ReturnInputs& in) -> Written {
            // The same rule as for PractNo, so the number and the telephone are present or absent
            // together.
            const auto who = Practitioner(P(in).PractCompleteYESNO);
            if (!who) return std::nullopt;
            return *who == Yes ? Phone(P(in).PracTelNoDialCode, P(in).txtPracTelNo) : QString();
        }));
        return c;
    }();
    return t;
}

const ReturnColumns<data::TaxCertificate>& CertificateColumns() {
    // PrintTablesReturn uses this list twice, in IT12 and in the tax paid schedule, both times
    // without a suffix. The two tables therefore hold the same certificate column names, and a
    // change here reaches both.
    static const ReturnColumns<data::TaxCertificate> t = [] {
        using C = data::TaxCertificate;
        using M = Make<C>;
        ReturnColumns<C> c;
        // Only types 0 and 1 have a text; another value leaves the column unwritten.
        c.push_back(M::when(L("IRP5Type"), K::Text, [](const C& x) -> Written {
            if (x.IRP5Type == 0) return QStringLiteral("Remuneration./Inc.");
            if (x.IRP5Type == 1) return QStringLiteral("Retire/Retrench L/Sums");
            return std::nullopt;
        }));
        c.push_back(M::of(L("EmpSource"), K::Text, [](const C& x) { return x.CertEmpSource; }));
        c.push_back(M::of(L("CertNo"), K::Text, [](const C& x) { return x.CertNo_1; }));
        for (size_t k = 0; k < C::IncomeLines; ++k)
            c.push_back(M::of(QStringLiteral("IncomeRec%1").arg(k + 1), K::Number,
                              [k](const C& x) { return x.CertIncomeRec[k]; }));
        for (size_t k = 0; k < C::IncomeLines; ++k)
            c.push_back(M::of(QStringLiteral("IncomeRecCode%1").arg(k + 1), K::Whole,
                              [k](const C& x) { return int(x.CertIncomeRecCode[k]); }));
        for (size_t k = 0; k < C::DeductionLines; ++k)
            c.push_back(M::of(QStringLiteral("DedContr%1").arg(k + 1), K::Number,
                              [k](const C& x) { return x.CertDedContr[k]; }));
        for (size_t k = 0; k < C::DeductionLines; ++k)
            c.push_back(M::of(QStringLiteral("DedContrCode%1").arg(k + 1), K::Whole,
                              [k](const C& x) { return int(x.CertDedContrCode[k]); }));
        c.push_back(M::of(L("MCode3696"), K::Number, [](const C& x) { return x.CertMCode3696; }));
        c.push_back(M::of(L("MCode3697"), K::Number, [](const C& x) { return x.CertMCode3697; }));
        c.push_back(M::of(L("MCode3698"), K::Number, [](const C& x) { return x.CertMCode3698; }));
        // Gross employment income (3699): the certificate totals' sum of its income lines,
        // as Income Details shows it; the typed 3697 and 3698 may be left empty.
        c.push_back(M::of(L("MCode3699"), K::Number, [](const C& x) { return x.CertMCode3699; }));
        c.push_back(M::of(L("SITE4101"), K::Number, [](const C& x) { return x.CertSITE4101; }));
        c.push_back(M::of(L("PAYE4102"), K::Number, [](const C& x) { return x.CertPAYE4102; }));
        c.push_back(M::of(L("PAYE4115"), K::Number, [](const C& x) { return x.CertPAYE4115; }));
        c.push_back(M::of(L("TaxCredits4116"), K::Number, [](const C& x) { return x.CertTaxCredits4116; }));
        return c;
    }();
    return t;
}

const ReturnColumns<ReturnInputs>& ReturnDeductionColumns() {
    static const ReturnColumns<ReturnInputs> t = [] {
        using M = Make<ReturnInputs>;
        using I = ReturnInputs;
        ReturnColumns<I> c;
        c.push_back(M::of(L("InterestInc4201"), K::Number, [](const I& in) { return P(in).InterestInc4201; }));
        c.push_back(M::of(L("MainIncSourceCode"), K::Whole, [](const I& in) { return int(P(in).MainIncSourceCode); }));
        c.push_back(
            M::of(L("PrincipalMembers"), K::Number, [](const I& in) { return double(PrincipalMembersOf(P(in))); }));
        // "Did you incur any medical expenditure ...": any contribution, member month or
        // medical expense of the year answers yes.
        AddYesNo<I>(c, L("YesDepChanged"), L("NoDepChanged"), [](const I& in) -> std::optional<int> {
            // The three results carry over to the boxes: true marks Yes, false marks No, and
            // nullopt leaves both unwritten.
            const std::optional<bool> incurred = IncurredMedicalExpenditure(P(in), in.NoDepBenTotal);
            if (!incurred) return std::nullopt;
            return *incurred ? Yes : No;
        });
        // "Dependants per month" beside the principal member: the month's persons on the
        // scheme less the taxpayer himself, who is the principal member.
        for (size_t k = 0; k < 12; ++k)
            c.push_back(M::of(QStringLiteral("NoDepBen%1").arg(k + 1), K::Whole,
                              [k](const I& in) { return in.monthsCounted[k] ? DependantsOf(P(in), k) : 0; }));
        // The certificates' 4005 already holds the employer's share (the 3810 benefit is
        // deemed paid by the employee): the return's own 4005 is only what the scheme
        // received beyond the certificates, so no contribution is counted twice.
        c.push_back(
            M::of(L("Employee4005"), K::Number, [](const I& in) { return ContributionsBeyondCertificates(P(in)); }));
        c.push_back(M::of(L("OMedExp4020"), K::Number, [](const I& in) { return P(in).con; }));
        c.push_back(
            M::of(L("Employer4474"), K::Number, [](const I& in) { return P(in).IRP5TOTEmployerContributions; }));
        c.push_back(M::of(L("4022PhysDisExp"), K::Number, [](const I& in) { return P(in).Code4022PhysDisExp; }));
        c.push_back(M::of(L("4023HandiExp"), K::Number, [](const I& in) { return P(in).Code4023HandiExp; }));
        // No separate answer is read; it follows from the amount in the column before. An amount
        // of 1500 marks Yes, 0 marks No, and a negative amount leaves both boxes unwritten.
        AddYesNo<I>(c, L("4023HandiExpYes"), L("4023HandiExpNo"),
                    [](const I& in) { return Sign(P(in).Code4023HandiExp); });
        c.push_back(M::of(L("NotSub4034"), K::Number, [](const I& in) { return P(in).NotSub4034; }));
        // The column names are the return's boxes, not their codes: CPFC4001 takes the
        // business statements' 4049 contributions too, APFC4002 is the provident fund
        // (4003) and ARAC4007 the total of the current contributions and those carried in.
        c.push_back(
            M::of(L("CPFC4001"), K::Number, [](const I& in) { return P(in).CountedPension4001() + P(in).LBTCalcedTotalPenCon4049; }));
        c.push_back(M::of(L("APFC4002"), K::Number, [](const I& in) { return P(in).CountedProvident4003(); }));
        c.push_back(M::of(L("CRAC4006"), K::Number, [](const I& in) { return P(in).CountedAnnuity4006(); }));
        c.push_back(M::of(L("ARAC4007"), K::Number, [](const I& in) {
            return P(in).CountedFundContributions() + P(in).ExcessRAPremsPrevYear;
        }));
        c.push_back(M::of(L("NonStatForce4026"), K::Number, [](const I& in) { return P(in).ded2; }));
        c.push_back(M::of(L("SubAllowance4017"), K::Number, [](const I& in) { return P(in).SubAllowance4017; }));
        c.push_back(M::of(L("Donations4011"), K::Number, [](const I& in) { return P(in).ded3; }));
        c.push_back(M::of(L("Depreciation4027"), K::Number, [](const I& in) { return P(in).Depreciation4027; }));
        c.push_back(M::of(L("HomeOffice4028"), K::Number, [](const I& in) { return P(in).HomeOffice4028; }));
        c.push_back(M::of(L("OthDed4016"), K::Number, [](const I& in) { return P(in).ODAMT2A; }));
        c.push_back(M::of(L("PAYE4041"), K::Number, [](const I& in) { return P(in).OthDedRF4041; }));
        return c;
    }();
    return t;
}

const ReturnColumns<VehicleEntry>& VehicleColumns() {
    // The names in this list carry no vehicle number. PrintTablesReturn adds the list to IT12 with
    // the suffixes 1 and 2 and once more to the travel claim schedule, so a new column appears
    // three times.
    static const ReturnColumns<VehicleEntry> t = [] {
        using V = VehicleEntry;
        using M = Make<V>;
        ReturnColumns<V> c;
        // Anything but 1 or 0 in ta102 gives no answer, and the cost columns below then stay
        // unwritten.
        auto kept = [](const V& v) { return Flag(v.vehicle->ta102); };
        // The entry is there (a blank vehicle leaves it empty): the template prints the
        // boxes of a vehicle that exists only.
        c.push_back(M::of(L("TravelVehicle"), K::Mark, [](const V&) { return QStringLiteral("X"); }));
        // The logbook question: the business kilometres of the claim come from the logbook,
        // and a claim without them is nil; the records of actual costs are another matter.
        c.push_back(
            M::of(L("LogBookYes"), K::Mark, [](const V& v) { return QString::fromLatin1(HasLogbook(v) ? "X" : ""); }));
        // Exactly one of the two logbook boxes gets X and the other an empty text. HasLogbook has
        // no unknown case, so these columns use of and not AddYesNo.
        c.push_back(
            M::of(L("LogBookNo"), K::Mark, [](const V& v) { return QString::fromLatin1(HasLogbook(v) ? "" : "X"); }));
        c.push_back(M::of(L("RegNumberCar"), K::Text, [](const V& v) { return v.vehicle->RegNumberCar1; }));
        c.push_back(M::of(L("VehicleValue"), K::Number, [](const V& v) { return v.vehicle->ta103; }));
        // Make, model and year keep their bare names in the travel claim schedule.
        c.push_back(M::of(L("MakeModelCar"), K::Text, [](const V& v) { return v.vehicle->MakeModelCar1; }));
        c.push_back(M::of(L("Model"), K::Text, [](const V& v) { return v.vehicle->Model; }));
        c.push_back(M::of(L("YearManfact"), K::Text, [](const V& v) { return v.vehicle->YearManfact; }));
        // The three columns are found by position, as the last ones added so far. This loop has to
        // stay directly after them: a column pushed in between would take the mark and
        // MakeModelCar would lose it.
        for (size_t k = c.size() - 3; k < c.size(); ++k) c[k].bareInSchedule = true;
        c.push_back(M::of(L("CarAlStartDate"), K::Date, [](const V& v) { return v.vehicle->TASD1; }));
        c.push_back(M::of(L("CarAlEndDate"), K::Date, [](const V& v) { return v.vehicle->TAED1; }));
        c.push_back(M::of(L("OpenKm"), K::Number, [](const V& v) { return v.vehicle->ta106; }));
        c.push_back(M::of(L("CloseKm"), K::Number, [](const V& v) { return v.vehicle->ta105; }));
        // A vehicle without a result counts as 0 total and 0 business kilometres, so the private
        // ones are 0 too. With 20000 in total and 12000 on business, PrivKm is 8000.
        auto total = [](const V& v) { return v.result ? v.result->CarTotalKm : 0.0; };
        auto business = [](const V& v) { return v.result ? v.result->CarBusKm : 0.0; };
        c.push_back(M::of(L("TotalKm"), K::Number, total));
        // Private kilometres: the period's total less the business kilometres claimed.
        c.push_back(M::of(L("PrivKm"), K::Number, [total, business](const V& v) { return total(v) - business(v); }));
        c.push_back(M::of(L("BusKm"), K::Number, business));
        // Actual costs only print for a vehicle with records kept; without them, 0.
        using Cost = double data::Vehicle::*;
        // The rows follow the order of the columns, not of the members, which is why ta111 comes
        // last.
        const std::pair<const char*, Cost> costs[] = {
            {"FuelOil", &data::Vehicle::ta108},     {"CarRepairMaint", &data::Vehicle::ta109},
            {"InsLicence", &data::Vehicle::ta110},  {"WearTear", &data::Vehicle::ta112},
            {"CarLeasePay", &data::Vehicle::ta113}, {"OtherExp", &data::Vehicle::ta111},
        };
        for (const auto& [name, cost] : costs)
            c.push_back(M::when(L(name), K::Number, [cost, kept](const V& v) -> Written {
                // With fuel of 9000 stored, an answer of yes writes 9000 and an answer of no
                // writes 0, so costs left over from an earlier yes don't print. Without a usable
                // answer the column stays unwritten.
                const auto r = kept(v);
                if (!r) return std::nullopt;
                return *r == Yes ? QVariant(v.vehicle->*cost) : QVariant(0);
            }));
        return c;
    }();
    return t;
}

const ReturnColumns<ReturnInputs>& ReturnForeignIncomeColumns() {
    static const ReturnColumns<ReturnInputs> t = [] {
        using I = ReturnInputs;
        using M = Make<I>;
        using Amount = double data::Person::*;
        ReturnColumns<I> c;
        // The helper may hold c by reference because it runs only while the list is being built.
        // The getter it creates outlives this function and so captures just the member pointer, by
        // value.
        auto amounts = [&c](std::initializer_list<std::pair<const char*, Amount>> list) {
            for (const auto& [name, field] : list)
                c.push_back(M::of(L(name), K::Number, [field](const I& in) { return P(in).*field; }));
        };
        amounts({{"ForInterest4218", &data::Person::ForInterest4218},
                 {"ForDivInc4216", &data::Person::ForDivInc4216},
                 {"ProfBuss4222", &data::Person::ProfBuss4222},
                 {"LossBuss4223", &data::Person::LossBuss4223},
                 {"ProfFarm0192", &data::Person::ProfFarm0192},
                 {"LossFarm0193", &data::Person::LossFarm0193},
                 {"ProfOther4228", &data::Person::ProfOther4228},
                 {"LossOther4229", &data::Person::LossOther4229},
                 {"ProfCFC4230", &data::Person::ProfCFC4230},
                 {"LocDivTaxFree", &data::Person::LocDivTaxFree},
                 {"TaxFreeDivs", &data::Person::TaxFreeDivsTotal},
                 {"ForTaxCredInt4113", &data::Person::TP6I},
                 {"ForTaxCredInt4112", &data::Person::TP6D},
                 {"ForTaxCredInt4111", &data::Person::TP6}});
        c.push_back(M::when(L("CGTSchedule"), K::Text, [](const I& in) -> Written {
            // With no lines the column stays unwritten, so the return doesn't refer to a schedule
            // that has nothing in it.
            if (in.CGTLineCount > 0) return QStringLiteral("Please refer to schedule of CGT Amounts");
            return std::nullopt;
        }));
        // Code 4114 as the assessment counts it: nothing beside no foreign gain.
        c.push_back(M::of(L("ForCGTTaxCred4114"), K::Number, [](const I& in) { return P(in).Counted4114(); }));
        // The local farming result, in the return's column named RoyalOther.
        amounts({{"RoyalOther", &data::Person::FarmProfitLoss}});
        // A farming profit is never ring-fenced; a loss takes the answer given.
        AddYesNo<I>(c, L("FarmRingFenceYes"), L("FarmRingFenceNo"), [](const I& in) -> std::optional<int> {
            // Only a result above 0 forces No. A result of exactly 0 goes on to the stored answer
            // just as a loss does, and an unanswered question then leaves both boxes unwritten.
            if (P(in).FarmProfitLoss > 0) return No;
            return YesNoAnswer(P(in).FarmRingFenceYesNo);
        });
        amounts({{"ForSubAllowance4019", &data::Person::ForSubAllowance4019},
                 {"TravelComInc4015", &data::Person::TravelComInc4015}});
        // The false at the end puts DirectorNo before DirectorYes in the table; the answer is read
        // as for any other question.
        AddYesNo<I>(
            c, L("DirectorYes"), L("DirectorNo"), [](const I& in) { return YesNoAnswer(P(in).DirectorYesNo); }, false);
        AddYesNo<I>(
            c, L("RnDYes"), L("RnDNo"), [](const I& in) { return YesNoAnswer(P(in).RnDYesNo); }, false);
        return c;
    }();
    return t;
}

const ReturnColumns<data::BusinessStatement>& StatementColumns() {
    // One list describes a single business statement. It goes into IT12Two twice, with the
    // suffixes 1 and 2, and into the LBT schedule with the suffix 1, so each column added here
    // widens both tables.
    static const ReturnColumns<data::BusinessStatement> t = [] {
        using S = data::BusinessStatement;
        using M = Make<S>;
        using Amount = double S::*;
        using Text = QString S::*;
        ReturnColumns<S> c;
        auto amounts = [&c](std::initializer_list<std::pair<const char*, Amount>> list) {
            for (const auto& [name, field] : list)
                c.push_back(M::of(L(name), K::Number, [field](const S& s) { return s.*field; }));
        };
        auto text = [&c](const char* name, Text field) {
            c.push_back(M::of(L(name), K::Text, [field](const S& s) { return s.*field; }));
        };
        // The statement is there (a blank one leaves it empty): the template prints the
        // boxes of a statement that exists only.
        c.push_back(M::of(L("TradeStatement"), K::Mark, [](const S&) { return QStringLiteral("X"); }));
        // Makes two columns out of one stored text: the base Partnership gives PartnershipYes and
        // PartnershipNo. An empty or differently written answer leaves both unwritten, since
        // TextAnswer compares exactly.
        auto answer = [&c](const char* base, Text field) {
            AddYesNo<S>(c, L(base) + "Yes", L(base) + "No", [field](const S& s) { return TextAnswer(s.*field); });
        };
        // Several columns read a member of another name: Description reads Address, TurnOverSales
        // reads RentIncome, Depreciation reads StmtDepreciation and RingFence reads COPSplit.
        // Follow the pair, not the column name, when tracing a figure back to its source.
        text("Description", &S::Address);
        amounts({{"UniqIdent", &S::UniqIdent},
                 {"TurnOverSales", &S::RentIncome},
                 {"CostSale", &S::CostSale},
                 {"GrossProfit", &S::GrossProfit},
                 {"IncOtherTurnOver", &S::IncOtherTurnOver},
                 {"AccConCom", &S::AccConCom},
                 {"BadDebts", &S::BadDebts},
                 {"CapAllDep", &S::CapAllDep},
                 {"Rates", &S::Rates},
                 {"Entertainment", &S::Entertainment},
                 {"Insurance", &S::Insurance},
                 {"IntOnBond", &S::IntOnBond},
                 {"LeasePay", &S::LeasePay},
                 {"LegalCost", &S::LegalCost},
                 {"Rental", &S::Rental},
                 {"Maintenance", &S::Maintenance},
                 {"RoyaltiesLicenceFees", &S::RoyaltiesLicenceFees},
                 {"SalWages", &S::SalWages},
                 {"TelCosts", &S::TelCosts},
                 {"TravelCosts", &S::TravelCosts},
                 {"OtherExpenditure", &S::OtherExpenditure},
                 {"Levies", &S::Levies},
                 {"Depreciation", &S::StmtDepreciation},
                 {"DisForExpense", &S::DisForExpense},
                 {"LBTDonations", &S::LBTDonations},
                 {"DoubtDebts", &S::DoubtDebts},
                 {"FinCharge", &S::FinCharge},
                 {"LegalCosts", &S::LegalCosts},
                 {"PersPrivate", &S::PersPrivate},
                 {"Provisions", &S::Provisions},
                 {"Recoupment", &S::Recoupment},
                 {"UnProdInt", &S::UnProdInt},
                 {"OtherAjustAB", &S::OtherAjustAB},
                 {"DepreciationAllow", &S::DepreciationAllow},
                 {"DepreciationAllow12C", &S::DepreciationAllow12C},
                 {"Depreciate11o", &S::Depreciate11o},
                 {"DoubtDebt", &S::DoubtDebt},
                 {"FutureExpend", &S::FutureExpend},
                 {"LearnAllow", &S::LearnAllow},
                 {"RnD11d", &S::RnD11d},
                 {"UDZ", &S::UDZ},
                 {"OtherAdjAllow", &S::OtherAdjAllow},
                 {"SourceCodeLBTP", &S::SourceCodeLBTP},
                 {"PartShare", &S::PartShare},
                 {"TotRentExp", &S::TotRentExp}});
        answer("RingFence", &S::COPSplit);
        // The amounts are added in several groups so that the texts and answers between them keep
        // their places in the column order.
        amounts({{"TaxableProfLoss", &S::TaxableProfLoss}, {"IRP5TradingInc", &S::IRP5TradingInc}});
        text("IncomeDescript", &S::IncomeDescript);
        amounts({{"AdminCosts", &S::AdminCosts},
                 {"BankCharges", &S::BankCharges},
                 {"CommPaid", &S::CommPaid},
                 {"ConsultsPaid", &S::ConsultsPaid},
                 {"LBTDepreciation", &S::LBTDepreciation},
                 {"ProvOfBadDebts", &S::ProvOfBadDebts},
                 {"TravCostsForeign", &S::TravCostsForeign}});
        text("ExpenDescript", &S::ExpenDescript);
        text("AdjustmentsDescript", &S::AdjustmentsDescript);
        amounts({{"UDZAcgNewBuid", &S::UDZAcgNewBuid},
                 {"ODediro13quat", &S::ODediro13quat},
                 {"DediroVentCap", &S::DediroVentCap}});
        text("AdjustAllowedDescript", &S::AdjustAllowedDescript);
        amounts({{"PenCon4049", &S::PenCon4049}, {"UDZTotCostImpBuild", &S::UDZTotCostImpBuild}});
        // This answer is stored as a number and not as "Yes" or "No". A 0 therefore marks No,
        // while the text questions after it write nothing until they are answered.
        AddYesNo<S>(c, L("VariableRatioYes"), L("VariableRatioNo"), [](const S& s) { return Flag(s.VariableRatio); });
        answer("Partnership", &S::PartnershipYesNo);
        answer("PenContributions", &S::PenContributionsYesNo);
        answer("ExpDiscSciTech", &S::ExpDiscSciTechYesNo);
        answer("DevDesCompProg", &S::DevDesCompProgYesNo);
        answer("CapExp", &S::CapExpYesNo);
        answer("RecGovGrantRD", &S::RecGovGrantRDYesNo);
        answer("SubQuestSciTech", &S::SubQuestSciTechYesNo);
        answer("ClaimDeds12n", &S::ClaimDeds12nYesNo);
        return c;
    }();
    return t;
}

namespace {

// The length is a template parameter, so the same code adds up the 17 asset lines and the 5
// liability lines.
template <size_t N> double Sum(const std::array<double, N>& lines) {
    double total = 0;
    for (double v : lines) total += v;
    return total;
}

// One statement of assets and liabilities: its lines under the variables' own names, the
// two totals, the net caption and (where given) the net amount.
void AddStatement(ReturnColumns<ReturnInputs>& c, bool foreign, const char* assetTotal, const char* liabilityTotal,
                  const char* caption, const char* net) {
    using M = Make<ReturnInputs>;
    using I = ReturnInputs;
    // The return type is spelled out so that the lambda gives a reference to the person's array;
    // without it each call would copy all 17 values. The lengths here, in the lambda for
    // liabilities and in the two loops must change together.
    auto assets = [foreign](const I& in) -> const std::array<double, 17>& {
        return foreign ? P(in).ASSFOR : P(in).ASS;
    };
    auto liabilities = [foreign](const I& in) -> const std::array<double, 5>& {
        return foreign ? P(in).LIABFOR : P(in).LIAB;
    };
    // The prefix separates the two sets of names: a local statement gives ASS0 to ASS16, a foreign
    // one ASSFOR0 to ASSFOR16. The numbers start at 0, unlike the certificate lines, which start
    // at 1.
    const QString prefix = foreign ? L("FOR") : QString();
    for (size_t k = 0; k < 17; ++k)
        c.push_back(M::of(QStringLiteral("ASS%1%2").arg(prefix).arg(k), K::Number,
                          [assets, k](const I& in) { return assets(in)[k]; }));
    c.push_back(M::of(L(assetTotal), K::Number, [assets](const I& in) { return Sum(assets(in)); }));
    for (size_t k = 0; k < 5; ++k)
        c.push_back(M::of(QStringLiteral("LIAB%1%2").arg(prefix).arg(k), K::Number,
                          [liabilities, k](const I& in) { return liabilities(in)[k]; }));
    c.push_back(M::of(L(liabilityTotal), K::Number, [liabilities](const I& in) { return Sum(liabilities(in)); }));
    // The caption and the amount both use this one difference, so they can't disagree. Assets of
    // 1000 against liabilities of 1400 give -400: the caption says NET LIABILITIES and the amount
    // keeps its minus sign. A difference of 0 counts as net assets.
    auto netOf = [assets, liabilities](const I& in) { return Sum(assets(in)) - Sum(liabilities(in)); };
    const QString where = foreign ? L("FOREIGN") : L("LOCAL");
    c.push_back(M::of(L(caption), K::Text, [netOf, where](const I& in) {
        return (netOf(in) < 0 ? L("NET LIABILITIES ") : L("NET ASSETS ")) + where;
    }));
    // A null name means that this statement has no column for the net amount.
    if (net) c.push_back(M::of(L(net), K::Number, netOf));
}

} // namespace

const ReturnColumns<ReturnInputs>& ReturnForeignStatementColumns() {
    static const ReturnColumns<ReturnInputs> t = [] {
        ReturnColumns<ReturnInputs> c;
        // The same foreign statement also goes into IT12Three, where its totals have other names:
        // ASSTotFOR here is ASSFORTot there.
        AddStatement(c, true, "ASSTotFOR", "LIABTotFOR", "AssLibTotTextFOR", "AssLibTotNumFOR");
        return c;
    }();
    return t;
}

const ReturnColumns<ReturnInputs>& ReturnLocalStatementColumns() {
    static const ReturnColumns<ReturnInputs> t = [] {
        ReturnColumns<ReturnInputs> c;
        // The local statement carries no net amount; the template works it from the totals.
        AddStatement(c, false, "ASSTot", "LIABTot", "AssLibTotText", nullptr);
        // Both statements can share one table because the FOR prefix keeps their line names apart.
        // The totals and captions have no such prefix added for them, so the names passed in must
        // differ from those of the local statement.
        AddStatement(c, true, "ASSFORTot", "LIABFORTot", "AssLibForTotText", "AssLibForNum");
        return c;
    }();
    return t;
}

const ReturnColumns<ReturnInputs>& ReturnRoyaltyColumns() {
    static const ReturnColumns<ReturnInputs> t = [] {
        using I = ReturnInputs;
        using M = Make<I>;
        ReturnColumns<I> c;
        // The person's RoyalOther prints here. The IT12 column that is called RoyalOther holds
        // FarmProfitLoss instead, so the two must not be taken for each other.
        c.push_back(M::of(L("Royal4212"), K::Number, [](const I& in) { return P(in).RoyalOther; }));
        c.push_back(M::of(L("Royal4213"), K::Number, [](const I& in) { return P(in).Royal4213; }));
        c.push_back(M::of(L("Other4214"), K::Number, [](const I& in) { return P(in).Other4214; }));
        c.push_back(M::of(L("RET4238"), K::Number, [](const I& in) { return P(in).RET4238; }));
        // Without a royalty loss there is nothing to ring-fence.
        AddYesNo<I>(c, L("RolatyRingFenceYes"), L("RolatyRingFenceNo"), [](const I& in) -> std::optional<int> {
            // The loss is held as a positive amount. Above 0 the stored answer decides and may
            // leave both boxes unwritten; at 0 or below No is marked whatever the stored answer
            // is.
            if (P(in).Royal4213 > 0) return YesNoAnswer(P(in).RolatyRingFenceYesNo);
            return No;
        });
        // The same figure as APFC4002 in IT12, repeated for the third table.
        c.push_back(M::of(L("4003ProvFund"), K::Number, [](const I& in) { return P(in).CountedProvident4003(); }));
        return c;
    }();
    return t;
}

const ReturnColumns<CompanyCarFigures>& CompanyCarColumns() {
    // The list serves IT12Three and the company car schedule. It holds no car number, because each
    // of those tables adds its own number column.
    static const ReturnColumns<CompanyCarFigures> t = [] {
        using C = CompanyCarFigures;
        using M = Make<C>;
        ReturnColumns<C> c;
        // The car's boxes put one blank in the box that does not apply.
        auto flagged = [&c](const char* no, const char* yes, int16_t C::*flag) {
            // The blank is passed as Box's off text. A flag of 1 writes one blank in the No column
            // and X in the Yes column; a flag other than 0 or 1 leaves both unwritten.
            c.push_back(M::when(L(no), K::Mark, [flag](const C& x) { return Box(Flag(x.*flag), No, " "); }));
            c.push_back(M::when(L(yes), K::Mark, [flag](const C& x) { return Box(Flag(x.*flag), Yes, " "); }));
        };
        c.push_back(M::of(L("CCRegNumber"), K::Text, [](const C& x) { return x.CCRegNumber; }));
        c.push_back(M::of(L("CCMake"), K::Text, [](const C& x) { return x.CCMake; }));
        c.push_back(M::of(L("CCModel"), K::Text, [](const C& x) { return x.CCModel; }));
        c.push_back(M::of(L("CCPrice"), K::Number, [](const C& x) { return x.CCPrice; }));
        flagged("MaintIncludedNO", "MaintIncludedYES", &C::MaintIncluded);
        // Days of use, both ends counted; blank while either date is missing.
        c.push_back(M::of(L("NumDays"), K::Number, [](const C& x) {
            // From 1 to 31 March the serials differ by 30 and the result is 31; equal dates give
            // 1. The invalid QVariant still counts as a written value, so the column is written as
            // blank and not skipped.
            if (x.CCStartDate <= vb::EmptyDate || x.CCEndDate <= vb::EmptyDate) return QVariant();
            return QVariant(x.CCEndDate - x.CCStartDate + 1);
        }));
        c.push_back(M::of(L("EndMileage"), K::Number, [](const C& x) { return x.EndMileage; }));
        c.push_back(M::of(L("StartMileage"), K::Number, [](const C& x) { return x.StartMileage; }));
        // The distances are copied as stored, not worked out from the two mileage readings.
        c.push_back(M::of(L("TotalDistance"), K::Number, [](const C& x) { return x.TotalDistance; }));
        c.push_back(M::of(L("BusDistance"), K::Number, [](const C& x) { return x.BusDistance; }));
        c.push_back(M::of(L("EmpPaidInsurance"), K::Number, [](const C& x) { return x.EmpPaidInsurance; }));
        c.push_back(M::of(L("EmpPaidLicence"), K::Number, [](const C& x) { return x.EmpPaidLicence; }));
        c.push_back(M::of(L("EmpPaidMaintenance"), K::Number, [](const C& x) { return x.EmpPaidMaintenance; }));
        c.push_back(M::when(L("FuelExp"), K::Number, [](const C& x) -> Written {
            // One column has two sources: SARSTable 1 takes CCFuelExp and 0 takes
            // ActualExpEmployee. Any other value leaves the fuel cost unwritten.
            if (x.SARSTable == 1) return x.CCFuelExp;
            if (x.SARSTable == 0) return x.ActualExpEmployee;
            return std::nullopt;
        }));
        flagged("BussMilageNO", "BussMilageYES", &C::BussMilage);
        c.push_back(M::of(L("YearOfManfact"), K::Text, [](const C& x) { return x.YearOfManfact; }));
        c.push_back(M::of(L("CCStartDate"), K::Date, [](const C& x) { return x.CCStartDate; }));
        c.push_back(M::of(L("CCEndDate"), K::Date, [](const C& x) { return x.CCEndDate; }));
        return c;
    }();
    return t;
}

const ReturnColumns<DividendEntry>& DividendColumns() {
    // The column names contain spaces and must be quoted as the database requires when used in a
    // query. The list is used in IT12Three and in the local dividends schedule, with the same
    // names in both.
    static const ReturnColumns<DividendEntry> t = [] {
        using D = DividendEntry;
        using M = Make<D>;
        return ReturnColumns<D>{
            M::of(L("Source Company"), K::Text, [](const D& d) { return d.SourceCompany; }),
            M::of(L("Certificate ref"), K::Text, [](const D& d) { return d.CertificateRef; }),
            M::of(L("Gross"), K::Number, [](const D& d) { return d.Gross; }),
            M::of(L("Tax"), K::Number, [](const D& d) { return d.Tax; }),
            M::of(L("Nett"), K::Number, [](const D& d) { return d.Nett; }),
        };
    }();
    return t;
}

const ReturnColumns<ReturnInputs>& ReturnClosingColumns() {
    static const ReturnColumns<ReturnInputs> t = [] {
        using I = ReturnInputs;
        using M = Make<I>;
        ReturnColumns<I> c;
        // These names count from 0, so TFI0 to TFI6 match the array positions directly.
        for (size_t k = 0; k < 7; ++k)
            c.push_back(M::of(QStringLiteral("TFI%1").arg(k), K::Number, [k](const I& in) { return P(in).TFI[k]; }));
        // Local dividends typed as one total, not itemised by company: the total received
        // (the nett, after any dividends tax withheld under s64G) stands alone, since no
        // gross or tax of a company is known; itemised, the entries print instead.
        c.push_back(M::when(L("TaxFreeDivsNotItemised"), K::Number, [](const I& in) -> Written {
            // With a total of 5000 and ItemiseTaxFreeDivs not 1, the column holds 5000. With
            // ItemiseTaxFreeDivs 1, or a total of 0, it stays unwritten.
            const data::Person& p = P(in);
            if (p.ItemiseTaxFreeDivs == 1 || p.TaxFreeDivsTotal == 0) return std::nullopt;
            return p.TaxFreeDivsTotal;
        }));
        // The contributions of earlier years against the R500 000 of s12T(4)(c).
        c.push_back(M::of(L("TFIContriEarlier"), K::Number, [](const I& in) { return P(in).TFIContriEarlier; }));
        c.push_back(M::of(L("RemOffShore4220"), K::Number, [](const I& in) { return P(in).RemOffShore4220; }));
        c.push_back(
            M::of(L("RemOffShoreExempt4220"), K::Number, [](const I& in) { return P(in).RemOffShoreExempt4220; }));
        c.push_back(M::of(L("Relationship"), K::Text, [](const I& in) { return P(in).Relationship; }));
        // A month that isn't counted prints 0 whatever is stored for it. Unlike the NoDepBen
        // columns, nobody is taken off the count here.
        for (size_t k = 0; k < 12; ++k)
            c.push_back(M::of(QStringLiteral("NoRelation%1").arg(k + 1), K::Whole,
                              [k](const I& in) { return in.monthsCounted[k] ? int(P(in).NoRelation[k]) : 0; }));
        c.push_back(M::of(L("TotContRelation"), K::Number, [](const I& in) { return P(in).TotContRelation; }));
        c.push_back(M::of(L("TotContRelation4034"), K::Number, [](const I& in) { return P(in).TotContRelation4034; }));
        return c;
    }();
    return t;
}

const ReturnColumns<CGTLine>& CGTLineColumns() {
    static const ReturnColumns<CGTLine> t = [] {
        using G = CGTLine;
        using M = Make<G>;
        // A line is local when it has a local gain or loss, else foreign when it has a
        // foreign one; a line with neither prints no heading, codes or amounts.
        auto where = [](const G& g) -> std::optional<int> {
            // The local side is tested first, so a line with amounts on both sides prints as
            // local. A loss alone is enough: with LineLoss4251 at 300 and the other amounts 0, the
            // line is local and prints codes 4250 and 4251 with the amounts 0 and 300.
            if (g.LineGain4250 != 0 || g.LineLoss4251 != 0) return 0;
            if (g.LineGain4252 != 0 || g.LineLoss4253 != 0) return 1;
            return std::nullopt;
        };
        // The heading, both codes and both amounts go through this one choice, so they come from
        // the same side of the line. Both candidates are worked out before the call, and the one
        // not chosen is dropped.
        auto pick = [where](const G& g, QVariant local, QVariant foreign) -> Written {
            const auto w = where(g);
            if (!w) return std::nullopt;
            return *w == 0 ? local : foreign;
        };
        return ReturnColumns<G>{
            M::of(L("ExclCOPSplit"), K::Text, [](const G& g) { return g.LineExclCOP; }),
            M::of(L("PerShare"), K::Number,
                  [](const G& g) { return g.LineAssetKind == QLatin1String("PR") ? g.LinePerShare : 0.0; }),
            M::when(L("LocForHeading"), K::Text,
                    [pick](const G& g) {
                        return pick(g, QStringLiteral("CAPITAL GAIN / LOSS LOCAL"),
                                    QStringLiteral("CAPITAL GAIN / LOSS FOREIGN"));
                    }),
            M::when(L("CodeCG42502"), K::Whole, [pick](const G& g) { return pick(g, 4250, 4252); }),
            M::when(L("CodeCG42513"), K::Whole, [pick](const G& g) { return pick(g, 4251, 4253); }),
            M::when(L("CapGain42502"), K::Number,
                    [pick](const G& g) { return pick(g, g.LineGain4250, g.LineGain4252); }),
            M::when(L("CapGain42513"), K::Number,
                    [pick](const G& g) { return pick(g, g.LineLoss4251, g.LineLoss4253); }),
            M::of(L("AssetDesc"), K::Text, [](const G& g) { return g.LineDesc; }),
            M::of(L("CGTProceeds"), K::Number, [](const G& g) { return g.LineProceeds; }),
            M::of(L("CGTBaseCost"), K::Number, [](const G& g) { return g.LineBaseCost; }),
            M::of(L("CGTExclusion"), K::Number, [](const G& g) { return g.LineExclusion; }),
        };
    }();
    return t;
}

// The answer isn't stored as a flag of its own: a ta107 above 0 means there is a logbook, and 0
// means there is none.
bool VehicleHasLogbook(const data::Vehicle& v) { return v.ta107 > 0; }

int PrincipalMembersOf(const data::Person& p) {
    // A count above 0 wins. Otherwise one month with somebody on the scheme is enough: a stored 0
    // with 2 persons in a single month gives 1.
    if (p.PrincipalMembers > 0) return p.PrincipalMembers;
    // The taxpayer is the principal member of the scheme his monthly counts cover.
    for (int16_t n : p.NoDepBen)
        if (n > 0) return 1;
    // Reached when no month has anyone on the scheme; the stored count, 0 or below, goes back
    // unchanged.
    return p.PrincipalMembers;
}

std::optional<bool> IncurredMedicalExpenditure(const data::Person& p, int memberMonths) {
    // Added up as int, since the monthly counts are 16-bit values. The total joins the figures
    // below and is tested for its sign like the rest.
    int additionalMonths = 0;
    for (int16_t n : p.NoRelation) additionalMonths += n;
    // The counts are converted to double so that one array can hold them beside the amounts. Each
    // figure is only tested for its sign and never added to another, so money that appears both as
    // typed and in a certificate total does no harm here.
    const double figures[] = {
        double(p.PrincipalMembers), double(memberMonths), double(additionalMonths),
        // Scheme contributions, the taxpayer's and his employer's, typed and on the certificates.
        p.Employee4005, p.Employee4040, p.IRP5Employee4005, p.IRP5TOT4493, p.Employer4474,
        p.IRP5TOTEmployerContributions, p.TOTEmployerContributions, p.IRP5Taxable3810User,
        p.IRP5TOT4486Contributions, p.TotContRelation,
        // Medical expenses, typed and on the certificates.
        p.con, p.Code4022PhysDisExp, p.Code4023HandiExp, p.FamMedBills4024, p.IRP5FamMedBills4024,
        p.IRP5EmpCont4025, p.IRP5Relative4485, p.NotSub4034, p.TotContRelation4034};
    bool negative = false;
    for (double v : figures) {
        // One positive figure settles the question, even after a negative one: -50 and 200 give
        // true. A negative figure decides only when the loop ends without a positive one: -50 and
        // zeros give nullopt, and zeros alone give false.
        if (v > 0) return true;
        if (v < 0) negative = true;
    }
    if (negative) return std::nullopt;
    return false;
}

int DependantsOf(const data::Person& p, size_t month) {
    // A month beyond the stored counts is read as having nobody on the scheme. Four persons give 3
    // dependants, while one or none gives 0 and never -1.
    const int persons = month < p.NoDepBen.size() ? p.NoDepBen[month] : 0;
    return persons > 1 ? persons - 1 : 0;
}

double ContributionsBeyondCertificates(const data::Person& p) {
    // Scheme contributions of 30000 with 24000 of them on the certificates leave 6000 for the
    // return's own box.
    return p.SchemeContributions4005() - p.CertificateContributions4005();
}

// No column list holds these two names, so no getter gives them a value. PrintTablesReturn still
// declares them in IT12, where they keep the default of a text column.
QStringList ReturnUnwrittenColumns() { return {L("ElectNetForDivNo"), L("ElectNetForDivYes")}; }

const std::vector<ReturnSchedule>& ReturnSchedules() {
    // PrintTablesReturn picks these entries by position, 0 to 5, and joins each to a fixed column
    // list. Moving or inserting an entry without changing those numbers would give a table the
    // columns of another schedule. The first two texts of an entry are equal except for the
    // company cars.
    static const std::vector<ReturnSchedule> s = {
        {L("TaxPaidSchedule"), L("TaxPaidSchedule"), L("MaxNum"), L("TaxPaidSchedule.rpt"), 1,
         L("ITR12 Tax Paid Schedule")},
        {L("TravelClaimSchedule"), L("TravelClaimSchedule"), L("TANum"), L("TravelClaimSchedule.rpt"), 2,
         L("ITR12 Travel Claim Schedule ")},
        {L("IT12CGTSchedule"), L("IT12CGTSchedule"), L("CGTNum"), L("ITR12CGTSchedule.rpt"), 0,
         L("ITR12 CGT Schedule ")},
        {L("LBTSchedule"), L("LBTSchedule"), L("LBTNum"), L("LBTSchedule.rpt"), 2, L("ITR12 LBT Schedule ")},
        {L("CompCarSchedule"), L("CMVDetails"), L("CarNum"), L("CompCarSchedule.rpt"), 1,
         L("ITR12 Company Car Schedule ")},
        {L("LDTFSchedule"), L("LDTFSchedule"), L("NewGrid"), L("LDTFSchedule.rpt"), 1,
         L("ITR12 Local Tax-Free Dividends ")},
    };
    return s;
}

namespace {

// Text columns show "" until written; numbers stay empty (blank on the return).
db::ColumnDef ColumnOf(const QString& name, ReturnKind kind) {
    db::ColumnDef c;
    c.name = name;
    // Text, dates, marks and telephone numbers all end up in the default case as text. A new
    // numeric kind needs a case of its own here, or its column becomes text as well.
    switch (kind) {
    case K::Number: c.type = db::FieldType::Double; break;
    case K::Whole: c.type = db::FieldType::Integer; break;
    default:
        c.type = db::FieldType::Text;
        c.size = 255;
        c.defaultValue = QString(QLatin1String(""));
        break;
    }
    return c;
}

template <class S>
void AddColumns(PrintTableDef& t, const ReturnColumns<S>& columns, const QString& suffix = QString(),
                bool schedule = false) {
    // Only the names and kinds are used here; no getter runs, so tables can be defined without any
    // taxpayer's data. The suffix lets one list go into the same table twice without a clash of
    // names, and schedule is passed on for columns marked bareInSchedule.
    for (const auto& c : columns) t.columns.push_back(ColumnOf(EntryColumnName(c, suffix, schedule), c.kind));
}

PrintTableDef Schedule(const QString& name, const QString& number) {
    // The false flag sets the schedules apart from the heading tables. The number column comes
    // first, before whatever columns the caller adds.
    PrintTableDef t{name, false, {}};
    t.columns.push_back(ColumnOf(number, K::Whole));
    return t;
}

} // namespace

std::vector<PrintTableDef> PrintTablesReturn() {
    PrintTableDef it12{L("IT12"), true, {}};
    AddColumns(it12, ReturnIdentityColumns());
    AddColumns(it12, CertificateColumns());
    AddColumns(it12, ReturnDeductionColumns());
    // Two vehicles fit on the return itself, so the same list is added twice and only the suffix
    // differs.
    AddColumns(it12, VehicleColumns(), L("1"));
    AddColumns(it12, VehicleColumns(), L("2"));
    AddColumns(it12, ReturnForeignIncomeColumns());
    // Declared by name alone, since there is no getter to go with them.
    for (const QString& name : ReturnUnwrittenColumns()) it12.columns.push_back(ColumnOf(name, K::Mark));

    PrintTableDef two{L("IT12Two"), true, {}};
    AddColumns(two, StatementColumns(), L("1"));
    AddColumns(two, StatementColumns(), L("2"));
    AddColumns(two, ReturnForeignStatementColumns());

    PrintTableDef three{L("IT12Three"), true, {}};
    AddColumns(three, ReturnLocalStatementColumns());
    AddColumns(three, ReturnRoyaltyColumns());
    // Added by hand because CompanyCarColumns leaves it out. Moving it into that list would
    // declare it twice in the car schedule, whose number column is also CarNum.
    three.columns.push_back(ColumnOf(L("CarNum"), K::Whole));
    AddColumns(three, CompanyCarColumns());
    AddColumns(three, DividendColumns());
    AddColumns(three, ReturnClosingColumns());

    // The numbers used below are tied to the order of the entries in ReturnSchedules.
    const auto& s = ReturnSchedules();
    PrintTableDef taxPaid = Schedule(s[0].table, s[0].numberColumn);
    AddColumns(taxPaid, CertificateColumns());
    PrintTableDef travel = Schedule(s[1].table, s[1].numberColumn);
    // Here the suffix is always 1, as the table has one set of vehicle columns, and true marks it
    // as a schedule, so make, model and year keep their bare names.
    AddColumns(travel, VehicleColumns(), L("1"), true);
    PrintTableDef cgt = Schedule(s[2].table, s[2].numberColumn);
    AddColumns(cgt, CGTLineColumns());
    PrintTableDef lbt = Schedule(s[3].table, s[3].numberColumn);
    AddColumns(lbt, StatementColumns(), L("1"), true);
    PrintTableDef cars = Schedule(s[4].table, s[4].numberColumn);
    AddColumns(cars, CompanyCarColumns());
    PrintTableDef dividends = Schedule(s[5].table, s[5].numberColumn);
    AddColumns(dividends, DividendColumns());
    // The three heading tables come first, then the schedules in the order of ReturnSchedules.
    return {it12, two, three, taxPaid, travel, cgt, lbt, cars, dividends};
}

} // namespace schema
