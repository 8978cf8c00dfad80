#include "app/GrendaleDisclaimer.h"

#include "data/ClientData.h"
#include "platform/db/db.h"
#include "platform/report/Catalogue.h"
#include "platform/report/FinalReportFiles.h"
#include "platform/report/PrintDatabase.h"
#include "platform/report/PrintFailure.h"
#include "platform/report/ReportControl.h"

namespace app {

bool PrintGrendaleDisclaimer(const DisclaimerInput& input) {
    auto& print = data::CD().print;
    return report::RunPrintout(QStringLiteral("Grendale Disclaimer"), [&]() -> report::Outcome {
        auto database = report::OpenPrintDatabase();
        report::WriteHeadingRow(
            *database, QStringLiteral("GrendaleDisc"),
            {{QStringLiteral("Intermediary Initials"),
              print.IntermediaryText1 + u' ' + print.IntermediaryText2},
             {QStringLiteral("Intermediary Code"), print.IntermediaryText3},
             {QStringLiteral("ClientName"), input.clientInitials + u' ' + input.clientSurname}});
        database->Close();

        auto& rpt = report::rptMainReport();
        rpt.ReportFileName = report::TemplatePath(QStringLiteral("GrendaleDisc.rpt"));
        if (data::CD().person.FinalClientReport == -1 && data::CD().person.ExportToFiles == -1) {
            rpt.Destination = report::ToFile;
            data::CD().person.FinalPartDisclaimer = report::FinalPartPath(
                input.clientInitials, input.clientSurname, QStringLiteral("GrendaleDisc.doc"));
            rpt.PrintFileName = data::CD().person.FinalPartDisclaimer;
            rpt.PrintFileType = report::crptWord;
            if (report::Outcome o = rpt.Run(); !o) return o;
        }
        if (print.PrintDestination == 0) {
            rpt.WindowTitle = QString::fromUtf8(kDisclaimerTitle);
            rpt.Destination = report::ToWindow;
            return rpt.Run();
        }
        if (print.PrintDestination == 1) {
            rpt.Destination = report::ToPrinter;
            return rpt.Run();
        }
        return {};
    });
}

} // namespace app
