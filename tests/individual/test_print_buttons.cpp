// Every "Print directly to printer" button of the individual's windows that carries a
// picture carries a printer, not the disk of a save: the practitioner reads the picture
// before the caption.
#include "fixtures.h"

#include "data/ClientData.h"
#include "individual/frmAssLiab.h"
#include "individual/frmDeduct.h"
#include "individual/frmIncome.h"
#include "individual/frmMTC.h"
#include "individual/frmPersDetails.h"
#include "individual/frmProvTaxPaid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Marker.h"
#include "platform/ui/Modal.h"

#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

class PrintButtons : public individual_tests::PrintFolderTest {};

TEST_F(PrintButtons, PrintDirectlyCarriesAPrinter) {
    const QImage printer = ui::PrinterIcon().pixmap(16, 16).toImage();
    struct Window {
        const char* name;
        std::function<ui::Form&()> open;
    } windows[] = {
        {"frmPersDetails", []() -> ui::Form& { return ui::Get<individual::frmPersDetails>(); }},
        {"frmIncome", []() -> ui::Form& { return ui::Get<individual::frmIncome>(); }},
        {"frmDeduct", []() -> ui::Form& { return ui::Get<individual::frmDeduct>(); }},
        {"frmMTC", []() -> ui::Form& { return ui::Get<individual::frmMTC>(); }},
        {"frmAssLiab", []() -> ui::Form& { return ui::Get<individual::frmAssLiab>(); }},
        {"frmProvTaxPaid", []() -> ui::Form& { return ui::Get<individual::frmProvTaxPaid>(); }},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        ui::Form& form = w.open();
        int buttons = 0;
        for (QPushButton* b : form.findChildren<QPushButton*>()) {
            if (!b->text().contains(QStringLiteral("P&rint directly to printer"))) continue;
            if (b->icon().isNull()) continue; // the caption alone
            ++buttons;
            EXPECT_EQ(b->icon().pixmap(16, 16).toImage(), printer) << b->objectName().toStdString();
        }
        EXPECT_GE(buttons, 1);
        form.Unload();
    }
}

} // namespace
