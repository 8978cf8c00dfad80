#pragma once
// The program's entry: application object, program folder, look, the main window with its
// start-up, the event loop, and shut-down.

namespace app {
int RunApplication(int argc, char** argv);
}
