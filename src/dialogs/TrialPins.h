#pragma once

#include <span>
#include <string>

class CTestDialog;

// The pins of a trial line: the terminal combos' pin numbers, read in
// order, and written as the comma-separated run the line carries.
class CTrialPins
{
public:
    // Each combo's pin into `pins`; false at the first without one (its
    // message has been shown).
    static bool Read(CTestDialog &dialog, std::span<const int> combos, std::span<int> pins);
    // "1,2,3,4".
    static std::string Text(std::span<const int> pins);
};
