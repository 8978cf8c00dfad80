#pragma once
// The condition controls every admin-manager search window has (the IRP6 period and its
// not-submitted filter, the return's not-submitted filter, the documents date, the
// unresolved-objections filter, the service request number and the income range), made
// and enabled in one place. The windows place them on their own rows.

#include "platform/ui/ControlArray.h"

class QWidget;

namespace ui {
class CheckBox;
class DateEdit;
class Frame;
class Label;
class NumberEdit;
class OptionButton;
class TextBox;
} // namespace ui

namespace admin {

struct ConditionControls {
    ui::Frame* Frame1 = nullptr;
    ui::ControlArray<ui::OptionButton> Option13; // "P1", "P2", "P3"
    ui::CheckBox* Check2 = nullptr;
    ui::CheckBox* Check6 = nullptr;
    ui::CheckBox* Check5 = nullptr;
    ui::DateEdit* dtBeginExtDue = nullptr;
    ui::CheckBox* Check4 = nullptr;
    ui::TextBox* txtServReqNo = nullptr;
    ui::ControlArray<ui::Label> Label1; // (5) "R", (0) "and R"
    ui::NumberEdit* sidbEdit1 = nullptr;
    ui::NumberEdit* sidbEdit2 = nullptr;
};

// Where the windows put them, in twips: the left edge and the top of each row's line.
struct ConditionPlaces {
    int irp6Left, irp6Top;             // Frame1; Check2 follows it
    int returnLeft, returnTop;         // Check6
    int documentsLeft, documentsTop;   // Check5; the date edit follows it
    int objectionsLeft, objectionsTop; // Check4
    int serviceLeft, serviceTop;       // txtServReqNo
    int rangeLeft, rangeTop;           // "R", sidbEdit1, "and R", sidbEdit2
};

// Makes the controls on `form` at `at`, their names those of the old windows.
void MakeConditionControls(QWidget* form, ConditionControls& c, const ConditionPlaces& at);

// The lists whose conditions are to be enabled; every other condition is disabled.
enum class Conditions { None, IRP6, Return, Documents, Objections, ServiceRequest, IncomeRange };
// Only enabled states change: a value entered for one list waits in its control.
void EnableConditions(ConditionControls& c, Conditions which);

} // namespace admin
