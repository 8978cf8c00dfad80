#pragma once
// The one slot through which a library's screens open a window of a library above them
// (one that links them, not the other way): an interface the program sets once at
// start-up (MDIForm1's constructor). Asked for while unset it throws std::logic_error with
// the text given, which names the setter that was not called, so a missing wiring fails
// loudly instead of skipping the step.

#include <stdexcept>

namespace ui {

template <class Interface> class UpperWindowsSlot {
  public:
    explicit UpperWindowsSlot(const char* unsetText) : unsetText_(unsetText) {}
    // nullptr takes it back (the main window's destructor, tests).
    void Set(Interface* windows) { windows_ = windows; }
    Interface& Get() const {
        if (!windows_) throw std::logic_error(unsetText_);
        return *windows_;
    }
    bool IsSet() const { return windows_ != nullptr; }

  private:
    const char* unsetText_;
    Interface* windows_ = nullptr;
};

} // namespace ui
