#pragma once
// The admin manager's search window of individual taxpayers, "Kelvor Admin Manager
// (Personal/Provisional):- Searches": eleven lists, their conditions, the order and the
// Search (kam_person_search.h does the work; this window only holds the user's choice).

#include "admin/kam_person_search.h"
#include "admin/kam_search_controls.h"
#include "platform/ui/Form.h"

#include <functional>

namespace ui {
class CheckBox;
class CommandButton;
class Frame;
class OptionButton;
} // namespace ui

namespace admin {

class frmKAMPersonalSearch : public ui::Form, public ConditionControls {
    Q_OBJECT
  public:
    frmKAMPersonalSearch();

    ui::CheckBox* Check1 = nullptr;
    ui::OptionButton* Option1 = nullptr;
    ui::OptionButton* Option2 = nullptr;
    ui::OptionButton* Option3 = nullptr;
    ui::OptionButton* Option4 = nullptr;
    ui::OptionButton* Option5 = nullptr;
    ui::OptionButton* Option6 = nullptr;
    ui::OptionButton* Option7 = nullptr;
    ui::OptionButton* Option8 = nullptr;
    ui::OptionButton* Option9 = nullptr;
    ui::OptionButton* Option10 = nullptr;
    ui::OptionButton* Option11 = nullptr;
    ui::CheckBox* Check3 = nullptr; // beside the income range
    ui::Frame* Frame2 = nullptr;
    ui::OptionButton* Option15 = nullptr; // "Last Name"
    ui::OptionButton* Option16 = nullptr; // "Tax Ref. Number"
    ui::OptionButton* Option17 = nullptr; // "ID Number"
    ui::CommandButton* cmdOK = nullptr;
    ui::CommandButton* cmdSearch = nullptr;

    // The sort expression of the stored-value lists, and the snapshot's path.
    QString OrderKey;
    QString SnapshotPath;

    // The controls as the user left them.
    PersonSearchChoice Choice() const;

    void ListOption_Click(int list);
    void Check5_Click();
    void cmdSearch_Click();

  protected:
    void Form_Load() override;
    void Form_Activate() override;

  private:
    void setOrder(PersonOrder order);
    ui::OptionButton* listOption(int list) const;
};

} // namespace admin
