#pragma once

// The measurement speed of a dialog: radios 1031 (short, 'S'), 1032
// (medium, 'M') and 1035 (long, 'L'), with its label, and the step's letter
// as the index of the checked radio.
class CSpeedRadios
{
public:
    // The label of the speed row (TemplateRows::speed).
    static constexpr int kLabel = 30950;

    // 'S' 0, 'L' 2, any other letter 1 (medium).
    static int Index(char letter);
    // 'S', 'M' or 'L' for index 0, 1 or 2; 'M' for any other.
    static char Letter(int index);
};
