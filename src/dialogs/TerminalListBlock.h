#pragma once

#include "CmTrDialog.h"
#include "DialogTemplate.h"

#include <memory>
#include <vector>

class CTestObject;

// The high and low terminal lists of the dialogs that connect a test between
// two groups of terminals: the rows of their frame (available and selected
// list boxes with add and remove buttons) and the pins of a trial line. OK
// refuses lists the step's line cannot carry (CCmTrDialog::checkStoredLine).
class CTerminalListBlock
{
public:
    static constexpr int kHighAvailable = 1137;
    static constexpr int kHighSelected = 1138;
    static constexpr int kLowAvailable = 1139;
    static constexpr int kLowSelected = 1140;
    static constexpr int kHighAdd = 1142;
    static constexpr int kHighRemove = 1134;
    static constexpr int kLowAdd = 1135;
    static constexpr int kLowRemove = 1136;

    // The two lists as the terminal dialogs take them: high first, then low.
    static std::span<const CCmTrDialog::ListIds> Lists();

    // `own` followed by the frame of the two lists in the dialog's grid at
    // `row`, column 0, and the buttons OK, Cancel and (with `measure`)
    // Measure from row 1 down in column 1.
    static std::vector<ControlSpec> Template(DialogTemplate own, int row, bool measure);

    // The pins of the selected high and low lists for a trial line; false
    // after a message naming an empty list, or message 71 (a name without
    // a pin).
    static bool TrialTerminals(CTestDialog &dialog, std::string &high, std::string &low);

    // A fresh step of the same type holding what `step` holds, for trying a
    // line out before anything is written into the step itself.
    static std::unique_ptr<CTestObject> Scratch(const CTestObject &step);
};
