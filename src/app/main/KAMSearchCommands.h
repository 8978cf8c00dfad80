#pragma once
// The admin manager's search of individual taxpayers on the KA&M menu ("Personal
// taxpayers" > "KAM Search"): the window opens for a logged-on user whose master person
// database answers.

namespace app {

class MDIForm1;

void mnuKAMSearch_Click();
// The same for trusts ("Trusts" > "KAM Search") and companies ("Companies/cc's" > "KAM Search").
void mnuKAMTrustsSearch_Click();
void mnuKAMCompSearch_Click();
// Gives the searches the File menus' routines that give up the open client
// (admin::SetOpenClientRelease): the main window sets it once as it starts.
void SetKAMSearchRelease();
// Connects the three search items of the KAM menu.
void AddKAMSearchCommands(MDIForm1& main);

} // namespace app
