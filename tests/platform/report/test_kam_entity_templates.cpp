// The report templates of the admin manager's trust and company lists, run through the
// report control over a print database that holds one row with a value of its own in every
// column: each template shows its heading and exactly the columns its list fills, in order.
#include "data/ClientData.h"
#include "data/schema/print_tables_admin.h"
#include "data/schema/schema.h"
#include "platform/db/db.h"
#include "platform/report/Catalogue.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/PrintDatabase.h"
#include "platform/report/Render.h"
#include "platform/report/ReportControl.h"
#include "support/PdfText.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace testing_support;

namespace {

// Amount columns are known by their exact names, because the schema's type does not tell them from
// other text. ValueOf asks this after the Double test, so an amount column added to a list table
// must be named here, or it is given a plain "zq" text and its money format goes untested.
bool IsMoney(const QString& column) {
    return column == "ProvAmtPaid" || column == "ProvAmtDue" || column == "RefundPayRec" || column == "InvIncome";
}

// The value stored in column number `i` of a list table, as a search writes it (a date as
// "dd/mm/yyyy", an amount as plain decimal text), and as the printout must show it (an
// amount in "# ##0.00"). No value is a part of another.
struct Value {
    QVariant stored;
    QString shown;
};
// The branches go from type to name: a Double first, then the amounts, then names ending in
// "Date", and plain text for the rest. The result depends on nothing but the column and its
// position, so the row written by FillRows and the values expected by ShownValues agree without
// being passed between them.
Value ValueOf(const db::ColumnDef& def, int i) {
    const QString& column = def.name;
    // Column 3 would be stored as 987003.0 and expected as "987003": a whole number without
    // decimals or grouping.
    if (def.type == db::FieldType::Double) return {987000.0 + i, QString::number(987000 + i)}; // the file number
    if (IsMoney(column)) {
        // With i = 7 the digits are "100007", stored as "100007.5" and shown as "100 007.50". The
        // split after three characters relies on the number having six digits.
        const QString digits = QString::number(100000 + i);
        return {digits + ".5", digits.left(3) + ' ' + digits.mid(3) + ".50"};
    }
    // The day runs from 1 to 28, so it exists in any month, and the month moves on after 28
    // columns. Position 0 gives "01/01/2031" and position 30 gives "03/02/2031". The month stays
    // within 12 for positions below 336.
    if (column.endsWith("Date")) {
        const QString d =
            QStringLiteral("%1/%2/2031").arg(1 + i % 28, 2, 10, QChar('0')).arg(1 + i / 28, 2, 10, QChar('0'));
        return {d, d};
    }
    // Two padded digits keep one text from being the start of another: position 1 gives "zq01",
    // which does not occur in "zq10". This holds for positions up to 99.
    const QString t = QStringLiteral("zq%1").arg(i, 2, 10, QChar('0'));
    return {t, t};
}

// The reference returned points into a list built once and kept until the program ends, so callers
// may hold it. An unknown name throws, which fails the running test with the table's name.
const schema::PrintTableDef& TableDef(const QString& name) {
    static const std::vector<schema::PrintTableDef> tables = schema::PrintTablesAdmin();
    for (const auto& t : tables)
        if (t.name == name) return t;
    throw std::runtime_error("no print table " + name.toStdString());
}

// Column -> value of the one row written into `table`.
std::map<QString, Value> RowValues(const QString& table) {
    // The map is sorted by column name, while the numbers in the values follow the order of the
    // table definition. Code that needs the printed order must therefore take it from the Kind and
    // the Case, as ShownValues does.
    std::map<QString, Value> values;
    int i = 0;
    // The position advances for each column, also for those no list shows, so the values differ
    // across the whole table.
    for (const auto& c : TableDef(table).columns) values[c.name] = ValueOf(c, i++);
    return values;
}

struct Kind {
    const char* table;
    // These columns open each printout of the kind. ShownValues puts them before the case's own
    // columns, and the empty-list test counts one caption for each of them.
    std::vector<const char*> identity;
    // Expected as the last line of an empty list, and nowhere in the printout of a filled one.
    const char* noRow;
    const char* otherReturn; // the other kind's return, never named in this kind's captions
};

// Trusts have four identity columns and companies three, so the same extra columns give printouts
// of different length for the two kinds.
const Kind kTrust{"KAMSearch",
                  {"TrustName", "TrustRegNo", "TrustTaxNo", "TrustsSARSOffice"},
                  "No trust meets the conditions of this list.",
                  "IT14"};
const Kind kCompany{"KAMSearchComp",
                    {"CompanyRegName", "CompanyRegNo", "CompanySARSOffice"},
                    "No company meets the conditions of this list.",
                    "IT12"};

struct Case {
    // Points at kTrust or kCompany, which live as long as the program. The case takes its table,
    // its leading columns and its no-row text from there.
    const Kind* kind;
    const char* templateName;
    const char* heading;
    // The order matters: the values are compared with the printout position by position. An empty
    // list means the template shows the identity columns alone.
    std::vector<const char*> columns;  // after the identity columns, in order
    // Only captions worth pinning down are listed, and their order is not checked. With an empty
    // list the captions are still counted, but their wording is left open.
    std::vector<const char*> captions; // column captions that must stand in the printout
};

// None of these names ends in "Date" or is an amount, so as text columns they get "zq" values.
// Fourteen flags and the four identity columns of a trust make 18 columns.
const std::vector<const char*> kStatusFlags = {
    "IRP6ReceivedCHK1", "IRP6SubmittedCHK1",   "IRP6ReceivedCHK2",   "IRP6SubmittedCHK2",        "IRP6SubmittedCHK3",
    "IT12ReceivedCHK1", "IT12SubmittedCHK1",   "IT12RecAckCHK1",     "IT12ExtensionAppliedCHK1", "AssBackFromSARSCHK1",
    "ObjectLodgedCHK1", "RecObjectLodgedCHK1", "ObjectResolvedCHK1", "TrustsFinsSignedCHK1"};
// Must stand before kServiceRequest, which copies from it while the constants of this file are
// initialised in their order of definition.
const std::vector<const char*> kObjections = {"ObjectLodgedDate", "ObjectLodged",    "RecObjectLodgedDate",
                                              "ServReqNo",        "RecObjectLodged", "ObjectResolvedDate",
                                              "ObjectResolved"};
// Takes the first five objection columns, up to and including "RecObjectLodged", and leaves out
// the two about the resolved objection. A column inserted among the first five changes this list
// too.
const std::vector<const char*> kServiceRequest(kObjections.begin(), kObjections.begin() + 5);

const std::vector<Case>& Cases() {
    // Built at the first call and kept, so pointers to its elements, such as the one
    // WidestListsAsPdf holds, stay valid.
    static const std::vector<Case> cases = {
        {&kTrust, "KAMTrustAll.rpt", "List of All Trusts In The Database.", {}, {"Trust name"}},
        {&kTrust,
         "KAMTruststatusall.rpt",
         "List of Status of All Trusts In The Database.",
         kStatusFlags,
         {"IT12TR rec.", "Fins signed"}},
        {&kTrust,
         "KAMTrustIRP6StatusP1.rpt",
         "List of All IRP6 1st Period In The Database.",
         {"IRP6Received1Date", "ProvAmtPaid", "IRP6Submitted1Date", "ProvAmtDue"},
         {}},
        {&kTrust,
         "KAMTrustIRP6StatusP2.rpt",
         "List of All IRP6 2nd Period In The Database.",
         {"IRP6Received2Date", "ProvAmtPaid", "IRP6Submitted2Date", "ProvAmtDue"},
         {}},
        {&kTrust,
         "KAMTrustIRP6StatusP3.rpt",
         "List of All IRP6 3rd Period In The Database.",
         {"ProvAmtPaid", "IRP6Submitted3Date", "ProvAmtDue", "RefundPayRec"},
         {}},
        {&kTrust,
         "KAMTrustit12status.rpt",
         "Status of IT12TR's.",
         {"IT12ReceivedDate", "IT12Waiting", "AssExtAppliedDate", "AssExtGrantedDate", "AssesExtReason",
          "IT12SubmittedDate"},
         {"IT12TR received", "IT12TR submitted"}},
        {&kTrust,
         "KAMTrustit12notsubed.rpt",
         "Status of IT12TR's Not Submitted Yet.",
         {"IT12ReceivedDate", "IT12Waiting", "AssExtAppliedDate", "AssExtGrantedDate", "AssesExtReason"},
         {"IT12TR received"}},
        {&kTrust,
         "KAMTrustIT12Documents.rpt",
         "IT12TR's List Documents submitted.",
         {"AssExtAppliedDate", "AssesExtReason", "IT12SubmittedDate"},
         {"IT12TR submitted"}},
        {&kTrust,
         "KAMTrustit12NotBackFromSars.rpt",
         "List of all IT12TR's submitted but no assessment back from SARS.",
         {"IT12SubmittedDate"},
         {"IT12TR submitted"}},
        {&kTrust, "KAMTrustIT12Objections.rpt", "List IT12TR objection status.", kObjections, {}},
        {&kTrust, "KAMTrustitserviceReqno.rpt", "Service Request Number.", kServiceRequest, {}},
        {&kTrust,
         "KAMTrustListTaxIncs.rpt",
         "List of Trusts with taxable incomes between 100000 and 200000.",
         {"InvIncome"},
         {}},
        {&kTrust,
         "KAMTrustFins.rpt",
         "List of Financials Status.",
         {"ObjectResolvedDate", "ObjectResolved"},
         {"Financials signed", "Reason not signed"}},

        {&kCompany, "KAMCompAll.rpt", "List of All Companies In The Database.", {}, {"Company name"}},
        {&kCompany,
         "KAMCompStatusAll.rpt",
         "List of Status of All Companies In The Database.",
         kStatusFlags,
         {"IT14 rec.", "Fins signed"}},
        {&kCompany,
         "KAMCompIRP6StatusP1.rpt",
         "List of All IRP6 1st Period In The Database.",
         {"IRP6Received1Date", "ProvAmtPaid", "IRP6Submitted1Date", "ProvAmtDue"},
         {}},
        {&kCompany,
         "KAMCompIRP6StatusP2.rpt",
         "List of All IRP6 2nd Period In The Database.",
         {"IRP6Received2Date", "ProvAmtPaid", "IRP6Submitted2Date", "ProvAmtDue"},
         {}},
        {&kCompany,
         "KAMCompIRP6StatusP3.rpt",
         "List of All IRP6 3rd Period In The Database.",
         {"ProvAmtPaid", "IRP6Submitted3Date", "ProvAmtDue", "RefundPayRec"},
         {}},
        {&kCompany,
         "KAMCompIT14Status.rpt",
         "Status of IT14's.",
         {"IT12ReceivedDate", "IT12Waiting", "AssExtAppliedDate", "AssExtGrantedDate", "AssesExtReason",
          "IT12SubmittedDate"},
         {"IT14 received", "IT14 submitted"}},
        {&kCompany,
         "KAMCompIT14NotSubed.rpt",
         "Status of IT14's Not Submitted Yet.",
         {"IT12ReceivedDate", "IT12Waiting", "AssExtAppliedDate", "AssExtGrantedDate", "AssesExtReason"},
         {"IT14 received"}},
        // The company's list of all documents also copies the extension-granted date.
        {&kCompany,
         "KAMCompIT14Documents.rpt",
         "IT14's List Documents submitted.",
         {"AssExtAppliedDate", "AssExtGrantedDate", "AssesExtReason", "IT12SubmittedDate"},
         {"IT14 submitted"}},
        {&kCompany,
         "KAMCompit14NotBackFromSars.rpt",
         "List of all IT14's submitted but no assessment back from SARS.",
         {"IT12SubmittedDate"},
         {"IT14 submitted"}},
        {&kCompany, "KAMCompit14Objections.rpt", "List IT14 objection status.", kObjections, {}},
        {&kCompany, "KAMCompitserviceReqno.rpt", "Service Request Number.", kServiceRequest, {}},
        {&kCompany,
         "KAMCompListTaxIncs.rpt",
         "List of Companies with taxable incomes between 100000 and 200000.",
         {"InvIncome"},
         {}},
        {&kCompany,
         "KAMCompFins.rpt",
         "List of Financials Status.",
         {"ObjectResolvedDate", "ObjectResolved"},
         {"Financials signed", "Reason not signed"}},
    };
    return cases;
}

class KamEntityTemplates : public ProgramFolderTest {
  protected:
    void SetUp() override {
        // The path has to be set first: it names the file made on the next line, and
        // OpenPrintDatabase goes by it in FillRows and Run. A failed assertion in here keeps the
        // test body from running.
        data::CD().app.DbPathPrint = folder.file("ZADARARI.mdb");
        ASSERT_TRUE(schema::MakePrintDatabase(data::CD().app.DbPathPrint).ok);
        for (const Case& c : Cases())
            ASSERT_TRUE(QFile::copy(QDir(TemplatesDir()).filePath(c.templateName), folder.file(c.templateName)))
                << c.templateName;
        FillRows(true);
    }
    // The report control and the client data outlive a single test. The windows, the destination,
    // the file name and the database path are put back here so that the next test does not begin
    // with this one's settings.
    void TearDown() override {
        for (auto* w : report::rptMainReport().OpenPreviews()) delete w;
        auto& rpt = report::rptMainReport();
        rpt.Destination = report::ToWindow;
        rpt.PrintFileName.clear();
        data::CD().app.DbPathPrint.clear();
    }

