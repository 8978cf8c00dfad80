#pragma once
// The running program's version and the two forms the program shows and stores it in.

#include <QString>

namespace app {

struct Version {
    int major = 1;
    int minor = 3;
    int revision = 0;
};

// The version of this release.
Version ProgramVersion();

// Major, minor and revision written one after the other as decimal digits and read as one
// number: 1.3.0 gives 130, 1.3.12 gives 1312, 1.10.0 gives 1100. Stored as DefInvOpt.VerNum
// when the disclaimer is accepted.
int VersionNumber(const Version& v);
int ProgramVersionNumber();

// Major, a point, minor with at least two digits, a point, revision with at least three:
// 1.3.0 gives "1.03.000".
QString VersionText(const Version& v);

} // namespace app
