#pragma once
// The deductions screen's two pages of the individual's statements of assets and
// liabilities, "Ass && Liab (Loc)" and "Ass && Liab (For)", and the three fields of its
// "Misc. Info" page that belong with them (UDZ building cost, learnerships registered and
// completed). The deductions screen builds its tab pages and hands them here; its
// activation calls Fill after its own fields, and its AssetLiabPrint is
// individual::AssetLiabPrint (printouts.h).

#include "platform/ui/ControlArray.h"

#include <QObject>

namespace ui {
class CommandButton;
class Frame;
class Label;
class NumberEdit;
class OptionButton;
} // namespace ui

namespace individual {

class AssLiabPages : public QObject {
    Q_OBJECT
  public:
    // Builds the controls on the two pages (owned by them).
    AssLiabPages(QWidget* localPage, QWidget* foreignPage, QObject* parent = nullptr);

    // Connects the "Misc. Info" fields: each stores its value, and the learnership counts
    // form their allowances (20 000 and 30 000 rand each).
    void AttachMiscInfo(ui::NumberEdit* num4480UDZ, ui::NumberEdit* num4498LearnReg, ui::NumberEdit* num4499LearnComp);

    // Activation: every line from its variable, through the change handling, then the
    // foreign totals entered earlier.
    void Fill();

    // Local page.
    ui::ControlArray<ui::NumberEdit> numAssets;      // 0..16 (15 and 16 stand in rows 4 and 6)
    ui::ControlArray<ui::NumberEdit> numLiabilities; // 0..4
    ui::NumberEdit* numTotAssets = nullptr;
    ui::NumberEdit* numTotLiabilities = nullptr;
    ui::NumberEdit* numNetAssLib = nullptr;
    ui::Label* lblNetAssLib = nullptr;
    ui::CommandButton* cmdAssLiabLPrint = nullptr;
    ui::Frame* frmAssLiabLPrint = nullptr;
    ui::OptionButton* optAssLiabLEngPrint = nullptr;
    ui::OptionButton* optAssLiabLAfriPrint = nullptr;
    ui::CommandButton* cmdAssLiabLVR = nullptr;
    ui::CommandButton* cmdAssLiabLPD = nullptr;
    ui::CommandButton* cmdAssLiabLCancel = nullptr;

    // Foreign page.
    ui::ControlArray<ui::NumberEdit> numAssetsFor;      // 0..16 in screen order
    ui::ControlArray<ui::NumberEdit> numLiabilitiesFor; // 0..4
    ui::NumberEdit* numTotAssetsFor = nullptr;
    ui::NumberEdit* numTotLiabilitiesFor = nullptr;
    ui::NumberEdit* numNetAssLibFor = nullptr;
    ui::Label* lblNetAssLibFor = nullptr;
    ui::NumberEdit* numForeignAssets = nullptr;
    ui::NumberEdit* numForeignLiabilities = nullptr;
    ui::CommandButton* cmdAssLiabAPrint = nullptr;
    ui::Frame* frmAssLiabAPrint = nullptr;
    ui::OptionButton* optAssLiabAEngPrint = nullptr;
    ui::OptionButton* optAssLiabAAfriPrint = nullptr;
    ui::CommandButton* cmdAssLiabAVR = nullptr;
    ui::CommandButton* cmdAssLiabAPD = nullptr;
    ui::CommandButton* cmdAssLiabACancel = nullptr;

  private:
    void buildPage(QWidget* page, bool foreign);
    void localAssetChanged(int i);
    void localLiabilityChanged(int j);
    void foreignAssetChanged(int i);
    void foreignLiabilityChanged(int j);
    void localNet();
    void foreignNet();
    void printChoice(bool foreign, int destination);
};

} // namespace individual
