#pragma once

#include "StepWindow.h"

#include <string>

// Reads what a step type's parameter window shows from the window itself:
// it opens the window on a new step of a program with the default tester's
// ranges (offscreen, never shown) and reads from its template and its
// declared entries (CTesselCommonDialog::EntryFacts) every entry with its
// label, units and the bounds its check applies, in each choice of the
// window that changes them (a unit, a limit mode, a measure type), its
// limit modes, speed and terminal controls, and every text it shows. The
// texts are in the language pack loaded now.
class CStepWindowReader
{
public:
    // False with the reason in `error` for a keyword without a window or a
    // window that does not open on a new step.
    static bool Read(const std::string &keyword, StepWindow &window, std::string &error);
};
