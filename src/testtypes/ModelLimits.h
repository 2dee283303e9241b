#pragma once

// What the smaller models can do, beyond the tester-range table: the
// download checks of the keyword table's rows (DownloadCheck) hold a step to
// these before the program is sent, the parameter windows warn of them, and
// the help pages state them. A value passes up to one part per million above
// a limit, as the range checks let it.
class CModelLimits
{
public:
    // The KM2100 and the KMe: the highest insulation test voltage (V) and
    // the highest resistance limit (Ohm).
    static constexpr double kSmallModelIrVoltage = 500.0;
    static constexpr double kSmallModelIrResistance = 1e10;
    // The KMe: the highest low-level voltage limit of measure types A and D (V).
    static constexpr double kKMeLevelA = 5.0;
    static constexpr double kKMeLevelD = 8.0;

    // The highest value that passes `limit`.
    static constexpr double Passing(double limit) { return limit * 1.000001; }
};