    // One row in each of the two list tables, or none.
    void FillRows(bool oneRow) {
        auto database = report::OpenPrintDatabase();
        for (const char* table : {kTrust.table, kCompany.table}) {
            report::Fields row;
            // The fields are paired with their column names, so it does not matter that the map
            // yields them in alphabetical order.
            for (const auto& [column, value] : RowValues(table)) row.emplace_back(column, value.stored);
            // With no rows the refill leaves the table empty, which is how the empty-list test
            // replaces the row that SetUp has written.
            report::RefillListTable(*database, table,
                                    oneRow ? std::vector<report::Fields>{row} : std::vector<report::Fields>{});
        }
        database->Close();
    }

    // Runs the template of `c` under its heading to `destination`; the run's outcome.
    report::Outcome Run(const Case& c, int destination, const QString& printFile = QString()) {
        auto database = report::OpenPrintDatabase();
        report::WriteHeadingRow(*database, "AllDetailsHeader", {{"Name", QString(c.heading)}});
        database->Close();
        auto& rpt = report::rptMainReport();
        rpt.ReportFileName = report::TemplatePath(c.templateName);
        rpt.WindowTitle = QStringLiteral("KAM Report") + report::kExportHint;
        rpt.Destination = destination;
        rpt.PrintFileName = printFile;
        return rpt.Run();
    }
    QString PreviewText(const Case& c) {
        const report::Outcome o = Run(c, report::ToWindow);
        EXPECT_TRUE(o.ok) << c.templateName << ": " << o.reason.toStdString();
        // The last preview is read only after a successful run, since otherwise it could belong to
        // an earlier case. A failed run gives an empty text, and the caller's comparison with the
        // heading then fails too.
        return o.ok ? report::rptMainReport().LastPreview()->report().plainText() : QString();
    }
};

// The shown values of a case's columns, identity first.
QStringList ShownValues(const Case& c) {
    const auto values = RowValues(c.kind->table);
    QStringList shown;
    std::vector<const char*> columns = c.kind->identity;
    columns.insert(columns.end(), c.columns.begin(), c.columns.end());
    // The lookup with at() throws for a column the table does not have, so a misspelt name in a
    // case stops the test instead of adding an empty value to the expected list.
    for (const char* column : columns) shown << values.at(column).shown;
    return shown;
}

} // namespace

