#pragma once
// The itemisation grid: one window in which an itemisable amount of the income,
// deductions, capital-gains, trust and company screens is entered as rows of its working
// table. The calling screen sets the hand-over fields (ItemiseCaller and the list index or
// the asset or property number) and shows the window; the window binds its grid to the
// open client's rows of that list. Its OK writes the totals and itemised flags back into
// the calling screen, enables that screen again and recalculates it. Closing the window by
// any means runs the OK, since its rows are already stored.

#include "platform/ui/Form.h"

#include <functional>
#include <memory>

namespace db {
class Database;
}
namespace ui {
class CommandButton;
class DataGrid;
class Label;
} // namespace ui
namespace itemise {
struct List;
}

namespace individual {

class frmItemise;

// The data control of the grid: the working database and the list it is bound to.
class ItemiseDataControl {
  public:
    explicit ItemiseDataControl(frmItemise& owner) : owner_(owner) {}
    // Binds the grid to the list of the hand-over fields (activation).
    void Bind();
    // Ends a cell edit in progress, writes a pending row and reads the rows again.
    void Refresh();
    std::shared_ptr<db::Database> Database;
    const itemise::List* List = nullptr;
    double Key = 0;   // the client key the rows carry
    int Number = 0;   // the asset or property number of a filtered list

  private:
    frmItemise& owner_;
};

class frmItemise : public ui::Form {
    Q_OBJECT
  public:
    frmItemise();
    ~frmItemise() override;

    // The OK: totals back to the calling screen, then the window unloads. Runs from the
    // button, from the closing of the window and from the commands that close an open grid.
    void cmdOKItemise_Click();
    // The totals of the three screens with several lists.
    void AddIncomeScreenTotals();
    void AddTrustTotals();

    ui::DataGrid* dbgItemise = nullptr;
    ItemiseDataControl Data1{*this};
    ui::Label* sivbLB1 = nullptr; // the prompt line
    ui::CommandButton* cmdOKItemise = nullptr;
    ui::CommandButton* cmdHelp = nullptr;

  protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

  private:
    void AddDeductionScreenTotals();
    void singleListTotals();
    void cgtCostTotal();       // one cost of a capital-gains asset
    void cgtAdditionalGains(); // the gains from trusts and other sources
    void trustCGTCostTotal();  // one cost of a trust's capital-gains asset
    void applyLayout();
    void showPrompt();
    void beforeColUpdate(int col, const QVariant& old, bool& cancel);
    void beforeRowUpdate(bool& cancel);
    void beforeColEdit(int col, bool& cancel);
    void reportUnread();
    void cmdHelp_Click();

    bool running_ = false; // the OK is under way
};

// The trust's screens take the grid's totals back through this one interface, which the
// trust library implements (the grid's library does not link the trust's windows): after
// the income and expenditure totals are stored in the trust, IncExpReturned refills and
// enables that window; after a rental property's maintenance total and flag are stored,
// RentalReturned shows them in the rental calculator, enables it and recalculates it;
// CGTReturned does the same for a capital-gains asset's cost in the trust's capital gains
// calculator.
class TrustItemiseReturns {
  public:
    virtual ~TrustItemiseReturns() = default;
    virtual void IncExpReturned() = 0;
    virtual void RentalReturned() = 0;
    virtual void CGTReturned() = 0;
};
// Set once at start-up (the main window's constructor, with trust::ItemiseReturns()).
void SetTrustItemiseReturns(TrustItemiseReturns& returns);
// The interface set; throws std::logic_error when none was set, so a trust list's totals
// are never dropped without a word.
TrustItemiseReturns& TrustItemise();

// Installs the grid's routines in the income and deductions screens' services.
void InstallItemiseGrid();
// The grid's OK as the shut-down, the log-off and the file commands run it while the grid
// is open: its rows' totals go to the screen that opened it; with the grid not loaded only
// the open flag is cleared.
void OkOpenItemiseGrid();

} // namespace individual
