#pragma once
// The questions before the income screen removes a tax certificate or a business
// statement: each holds figures typed from the client's documents, so one click never
// throws them away. They ask the one delete question (platform/ui/DeleteQuestion.h):
// "Delete <what> <name> (<kind> n of m)?" under "DELETE !", Yes and No.

#include <QString>

namespace data {
struct Person;
}

namespace individual {

// The certificate on screen (CertIdx), named by its employer or source, else by its
// certificate number. True on Yes; No and Esc answer false.
bool ConfirmCertificateDelete(const data::Person& p);
// The statement on screen (LBTCurrent), named by its description. True on Yes.
bool ConfirmStatementDelete(const data::Person& p);

} // namespace individual