TEST_F(KamEntityTemplates, EachListShowsItsHeadingAndExactlyItsColumnsInOrder) {
    for (const Case& c : Cases()) {
        ASSERT_NE(report::FindInCatalogue(c.templateName), nullptr) << c.templateName;
        const QString text = PreviewText(c);
        const QStringList lines = text.split('\n');
        ASSERT_FALSE(lines.isEmpty()) << c.templateName;
        EXPECT_EQ(lines.front(), c.heading) << c.templateName;
        // The table: one caption per column, then the row's values, cell by cell.
        const QStringList expected = ShownValues(c);
        // For KAMTrustAll.rpt with its four columns this is 1 + 2 * 4 = 9 lines: the heading, four
        // captions and four values. The assertion is fatal because the slices below count on this
        // layout.
        ASSERT_EQ(lines.size(), 1 + 2 * expected.size()) << c.templateName << "\n" << text.toStdString();
        EXPECT_EQ(lines.mid(1 + expected.size()), expected) << c.templateName;
        // No other column of the row reaches the printout, not even in part.
        for (const auto& [column, value] : RowValues(c.kind->table)) {
            // As the shown values are unique, finding one among the expected values means that its
            // column belongs to this list.
            if (expected.contains(value.shown)) continue;
            EXPECT_FALSE(text.contains(value.stored.toString())) << c.templateName << " shows " << column.toStdString();
        }
        // Only the lines between the heading and the values are searched, and a caption must fill
        // its whole line to match.
        for (const char* caption : c.captions)
            EXPECT_TRUE(lines.mid(1, expected.size()).contains(caption)) << c.templateName << ": " << caption;
        EXPECT_FALSE(text.contains(c.kind->otherReturn)) << c.templateName;
        EXPECT_FALSE(text.contains(c.kind->noRow)) << c.templateName;
    }
}

