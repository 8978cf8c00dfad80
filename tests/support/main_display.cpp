// Test main for the tests that run on a real X display: the program's windows on the xcb
// platform, a window manager giving and taking the activation, and real modal message
// boxes, answered by the test as a user answers them (a key press or a click on the box
// once it is shown). Focus, activation and modal boxes behave otherwise offscreen with
// scripted answers, which is why these tests exist.
//
// The display is KELVOR_TEST_DISPLAY (scripts/test starts Xvfb with a window manager and
// names it there), else DISPLAY. Listing the tests (--gtest_list_tests) needs no display.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

#include "support/ProgramLook.h"

#include "engine/WindowSide.h"
#include "store/window_side.h"

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) listing = true;
    if (listing) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        QByteArray display = qgetenv("KELVOR_TEST_DISPLAY");
        if (display.isEmpty()) display = qgetenv("DISPLAY");
        if (display.isEmpty()) {
            std::fprintf(stderr,
                         "These tests run on a real X display with a window manager: run them through scripts/test "
                         "(scripts/test -L display runs them alone), or name a display in KELVOR_TEST_DISPLAY.\n");
            return 2;
        }
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    engine::SetWindowSide(&engine::HeadlessWindowSide());
    static store::HeadlessWindowSide headless;
    store::SetWindowSide(&headless);
    ::testing::InitGoogleTest(&argc, argv);
    // A test that leaves the application's look changed fails, not the tests after it.
    testing_support::LookKept::Install();
    return RUN_ALL_TESTS();
}
