#include "platform/report/PrintFailure.h"

#include "platform/db/db.h"
#include "platform/ui/Modal.h"

namespace report {

QString FailureText(const QString& printout, const QString& reason) {
    return QStringLiteral("The printout \"%1\" could not be produced.\n\n%2").arg(printout, reason);
}

bool ReportOutcome(const QString& printout, const Outcome& outcome) {
    if (outcome.ok) return true;
    ui::NormalPointer();
    ui::MsgBox(FailureText(printout, outcome.reason), ui::vbExclamation, QStringLiteral("Printout Failed"));
    return false;
}

bool RunPrintout(const QString& printout, const std::function<Outcome()>& body) {
    Outcome outcome;
    try {
        outcome = body();
    } catch (const db::Error& e) {
        outcome = Outcome::Fail(QStringLiteral("The print database could not be written (error %1: %2).")
                                    .arg(e.number())
                                    .arg(e.description()));
    } catch (const std::exception& e) {
        outcome = Outcome::Fail(QString::fromUtf8(e.what()));
    }
    return ReportOutcome(printout, outcome);
}

} // namespace report
