#pragma once
// The admin manager's search of individual taxpayers on the KA&M menu ("Personal
// taxpayers" > "KAM Search"): the window opens for a logged-on user whose master person
// database answers.

namespace app {

class MDIForm1;

void mnuKAMSearch_Click();
// Connects the menu item and gives the search the File menu's initialise.
void InstallKAMPersonalSearch(MDIForm1& main);

} // namespace app
