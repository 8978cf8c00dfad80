#pragma once
// The print settings shared by every printout: the language and destination chosen on the
// last print panel, the practice's header and footer lines, and the intermediary's
// details that the disclaimer printout names. The final client report's switches and the
// paths of its exported parts belong to the individual (data::Person): the individual's
// reset clears them.

#include <QString>

#include <array>
#include <cstdint>

namespace data {

struct PrintSettings {
    // 0 English, 1 Afrikaans. Written by the print panels and by a printout that offers
    // no choice of language; never saved.
    int16_t PrintLanguage = 0;
    // 0 preview window, 1 printer. Written only by the two buttons of the print panels;
    // never saved. The file destination (2) is given to the report control alone.
    int16_t PrintDestination = 0;

    // The four header and four footer lines of every printout (HEADERV0..3, footv0..3 of
    // the HeadFoot row), index 0 at the top.
    std::array<QString, 4> HeaderLines;
    std::array<QString, 4> FooterLines;

    // The intermediary named on the disclaimer printout: initials, surname and
    // intermediary code (at most 20, 50 and 15 characters). Empty unless set.
    QString IntermediaryText1;
    QString IntermediaryText2;
    QString IntermediaryText3;
};

} // namespace data
