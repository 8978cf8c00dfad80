#pragma once
// The engine's one call up into the windows. The engine links no window library, yet four
// of its steps reach a window: the individual's reset closes his input windows before it
// clears his data, every CalcAssessment first has the income window form the totals of what
// is typed in it, shows its figures in the main window's status bar and the auto-summary,
// and shows what its MedCalc did in the medical tax credits window.
//
// The program sets its side once, in the main window's constructor (app/main/MDIForm1.cpp);
// a process without windows (the test executables' mains, the benchmarks) sets
// HeadlessWindowSide(). A reset or CalcAssessment with no side set throws std::logic_error
// naming engine::SetWindowSide: a missing side is never a silent "nothing shown".

namespace data {
struct Person;
}

namespace engine {

struct AssessmentDisplay;
struct MedCalcOutcome;

// The medical tax credits window while it is loaded: it registers as it loads and leaves as
// it unloads, whichever side is set, so a window test sees every run's medical credits.
class MedicalCreditsWindow {
  public:
    virtual void ShowMedCalc(const MedCalcOutcome& outcome) = 0;

  protected:
    ~MedicalCreditsWindow() = default;
};

// A window that keeps the totals the assessment reads apart from the entries typed in it:
// the income window stores a tax certificate's amounts as they are typed, and the person's
// certificate totals (the PAYE of code 4102, the remuneration of 3697 and 3698, the
// foreign remuneration's exemption) are formed from them by its Calculate. While it is
// loaded it registers, and every CalcAssessment first has it form them, so whichever
// window runs the assessment (a business statement's Calculate, the capital gains
// calculator's, a change in another window) shows the assessment of all the screen holds.
// Forming them writes no entry: the totals are worked out again from the stored entries.
class EnteredTotalsWindow {
  public:
    virtual void FormEnteredTotals(data::Person& p) = 0;

  protected:
    ~EnteredTotalsWindow() = default;
};

class WindowSide {
  public:
    virtual ~WindowSide() = default;

    // Before the individual's reset clears his data: closes the input windows that hold or
    // compute from it (provisional tax, personal details, deductions, income, lump sums,
    // low-interest loan, quick tax), so that a closing window's last writes and
    // recalculation land on the old client's values and are then cleared with them.
    virtual void CloseWindowsOfTheReset() = 0;

    // Whether a window shows the assessment's figures: without one the texts are not built.
    virtual bool ShowsAssessment() const = 0;
    // After every CalcAssessment, while ShowsAssessment(): the status bar and auto-summary.
    virtual void ShowAssessment(const AssessmentDisplay& display) = 0;

    // After every CalcAssessment of the open individual: what its MedCalc cut and showed.
    // By default the loaded medical tax credits window (if any) shows it.
    virtual void ShowMedicalCredits(const MedCalcOutcome& outcome);

    // The medical window registers while loaded; an unload clears only its own place (a
    // window may be destroyed after its successor was created).
    static void MedicalWindowLoaded(MedicalCreditsWindow& window);
    static void MedicalWindowUnloaded(MedicalCreditsWindow& window);

    // The income window registers while loaded, as the medical window does; every
    // CalcAssessment of the open individual calls FormEnteredTotals first, whichever side is
    // set (a window test's too).
    static void TotalsWindowLoaded(EnteredTotalsWindow& window);
    static void TotalsWindowUnloaded(EnteredTotalsWindow& window);
    static void FormEnteredTotals(data::Person& p);
};

// Sets the side every later reset and CalcAssessment reaches; returns the one set before
// (nullptr: none), so a test can put it back. nullptr unsets it.
WindowSide* SetWindowSide(WindowSide* side);

// The side set; throws std::logic_error naming engine::SetWindowSide when none is.
WindowSide& Windows();

// The side of a process without windows: closes no window, shows no assessment; the medical
// window, loaded only in a window test, still shows its run.
WindowSide& HeadlessWindowSide();

} // namespace engine
