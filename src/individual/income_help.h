#pragma once
// The eighteen help texts of the income screen's information buttons cmdInfo(0..17):
// a heading, a body of paragraphs separated by CR LF, and the panel's layout.

#include <array>

namespace individual {

struct IncomeHelpEntry {
    const char* heading; // "&&" shows one ampersand
    const char* body;    // UTF-8
    bool tall;           // the tall panel (4245 twips) or the short one (2445)
};

const std::array<IncomeHelpEntry, 18>& IncomeHelpEntries();

} // namespace individual
