#pragma once
// The one window of a library above the individual's screens that they open: the admin
// manager's capture card of the individual (the personal details screen's "KAM" button).
// The admin library links this one, not the other way, so the program sets the interface
// once at start-up (MDIForm1's constructor); asking for it while it is unset throws
// std::logic_error naming what was not set.

namespace ui {
class Form;
}

namespace individual {

class UpperWindows {
  public:
    virtual ~UpperWindows() = default;
    // The admin manager's capture window of the open individual, created on use.
    virtual ui::Form& KAMPersonalCapture() = 0;
};

// Set once at start-up; nullptr takes it back (the main window's destructor, tests).
void SetUpperWindows(UpperWindows* windows);
// The interface set; throws std::logic_error when none is.
UpperWindows& Upper();

} // namespace individual
