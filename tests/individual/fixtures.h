#pragma once
// Fixtures of the individual's screens and printouts: a program folder with a freshly
// built print database (the personal details and assets and liabilities tables among
// its tables), the templates beside the program, and a clean client data module whose
// clients are settled as they stand.

#include "data/ClientData.h"
#include "platform/ui/Modal.h"
#include "support/PdfText.h"
#include "support/TempProgramFolder.h"

#include <QString>
#include <QVariant>

namespace individual_tests {

class PrintFolderTest : public testing_support::ProgramFolderTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // One column of the single row of a print table.
    QVariant printed(const QString& table, const QString& column) const;
    // Builds the working person database with its settings row DefInvOpt.
    void makePersonDatabase();
};

// The three answers to a Delete question: Yes deletes, No and Esc keep (a Yes/No box
// closed with Esc answers No).
struct DeleteAnswer {
    const char* answer;
    int reply;
    bool deletes;
};
inline constexpr DeleteAnswer kDeleteAnswers[] = {
    {"Yes", ui::vbYes, true}, {"No", ui::vbNo, false}, {"Esc", ui::vbNo, false}};

// The open individual of the client data module.
inline data::Person& P() { return data::CD().person; }

} // namespace individual_tests
