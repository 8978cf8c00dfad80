#include "reports/final_client_report.h"

#include "data/ClientData.h"
#include "platform/os/Mail.h"
#include "platform/report/CombinedPdf.h"
#include "platform/report/FinalReportFiles.h"
#include "platform/report/Render.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Modal.h"
#include "platform/vb/vb.h"

#include <QDir>
#include <QFile>

namespace reports {

namespace {

// Every part path of the person, in the order of the report.
std::vector<QString*> partPaths(data::Person& p) {
    return {&p.FinalPartDisclaimer,       &p.FinalPartFullAss,      &p.FinalPartLBT,
            &p.FinalPartItemLumpSums,     &p.FinalPartItemSITEPAYE, &p.FinalPartItemised,
            &p.FinalPartItemTaxFreeDivs,  &p.FinalPartAdvanced,     &p.FinalPartAssetLiab,
            &p.FinalPartAssetLiabForeign, &p.FinalPartCarAll,       &p.FinalPartCGTDetails,
            &p.FinalPartCGTItemise,       &p.FinalPartCGTOther,     &p.FinalPartTaxCerts};
}

// The PDF of the last final client report, deleted with the parts by the next one.
QString& lastPdf() {
    static QString path;
    return path;
}

const QString kTitle = QStringLiteral("Final Client Report");

} // namespace

QStringList FinalReportParts(const data::Person& p) {
    QStringList out;
    for (const QString* path : partPaths(const_cast<data::Person&>(p)))
        if (!path->isEmpty()) out << *path;
    return out;
}

QString ClientReportPdfPath(const data::Person& p, const QDateTime& when) {
    const QString birth = vb::ToQDate(p.DateOfBirth).toString(QStringLiteral("dd-MM-yyyy"));
    const auto& print = data::CD().print;
    auto part = [](const QString& text) { return report::SafeFileText(text.trimmed()); };
    const QString name = when.toString(QStringLiteral("ddMMyy")) + when.toString(QStringLiteral("hhmmss")) + u'_' +
                         part(p.pers2) + u'_' + part(p.Surname) + u'_' + birth + u'_' + part(print.IntermediaryText1) +
                         u'_' + part(print.IntermediaryText2) + u'_' + part(print.IntermediaryText3) +
                         QStringLiteral(".pdf");
    return QDir(report::PrintingFolder()).filePath(name);
}

FinalClientReportRun::FinalClientReportRun(bool active) : active_(active) {
    if (!active_) return;
    auto& p = data::CD().person;
    // Only what this program wrote for the last report goes: a practitioner's own files
    // in the Printing folder stay.
    for (QString* path : partPaths(p)) {
        if (!path->isEmpty()) {
            QFile::remove(*path);
            QFile::remove(report::PdfBeside(*path));
        }
        path->clear();
    }
    if (!lastPdf().isEmpty()) QFile::remove(lastPdf());
    report::ForgetParts();
    p.ExportToFiles = -1;
}

FinalClientReportRun::~FinalClientReportRun() {
    if (active_) data::CD().person.ExportToFiles = 0;
}

QString FinalClientReportRun::Finish() {
    if (!active_) return {};
    const auto& p = data::CD().person;
    const QStringList parts = FinalReportParts(p);
    const QString pdf = ClientReportPdfPath(p);
    int pages = 0;
    const report::Outcome built = report::WriteCombinedPdf(parts, pdf, &pages);
    int expected = 0;
    for (const QString& part : parts)
        if (auto r = report::WrittenPart(part)) expected += r->pageCount();
    // The disclaimer and the full assessment are always in the report: without either a
    // printout of the run failed.
    const bool whole = !p.FinalPartDisclaimer.isEmpty() && !p.FinalPartFullAss.isEmpty();
    if (!built || !whole || pages != expected || pages == 0) {
        QFile::remove(pdf);
        ui::MsgBox(QStringLiteral("The final client report could not be made, and nothing was mailed.\n\n") +
                       (built ? QStringLiteral("Not every part reached the report.") : built.reason),
                   ui::vbExclamation, kTitle);
        return {};
    }
    lastPdf() = pdf;
    Send_Email(QStringLiteral("Client Report Kelvor.pdf"), pdf, QStringLiteral("Client Report Kelvor.pdf"));
    return pdf;
}

bool Send_Email(const QString& subject, const QString& filePath, const QString& message) {
    os::MailMessage m;
    m.to = data::CD().app.ClientReportRecipient;
    m.subject = subject;
    m.body = message;
    m.attachment = filePath;
    // Told at once when nothing could be started, or as soon as the desktop's mail
    // hand-off ends without a mail program having answered.
    const QString where = QDir::toNativeSeparators(filePath);
    return os::ComposeMail(m, [where] {
        ui::MsgBox(QStringLiteral("No mail program answered, so the final client report was not handed to one. It "
                                  "is ready to be sent by hand:\n\n") +
                       where,
                   ui::vbInformation, kTitle);
    });
}

} // namespace reports