TEST_F(KamEntityTemplates, AnEmptyListShowsTheHeadingAndTheNoRowLine) {
    // SetUp has already written a row into both tables, so they are emptied before the first
    // template runs.
    FillRows(false);
    for (const Case& c : Cases()) {
        const QStringList lines = PreviewText(c).split('\n');
        ASSERT_FALSE(lines.isEmpty()) << c.templateName;
        EXPECT_EQ(lines.front(), c.heading) << c.templateName;
        EXPECT_EQ(lines.back(), c.kind->noRow) << c.templateName;
        // Heading, captions and the no-row line: KAMTrustAll.rpt gives 2 + 4 = 6 lines. The
        // captions are thus printed even when there is nothing below them.
        EXPECT_EQ(lines.size(), 2 + int(c.kind->identity.size() + c.columns.size())) << c.templateName;
    }
}

// The widest list of each kind as the PDF a practitioner exports: the heading and every
// value of the row on one page (the captions wrap in their narrow columns).
TEST_F(KamEntityTemplates, WidestListsAsPdf) {
    for (const char* name : {"KAMTruststatusall.rpt", "KAMCompit14Objections.rpt"}) {
        const Case* c = nullptr;
        for (const Case& k : Cases())
            if (QString(k.templateName) == name) c = &k;
        ASSERT_NE(c, nullptr);
        // Dropping the four characters of ".rpt" gives, for example,
        // "Printing/KAMTruststatusall.doc". The path of the PDF read below is derived from this
        // name by PdfBeside.
        const QString doc = folder.file(QStringLiteral("Printing/%1.doc").arg(QString(name).chopped(4)));
        const report::Outcome o = Run(*c, report::ToFile, doc);
        ASSERT_TRUE(o.ok) << o.reason.toStdString();
        const QStringList pages = PdfPages(report::PdfBeside(doc));
        // Fatal, because the checks below read pages[0]. It also proves that the columns do not
        // push the list onto a second page.
        ASSERT_EQ(pages.size(), 1) << name;
        EXPECT_TRUE(pages[0].contains(c->heading)) << pages[0].toStdString();
        // The values are looked for anywhere on the page, without regard to order; the order is
        // covered by the preview test.
        for (const QString& v : ShownValues(*c)) EXPECT_TRUE(pages[0].contains(v)) << name << ": " << v.toStdString();
    }
}
