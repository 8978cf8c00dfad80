// Test main for headless areas: a core application, so Qt's file and text classes
// behave as in the program. Above the engine (KELVOR_TEST_ENGINE_SIDE) the engine's
// window side is the headless one, as in every process without windows.
#include <QCoreApplication>
#include <gtest/gtest.h>

#ifdef KELVOR_TEST_ENGINE_SIDE
#include "engine/WindowSide.h"
#endif
#ifdef KELVOR_TESTS_WITH_STORE
#include "store/window_side.h"
#endif

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
#ifdef KELVOR_TEST_ENGINE_SIDE
    engine::SetWindowSide(&engine::HeadlessWindowSide());
#endif
#ifdef KELVOR_TESTS_WITH_STORE
    // No windows: the store's questions get the headless answers (a newer save is never
    // replaced, a failed release is only returned, no window to close); the workstations
    // the tests fork inherit it. A test stands its own side in and puts this one back.
    static store::HeadlessWindowSide headless;
    store::SetWindowSide(&headless);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
