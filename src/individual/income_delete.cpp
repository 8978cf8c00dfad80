#include "individual/income_delete.h"

#include "data/PersonData.h"
#include "platform/ui/DeleteQuestion.h"

#include <algorithm>

namespace individual {

bool ConfirmCertificateDelete(const data::Person& p) {
    const int count = std::max<int>(1, p.CertMaxNum());
    const int k = std::clamp<int>(p.CertIdx, 1, count);
    QString name;
    if (static_cast<size_t>(k) <= p.Certificates.size()) {
        const data::TaxCertificate& c = p.Certificates[static_cast<size_t>(k - 1)];
        name = c.CertEmpSource.trimmed().isEmpty() ? c.CertNo_1 : c.CertEmpSource;
    }
    return ui::ConfirmDelete(QStringLiteral("the tax certificate"), name, QStringLiteral("certificate"), k, count);
}

bool ConfirmStatementDelete(const data::Person& p) {
    const int k = p.LBTCurrent;
    const QString name = k >= 1 && k <= p.LBTMaxNum() ? p.LBT[static_cast<size_t>(k)].Address : QString();
    return ui::ConfirmDelete(QStringLiteral("the statement"), name, QStringLiteral("statement"), k, p.LBTMaxNum());
}

} // namespace individual
