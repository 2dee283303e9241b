/*
 * Reads the terminal combos' pins in order, stopping at the first combo without one, and joins
 * pins with commas.
 */
#include "TrialPins.h"

#include "TestDialog.h"

bool CTrialPins::Read(CTestDialog &dialog, std::span<const int> combos, std::span<int> pins)
{
    for (size_t i = 0; i < combos.size() && i < pins.size(); ++i) {
        // Only 0 stops the loop: a -1 for "(none)" is stored and reading goes on.
        if ((pins[i] = dialog.GetTerminalNumber(combos[i])) == 0)
            return false;
    }
    return true;
}

std::string CTrialPins::Text(std::span<const int> pins)
{
    std::string text;
    for (int pin : pins) {
        if (!text.empty())
            text += ',';
        text += std::to_string(pin);
    }
    return text;
}
