#pragma once
// The one window of the program above the assessment reports that they open: the
// intermediary's details, asked once before a final client report while they are blank
// (app::AskIntermediaryOnce; the set-up window lives in the app library, which links this
// one, not the other way). The program sets the interface once at start-up (MDIForm1's
// constructor); asking for it while it is unset throws std::logic_error naming what was
// not set.

namespace reports {

class UpperWindows {
  public:
    virtual ~UpperWindows() = default;
    // The intermediary set-up window as a question, only while the intermediary's three
    // texts are blank and not yet asked in this run.
    virtual void AskIntermediaryOnce() = 0;
};

// Set once at start-up; nullptr takes it back (the main window's destructor, tests).
void SetUpperWindows(UpperWindows* windows);
// The interface set; throws std::logic_error when none is.
UpperWindows& Upper();

} // namespace reports
