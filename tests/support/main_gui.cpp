// Test main for window tests: a widget application on the offscreen platform, so
// windows are created, shown and painted without a display and nothing blocks. Above
// the engine (KELVOR_TEST_ENGINE_SIDE) the engine's window side is the headless one
// until a test's main window sets the program's own.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/ProgramLook.h"

#ifdef KELVOR_TEST_ENGINE_SIDE
#include "engine/WindowSide.h"
#endif
#ifdef KELVOR_TESTS_WITH_STORE
#include "store/window_side.h"
#endif

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#ifdef KELVOR_TEST_ENGINE_SIDE
    engine::SetWindowSide(&engine::HeadlessWindowSide());
#endif
#ifdef KELVOR_TESTS_WITH_STORE
    // Until a test builds the main window (which sets the windows' own side), the store's
    // questions get the headless answers, as they did before any window was set up: a
    // newer save is never replaced, a failed release is only returned, no window closes.
    static store::HeadlessWindowSide headless;
    store::SetWindowSide(&headless);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    // A test that leaves the application's look changed fails, not the tests after it.
    testing_support::LookKept::Install();
    return RUN_ALL_TESTS();
}
