#pragma once
// A benchmark runs without windows, as the test mains do: the engine's resets and
// assessments close and show nothing, and the store's questions to the windows get the
// headless answers (a newer save is never replaced, a failed release is only returned).
// A benchmark that saves or opens a client needs both; the store stops at its first save
// without its side.
#include "engine/WindowSide.h"
#include "store/window_side.h"

namespace bench {

inline void SetHeadlessSides() {
    engine::SetWindowSide(&engine::HeadlessWindowSide());
    static store::HeadlessWindowSide store;
    store::SetWindowSide(&store);
}

} // namespace bench
