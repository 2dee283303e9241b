/*
 * Converts the five limit values when the user switches limit modes, and keeps in m_saved the
 * values each mode leaves behind so they can come back later. Letter and ModeOf translate between
 * mode numbers and letters through one table. Switch reads the values shown in `from`, updates the
 * saved values, and fills only the entries that `to` shows. Every other entry keeps the 0 of a
 * default Values. Switch has to be given the mode the values were actually shown in, because both
 * the saved values and the result depend on it.
 */
#include "LimitModes.h"

#include <cmath>

char CLimitModes::Letter(int mode)
{
    // The order follows the Mode enumeration: index 0 Percent, 1 LowerUpper, 2 LowerOnly, 3
    // UpperOnly, 4 Deviation.
    static constexpr char kLetters[kModeCount] = {'P', 'V', 'G', 'L', 'D'};
    return mode >= 0 && mode < kModeCount ? kLetters[mode] : '?';
}

// The search goes through Letter, so the two mappings cannot disagree. For example, 'G' gives 2,
// while '?' or a lowercase 'g' gives fallback.
int CLimitModes::ModeOf(char letter, int fallback)
{
    for (int mode = 0; mode < kModeCount; ++mode) {
        if (Letter(mode) == letter)
            return mode;
    }
    return fallback;
}

namespace limitmodes {
// Nominal and deviations centred between two limits.
void centre(float l, float u, CLimitModes::Values &out)
{
    // Limits 9 and 11 give nominal 10 and both deviations 1. fabs keeps the deviations positive
    // even when the limits arrive reversed.
    out.nominal = (l + u) * 0.5f;
    out.minus = out.plus = std::fabs((u - l) * 0.5f);
}
} // namespace limitmodes

CLimitModes::Values CLimitModes::Switch(int from, int to, const Values &current)
{
    // Returning here also leaves m_saved untouched.
    if (from == to)
        return current;
    // s is a reference to the member, so every write through it is remembered for later switches.
    Values &s = m_saved;
    const float L = current.lower;
    const float U = current.upper;
    const float N = current.nominal;
    const float m = current.minus;
    const float p = current.plus;
    Values out;
    auto restoreNominal = [&] {
        out.nominal = s.nominal;
        out.minus = s.minus;
        out.plus = s.plus;
    };
    // To P or D from G or L: remember the one limit, restore the nominal;
    // between P and D the nominal and tolerances keep their numbers.
    auto nominalFromOneLimitOrKept = [&] {
        if (from == LowerOnly) {
            s.lower = L;
            restoreNominal();
        } else if (from == UpperOnly) {
            s.upper = U;
            restoreNominal();
        } else {
            out.nominal = N;
            out.minus = m;
            out.plus = p;
        }
    };
    // Used when leaving P or D, so a later switch back to those modes shows the same nominal and
    // tolerances.
    auto rememberNominal = [&] {
        s.nominal = N;
        s.minus = m;
        s.plus = p;
    };

    switch (to) {
    case UpperOnly:
        // Coming from P or D, the upper limit is the last one remembered; in a new dialog that is
        // 0.
        if (from == Percent || from == Deviation) {
            out.upper = s.upper;
            rememberNominal();
        } else if (from == LowerUpper) {
            s.lower = L;
            out.upper = U;
        } else if (from == LowerOnly) {
            s.lower = L;
            out.upper = s.upper;
        }
        break;
    case LowerOnly:
        if (from == Percent || from == Deviation) {
            out.lower = s.lower;
            rememberNominal();
        } else if (from == LowerUpper) {
            out.lower = L;
            s.upper = U;
        } else if (from == UpperOnly) {
            out.lower = s.lower;
            s.upper = U;
        }
        break;
    case Percent:
        if (from == LowerUpper) {
            s.lower = L;
            s.upper = U;
            const bool nothingSaved = s.nominal == 0.0f && s.minus == 0.0f && s.plus == 0.0f;
            const float centreNominal = (L + U) * 0.5f;
            // A nominal of 0 (limits symmetric about zero) has no percentage
            // tolerances: keep what was remembered.
            if (nothingSaved && U > L && L != 0.0f && centreNominal != 0.0f) {
                out.nominal = centreNominal;
                out.minus = (1.0f - L / out.nominal) * 100.0f;
                out.plus = (U / out.nominal - 1.0f) * 100.0f;
            } else if (s.nominal != 0.0f && U > L && L != 0.0f) {
                out.nominal = s.nominal;
                out.minus = (1.0f - L / s.nominal) * 100.0f;
                out.plus = (U / s.nominal - 1.0f) * 100.0f;
            } else {
                restoreNominal();
            }
        } else {
            nominalFromOneLimitOrKept();
        }
        break;
    case LowerUpper:
        if (from == Percent) {
            rememberNominal();
            // Example: N 100, m 5, p 10 gives lower 95 and upper 110. A nominal of 0 cannot scale
            // anything, so the remembered limits are shown instead.
            if (N != 0.0f) {
                out.upper = (p / 100.0f + 1.0f) * N;
                out.lower = (1.0f - m / 100.0f) * N;
            } else {
                out.lower = s.lower;
                out.upper = s.upper;
            }
        } else if (from == LowerOnly) {
            out.lower = L;
            out.upper = s.upper;
        } else if (from == UpperOnly) {
            out.lower = s.lower;
            out.upper = U;
        } else if (from == Deviation) {
            rememberNominal();
            // All three at 0 counts as nothing entered, and the remembered limits return.
            if (N == 0.0f && m == 0.0f && p == 0.0f) {
                out.lower = s.lower;
                out.upper = s.upper;
            } else {
                out.upper = N + p;
                out.lower = N - m;
            }
        }
        break;
    case Deviation:
        if (from == LowerUpper) {
            s.lower = L;
            s.upper = U;
            const bool nothingSaved = s.nominal == 0.0f && s.minus == 0.0f && s.plus == 0.0f;
            // With no remembered nominal, the nominal is centred between the limits.
            if (nothingSaved && U > L) {
                limitmodes::centre(L, U, out);
            } else if ((U == 0.0f && L == 0.0f) || U == L) {
                restoreNominal();
            } else {
                out.nominal = s.nominal;
                out.minus = s.nominal - L;
                out.plus = U - s.nominal;
                // Saved 100 with limits 95 and 110 gives minus 5 and plus 10. Saved 120 gives plus
                // -10, so centring yields nominal 102.5 with both deviations 7.5.
                if (out.minus < 0.0f || out.plus < 0.0f)
                    limitmodes::centre(L, U, out);
            }
        } else {
            nominalFromOneLimitOrKept();
        }
        break;
    // An unknown target mode returns the input and leaves m_saved unchanged.
    default:
        return current;
    }
    return out;
}
