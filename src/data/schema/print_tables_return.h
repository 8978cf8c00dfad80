#pragma once
// The income tax return (ITR12) as print tables: IT12, IT12Two and IT12Three, one row each
// per printed return, and the six overflow schedules for the entries beyond the room on
// the return. Every column is one line of a table below (name, kind of value, where its
// value comes from), so the print database is built from the same lines that the return
// writer walks (reports/return) and the schedules reuse the return's entry columns.

#include "data/PersonData.h"
#include "data/schema/print_tables.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace schema {

// How a column's value is written.
enum class ReturnKind {
    Text,      // a string, unchanged
    Number,    // a Double in rand or km, unchanged (a loss stays negative)
    Whole,     // a 16-bit integer: source codes, counts
    Mark,      // one box of the printed return: "X" when it applies
    Date,      // a day serial written as "yyyymmdd"; "" for the empty date and earlier
    Telephone, // dial code and number, each trimmed, run together
};

// nullopt: the column is not written and shows its table's default (text "", numbers blank).
using Written = std::optional<QVariant>;

template <class Source> struct ReturnColumn {
    QString name; // an entry's columns carry the entry number after this name
    ReturnKind kind;
    std::function<Written(const Source&)> value;
    bool bareInSchedule = false; // the schedule names it without the entry number
};

// The column's name in an entry with `suffix`, on the return or in its schedule.
template <class Source> QString EntryColumnName(const ReturnColumn<Source>& c, const QString& suffix, bool schedule) {
    return schedule && c.bareInSchedule ? c.name : c.name + suffix;
}

template <class Source> using ReturnColumns = std::vector<ReturnColumn<Source>>;

// ---- What the return prints beyond the person: the review window's lists.

// The first company car and the cars after it: the figures of the company-car calculator.
struct CompanyCarFigures {
    QString CCRegNumber, CCMake, CCModel, YearOfManfact;
    double CCPrice = 0, StartMileage = 0, EndMileage = 0, TotalDistance = 0, BusDistance = 0;
    double EmpPaidInsurance = 0, EmpPaidLicence = 0, EmpPaidMaintenance = 0;
    double ActualExpEmployee = 0;                    // fuel paid by the employee
    double CCFuelExp = 0;                            // fuel by the SARS cents-per-km table, from the car calculation
    double CCStartDate = -36522, CCEndDate = -36522; // 1 January 1800: no date
    int16_t MaintIncluded = 0, SARSTable = 0, BussMilage = 0; // 1 ticked, 0 not
};

// One itemised local tax-free dividend (a TempTaxFreeDivs row).
struct DividendEntry {
    QString SourceCompany = QStringLiteral(" "), CertificateRef = QStringLiteral(" ");
    double Gross = 0, Tax = 0, Nett = 0;
};

// One capital gain or loss line of the return's capital gains schedule.
struct CGTLine {
    QString LineExclCOP;   // "Yes", "No" or ""
    QString LineAssetKind; // "PR" for a primary residence, ...
    double LinePerShare = 0;
    double LineGain4250 = 0, LineLoss4251 = 0; // local
    double LineGain4252 = 0, LineLoss4253 = 0; // foreign
    QString LineDesc;
    double LineProceeds = 0, LineBaseCost = 0, LineExclusion = 0;
};

// Everything one printed return reads: the person and the review window's counts and
// lists as its last activation left them. Counts and lists are kept apart because a count
// may claim more entries than its list holds; the writer never reads past a list.
struct ReturnInputs {
    const data::Person* person = nullptr;
    int16_t NoDepBenTotal = 0;
    // The heading's period ("Year of assessment 1 March 2025 to 28 February 2026", or a
    // deceased's or an emigrant's shorter "Period assessed ..."); left empty, the whole
    // year's heading prints.
    QString periodHeading;
    // The months of the period assessed (0 March .. 11 February): a month outside it prints
    // no dependants, as the medical credit counts none (s6A(2)(b)).
    std::array<bool, 12> monthsCounted{true, true, true, true, true, true, true, true, true, true, true, true};
    int16_t CGTLineCount = 0;
    std::vector<CGTLine> cgtLines;
    int16_t LDTFCount = 0;
    std::vector<DividendEntry> dividends;
    int16_t CMVMaxNum = 0;
    std::vector<CompanyCarFigures> cars;
    // SARS's profit and loss pair of a business source code ({profit, loss}, as the income
    // screen's table holds them), or {0, 0} for a code the table does not pair. Left
    // empty, every statement declares the code it holds.
    std::function<std::pair<int, int>(int code)> sourceCodePair;
};

