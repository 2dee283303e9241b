#pragma once

#include "RangeCheck.h"

// What the smaller models can do, beyond the tester-range table: the
// download checks of the keyword table's rows (DownloadCheck) hold a step to
// these before the program is sent, the parameter windows warn of them, and
// the help pages state them. A value is held to them by the tester's range
// rule (RangeCheck.h), as the range checks hold it to the table.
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

    // True when `value` lies above `limit`.
    static bool Exceeds(double value, double limit)
    {
        return range::AboveMaximum(value, static_cast<float>(limit));
    }
};
