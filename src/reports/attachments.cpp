#include "reports/attachments.h"

#include "data/ClientData.h"
#include "individual/certificates_print.h"
#include "individual/frmCGTCalcIncome.h"
#include "individual/frmIncome.h"
#include "individual/printouts.h"
#include "platform/ui/Form.h"
#include "reports/itemised/itemised_lists.h"
#include "reports/itemised/itemised_print.h"

namespace reports {

void RunAttachments(const AttachmentChoice& choice) {
    auto& p = data::CD().person;
    if (p.IncludeLBTDetails == 1) ui::Get<individual::frmIncome>().LBTPrint();
    if (choice.includeItemised) {
        itemised::CheckPrintInc();
        if (p.AnyItemised == 1) {
            itemised::PrintItemisedParticulars();
            p.AnyItemised = 0;
        }
        if (choice.cgtOther || p.InclCGTDetails == 1) individual::CGTPrintAttachment(choice.cgtOther);
    }
    if (choice.assetsLocal) individual::AssetLiabPrint(1);
    if (choice.assetsForeign) individual::AssetLiabPrint(2);
    const int destination = data::CD().print.PrintDestination;
    if (choice.taxCertificates && (destination == 0 || destination == 1)) individual::IRPITPrint(destination);
}

} // namespace reports
