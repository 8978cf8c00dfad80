#pragma once
// Fixtures of the company's windows and printouts: a program folder with a print
// database holding the company's print tables and the itemised particulars' two tables,
// the company templates beside the program, a working company database with
// TempAdjustments and TempCompanyCapGains, and a clean client data module. The schedules of adjustments
// and capital gains run the program's own itemised-list writer.

#include "support/PdfText.h"
#include "support/TempProgramFolder.h"

#include <QString>
#include <QVariant>

namespace company_tests {

class CompanyFolderTest : public testing_support::ProgramFolderTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // One column of the single row of a print table.
    QVariant printed(const QString& table, const QString& column) const;
    // Adds an adjustment line to the working TempAdjustments.
    void addAdjustment(double key, const QString& source, double amount) const;
    // A line of the itemised capital gains (TempCompanyCapGains).
    void addCapitalGain(double key, const QString& source, double amount) const;
    // The text of the preview of the last run, exported as a PDF.
    QString lastPreviewText(const QString& name) const;
};

} // namespace company_tests
