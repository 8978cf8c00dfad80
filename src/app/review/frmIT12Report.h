#pragma once
// "ITR12 Report": the open individual's income tax return on screen, five tabs laid out as
// the pages of the printed return, with paging through the certificates, vehicles,
// statements, capital-gain lines, company cars and dividends, and the print frame that
// sends the return and its overflow schedules to the printer or to preview windows. A
// viewer: nothing typed into it reaches the client data.

#include "app/review/it12_review_panels.h"
#include "platform/ui/Form.h"
#include "reports/return/return_print.h"

#include <map>
#include <optional>

namespace ui {
class CommandButton;
class Frame;
class Label;
class OptionButton;
class TabControl;
} // namespace ui

namespace app {

class frmIT12Report : public ui::Form {
    Q_OBJECT
  public:
    frmIT12Report();

    ui::TabControl* SSIndexTab1 = nullptr;
    ui::CommandButton *cmdPrint = nullptr, *cmdOKItemise = nullptr;
    ui::Frame* fraPrint = nullptr;
    ui::CommandButton *cmdPD = nullptr, *cmdVR = nullptr, *cmdPrintCancel = nullptr;
    ui::CommandButton *Command1 = nullptr, *cmdOKTFI = nullptr, *cmdViewAddUDZ = nullptr, *cmdCloseAddInfo = nullptr;
    ui::OptionButton *optLocal = nullptr, *optForeign = nullptr;

    // Any control of the window by its name ("numIncomeRec(3)", "Label1(300)", ...).
    template <class W> W* Get(const QString& name) const { return qobject_cast<W*>(controls_.at(name)); }
    QWidget* Control(const QString& name) const { return controls_.at(name); }

    // Window-level lists and positions, rebuilt at every activation.
    std::vector<schema::CGTLine> CGTLines;
    int16_t CGTLineIdx = 0, CGTLineCount = 0, CGTAssetsListed = 0;
    std::vector<schema::DividendEntry> Dividends;
    int16_t LDTFMaxNum = 0, LDTFCurrent = 0;
    std::vector<schema::CompanyCarFigures> Cars;
    int16_t CMVCurrent = 0, CMVCaptionNo = 0;
    int16_t AssLiabLocalFlag = 0, AssLiabForeignFlag = 0;
    int16_t MedMemberMonths = 0;
    // The counts the last Print took; the print buttons run the schedules by them.
    std::optional<itr12::ReturnCounts> PrintedCounts;

    void SetRecordsKeptFields();
    void SetAssLiabOptions();
    void ShowStatement(bool foreign);
    void cmdPrint_Click();
    void RunPrintouts(int destination);

  protected:
    void Form_Activate() override;

  private:
    template <class T> ui::Frame* build(QWidget* parent, const it12::Panel<T>& panel);
    template <class T> void fill(const it12::Panel<T>& panel, const T& entry);
    ui::CommandButton* button(QWidget* parent, const QString& name, const QString& caption);
    ui::Label* label(QWidget* parent, const QString& name, const QString& caption);
    void setField(const QString& name, it12::Show show, const QVariant& value);
    void setChoice(const QStringList& controls, int select);
    void enablePair(const QString& previous, const QString& next, bool enabled);

    // The repeating sets: fill entry i, then the caption.
    void fillCertificate();
    void fillVehicle();
    void fillStatement();
    void fillCar();
    void fillCGTLine();
    void fillDividend();
    void LoadTaxFreeDivs();

    std::map<QString, QWidget*> controls_;
};

} // namespace app
