#pragma once

// The five limit modes of a measuring step and the conversion of the values
// already entered when the user switches between them, free of widgets.
//
// Values are in base units (the conversions are linear, so any scale
// works); tolerances are percent in mode P and absolute in mode D. The
// machine remembers the values a mode left behind, so that switching back
// restores them unless a conversion derives new ones.
class CLimitModes
{
public:
    enum Mode { Percent = 0, LowerUpper = 1, LowerOnly = 2, UpperOnly = 3, Deviation = 4 };
    static constexpr int kModeCount = 5;

    struct Values
    {
        float lower = 0.0f;
        float upper = 0.0f;
        float nominal = 0.0f;
        float minus = 0.0f;
        float plus = 0.0f;
        bool operator==(const Values &) const = default;
    };

    // 'P', 'V', 'G', 'L', 'D'; '?' for a number outside the modes.
    static char Letter(int mode);
    // The mode of a letter, or `fallback` for any other letter.
    static int ModeOf(char letter, int fallback = LowerUpper);
    // Which entries a mode shows.
    static bool ShowsLower(int mode) { return mode == LowerUpper || mode == LowerOnly; }
    static bool ShowsUpper(int mode) { return mode == LowerUpper || mode == UpperOnly; }
    static bool ShowsNominal(int mode) { return mode == Percent || mode == Deviation; }

    // The values to show in mode `to`, from the values `current` shown in
    // mode `from`. Entries the new mode hides come back as 0. The same mode
    // changes nothing.
    Values Switch(int from, int to, const Values &current);

    // The remembered values (SL, SU, SN, Sm, Sp); all 0 in a new dialog.
    const Values &Saved() const { return m_saved; }

private:
    Values m_saved;
};
