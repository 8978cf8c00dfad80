#include "platform/report/PrintPanel.h"

#include "data/ClientData.h"
#include "platform/ui/Modal.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace report {

PrintPanel::PrintPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraPrint"));
    setFrameShape(QFrame::StyledPanel);
    Option1 = new QRadioButton(QStringLiteral("&English print"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("&Afrikaans print"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    cmdPD = new QPushButton(QStringLiteral("P&rint directly to printer"), this);
    cmdPD->setObjectName(QStringLiteral("cmdPD"));
    cmdVR = new QPushButton(QStringLiteral("&View/Export report"), this);
    cmdVR->setObjectName(QStringLiteral("cmdVR"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Option1);
    layout->addWidget(Option2);
    layout->addWidget(cmdPD);
    layout->addWidget(cmdVR);

    connect(cmdPD, &QPushButton::clicked, this, [this] {
        if (standard_) standardClick(1);
    });
    connect(cmdVR, &QPushButton::clicked, this, [this] {
        if (standard_) standardClick(0);
    });
}

void PrintPanel::standardClick(int destination) {
    auto& print = data::CD().print;
    print.PrintDestination = static_cast<int16_t>(destination);
    if (Option1->isChecked() || Option2->isChecked()) {
        ui::Hourglass();
        print.PrintLanguage = Option1->isChecked() ? 0 : 1;
        if (printout_) printout_();
    }
    ui::NormalPointer();
    hide();
}

} // namespace report
