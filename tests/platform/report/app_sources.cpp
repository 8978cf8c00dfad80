// The print set-up windows and the disclaimer printout belong to the app library, which
// this test does not link (it would bring every window of the program); their sources,
// which need only the report layer, are compiled in here.
#include "app/CheckPrintInc.cpp"
#include "app/GrendaleDisclaimer.cpp"
#include "app/frmHeadFoot.cpp"
