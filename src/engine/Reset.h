#pragma once
// The resets of a client's data to the values of a new, empty file.
//
// A reset assigns a fresh default value of the kind (data::Person{}, data::Trust{},
// data::Company{}), so nothing of the previous client survives it: no amount, list, trend,
// total or per-row column of a repeating record. Only these are carried over:
//   individual: SelectedDclno, PersonFromKamSearch, ItemiseCaller and ControlNum (the
//               file commands' own bookkeeping);
//   trust:      TrustSelKey and AssLiabCaller;
//   company:    CompanySelKey.
// Which file of the master the client is (data::ClientFile) is no part of its record: a
// reset leaves it to the client's session.
// Program state (paths, the current user, the save and off-line flags, print settings and
// data::Practice with the loan threshold, official interest rate and practitioner
// defaults) is not part of a client and is never touched, except the open client's
// changed flag and its calculators' open flags in data::AppState, which a reset clears
// because after it no client of that kind is open.
//
// The hourglass is the caller's: these routines run below the windows.

namespace engine {

// The individual: closes the individual's windows (WindowSide::CloseWindowsOfTheReset,
// engine/WindowSide.h; throws std::logic_error when no side is set), clears
// the data and runs the whole-assessment calculation on the empty file, so that the status
// bar and the auto-summary show the empty assessment for 1 March 2025 to 28 February 2026.
void ResetPersonGlobals();

// The trust and the company: clear their data; they close no windows and calculate nothing.
void ResetTrustGlobals();
void ResetCompanyGlobals();

} // namespace engine
