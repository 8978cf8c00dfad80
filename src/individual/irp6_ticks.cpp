#include "individual/irp6_ticks.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Edits.h"
#include "platform/vb/vb.h"

#include <QDate>

namespace individual {

void Irp6TickClicked(ui::CheckBox* tick, ui::DateEdit* date, int16_t& flag, double& stored) {
    if (tick->Value() == 1) {
        flag = static_cast<int16_t>(vb::True);
        date->setReadOnly(false);
        date->setBackColor(kTickedColour);
        date->setValue(vb::FromQDate(QDate::currentDate()));
    } else {
        flag = static_cast<int16_t>(vb::False);
        date->setBackColor(kUntickedColour);
        date->setValue(vb::NoDate);
        date->setReadOnly(true);
    }
    stored = Irp6DateToStore(date);
}

void ShowIrp6Tick(ui::CheckBox* tick, ui::DateEdit* date, int16_t flag, double stored) {
    if (stored > vb::EmptyDate) {
        date->setReadOnly(false);
        date->setValue(stored);
    }
    if (flag != 0) {
        tick->setValue(1);
        date->setBackColor(kTickedColour);
    } else {
        tick->setValue(0);
        date->setBackColor(kUntickedColour);
        date->setValue(vb::NoDate);
    }
}

double Irp6DateToStore(ui::DateEdit* date) {
    return date->IsBlank() || date->Value() <= vb::EmptyDate ? vb::EmptyDate : date->Value();
}

} // namespace individual
