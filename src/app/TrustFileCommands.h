#pragma once
// The Trusts menu's File commands (mnuTrustFile(1) to (9)): Initialise, Browse, Save, Save
// As, Temporary Off-Line Save, Delete and the three hidden items, with the checks they
// share (the grid and the trust calculators closed through their OK, the log-on asked
// for, the master trust database proved reachable), and the leaving of a trust.

#include <QString>

class QWidget;

namespace ui {
class Form;
class Label;
class TextBox;
} // namespace ui

namespace app {

class MDIForm1;

// Step A: the itemisation grid, the rental-income and the capital-gains calculators of
// the trust closed through their OK.
void CloseTrustCalculators();
// The save of the open trust: over its record when it has one (TrustFromStore, or for
// Save alone TrustSavedAsNew), else as a new trust. A failure is shown; true when saved.
bool SaveOpenTrust(bool alsoSavedAsNew);
// Leaves the open trust (the store's NEWUNLOADTRUST) and shows the normal pointer.
void NEWUNLOADTRUST();
// Gives the trust up with the unsaved-changes prompt (the admin manager's searches).
void SaveTrustUnsaved();
// The start-up's recovery of a temporary off-line trust save, shown in the trust details.
void GET_TEMP_TRUST_DATA();
// The handler of the item array mnuTrustFile, by item number.
void mnuTrustFile_Click(int index);

// The message of a command that needs the master: not logged on (false, the question
// asked), or the master unreachable (false, the network message with `threeLines`).
bool TrustMasterReady(const QString& logOnQuestion, const QString& title, bool threeLines);

// The three fields every trust file window shows: "Trust Name", "Trust Reg No." and
// "Tax No.", each with its ":" separator, from `top` down in `parent`.
struct TrustFields {
    ui::TextBox *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
};
TrustFields AddTrustFields(QWidget* parent, int top, bool readOnly);

// Connects the items and installs the trust's saves among the log-off's saves.
void InstallTrustFileCommands(MDIForm1& main);

} // namespace app