// A travel-allowance vehicle with what the last travel-claim calculation left for it
// (nullptr when it has not run for that vehicle: no kilometres).
struct VehicleEntry {
    const data::Vehicle* vehicle = nullptr;
    const data::VehicleResult* result = nullptr;
};

// ---- The return's columns, block by block in the order they are written.
const ReturnColumns<ReturnInputs>& ReturnIdentityColumns(); // IT12: reference, identity, contact, bank, practitioner
const ReturnColumns<data::TaxCertificate>& CertificateColumns();    // IT12 and TaxPaidSchedule
const ReturnColumns<ReturnInputs>& ReturnDeductionColumns();        // IT12: interest, medical, retirement funds
const ReturnColumns<VehicleEntry>& VehicleColumns();                // IT12 (suffix 1, 2) and TravelClaimSchedule (1)
const ReturnColumns<ReturnInputs>& ReturnForeignIncomeColumns();    // IT12: foreign income, farming, declarations
const ReturnColumns<data::BusinessStatement>& StatementColumns();   // IT12Two (suffix 1, 2) and LBTSchedule (1)
const ReturnColumns<ReturnInputs>& ReturnForeignStatementColumns(); // IT12Two: foreign assets and liabilities
const ReturnColumns<ReturnInputs>& ReturnLocalStatementColumns();   // IT12Three: local, then foreign again
const ReturnColumns<ReturnInputs>& ReturnRoyaltyColumns();          // IT12Three: other receipts
const ReturnColumns<CompanyCarFigures>& CompanyCarColumns();        // IT12Three and CMVDetails, after CarNum
const ReturnColumns<DividendEntry>& DividendColumns();              // IT12Three and LDTFSchedule
const ReturnColumns<ReturnInputs>& ReturnClosingColumns();          // IT12Three: tax-free investments, relations
const ReturnColumns<CGTLine>& CGTLineColumns();                     // IT12CGTSchedule, after CGTNum

// Columns of the return that no block writes (the election on net foreign dividends is
// not captured); they exist so the template can show their boxes empty.
QStringList ReturnUnwrittenColumns();

// The medical block of the return. The principal members: as stored, or the taxpayer (1)
// when a month counts a beneficiary. The scheme contributions 4005 of the medical block:
// what the scheme received (the medical window's 4005 with 4493) beyond the certificates'
// 4005 and 4493, never below 0; the certificates' own amounts, the employer's 3810 share
// in their 4005 among them, stand on the certificates.
int PrincipalMembersOf(const data::Person& p);
// The dependants of a month (0 for March to 11 for February), as the return asks for them
// beside the principal member: the persons the month counts on the taxpayer's own scheme
// (himself among them) less himself, never below 0.
int DependantsOf(const data::Person& p, size_t month);
double ContributionsBeyondCertificates(const data::Person& p);
// The return's question "Did you incur any medical expenditure (including medical scheme
// contributions made by you or your employer)?": Yes (true) when any medical figure of the
// year is typed or carried by the certificates: a principal member or a month counting a
// person on the scheme (`memberMonths`, the monthly counts as the caller sums them, or the
// additional persons' months), a scheme contribution (4005 with the 'no value' 4493, the
// employer's 4474 and 3810, the capped 4486, those paid for the additional persons) or a
// medical expense (4020, 4022, 4023, 4024, 4025, 4034, 4485, the additional persons');
// No (false) only when every one is nil; neither (nullopt) when none is above nil and one
// is negative.
std::optional<bool> IncurredMedicalExpenditure(const data::Person& p, int memberMonths);

// The logbook answer of a vehicle: its business kilometres (the claim's only ground, from
// the logbook) are typed.
bool VehicleHasLogbook(const data::Vehicle& v);

// A date of the return: "yyyymmdd" after 1 January 1800, else "".
QString ReturnDate(double serial);

// The overflow schedules in the order Print fills them: each holds the entries after the
// return's room (certificates after 1, vehicles after 2, all capital-gain lines, statements
// after 2, company cars after 1, dividends after 1), numbered in its first column.
struct ReturnSchedule {
    QString routine;      // the review window's routine that fills it
    QString table;        // its print table
    QString numberColumn; // the entry's number
    QString templateName; // its report template
    int room;             // entries the return itself holds
    QString title;        // its preview window's title, before the export hint
};
const std::vector<ReturnSchedule>& ReturnSchedules();

std::vector<PrintTableDef> PrintTablesReturn();

} // namespace schema
