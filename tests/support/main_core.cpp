// Test main for headless areas: a core application, so Qt's file and text classes
// behave as in the program. Above the engine (KELVOR_TEST_ENGINE_SIDE) the engine's
// window side is the headless one, as in every process without windows.
#include <QCoreApplication>
#include <gtest/gtest.h>

#ifdef KELVOR_TEST_ENGINE_SIDE
#include "engine/WindowSide.h"
#endif

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
#ifdef KELVOR_TEST_ENGINE_SIDE
    engine::SetWindowSide(&engine::HeadlessWindowSide());
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
