#pragma once
// The admin manager's search windows of trusts, "Kelvor Admin Manager (Trusts):-
// Searches", and of companies, "Kelvor Admin Manager (Company):- Searches": ten lists, their
// conditions, the order and the Search. The two windows are one window over the kind's
// description (kam_entity_search.h does the work; the window only holds the user's choice).

#include "admin/kam_entity_search.h"
#include "admin/kam_search_controls.h"
#include "platform/ui/Form.h"

#include <functional>

namespace ui {
class CommandButton;
class Frame;
class OptionButton;
} // namespace ui

namespace admin {

class frmKAMEntitySearch : public ui::Form, public ConditionControls {
    Q_OBJECT
  public:
    ui::OptionButton* Option1 = nullptr;
    ui::OptionButton* Option3 = nullptr;
    ui::OptionButton* Option4 = nullptr;
    ui::OptionButton* Option5 = nullptr;
    ui::OptionButton* Option6 = nullptr;
    ui::OptionButton* Option7 = nullptr;
    ui::OptionButton* Option8 = nullptr;
    ui::OptionButton* Option9 = nullptr;
    ui::OptionButton* Option11 = nullptr;
    ui::OptionButton* Option12 = nullptr;
    ui::Frame* Frame2 = nullptr;
    ui::OptionButton* Option15 = nullptr; // the name order
    ui::OptionButton* Option16 = nullptr; // the tax number order
    ui::OptionButton* Option17 = nullptr; // "SARS office"
    ui::CommandButton* cmdOK = nullptr;
    ui::CommandButton* cmdSearch = nullptr;

    // The order of the lists: the master table's column and the first-stage table's.
    QString OrderByMaster;
    QString OrderBySearch;
    // The snapshot the last search read.
    QString DbPathSearchCopy;

    const EntityKind& Kind() const { return kind_; }
    // The controls as the user left them.
    EntitySearchChoice Choice() const;

    void ListOption_Click(int list);
    void Check5_Click();
    void cmdSearch_Click();

  protected:
    frmKAMEntitySearch(const EntityKind& kind, const QString& name, const QString& caption, int width);
    void Form_Load() override;
    void Form_Activate() override;

  private:
    void setOrder(EntityOrder order);
    ui::OptionButton* listOption(int list) const;

    const EntityKind& kind_;
};

class frmKAMTrustsSearch : public frmKAMEntitySearch {
  public:
    frmKAMTrustsSearch();
};

class frmKAMCompSearch : public frmKAMEntitySearch {
  public:
    frmKAMCompSearch();
};

} // namespace admin
