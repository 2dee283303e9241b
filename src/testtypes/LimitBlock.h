#pragma once

#include "StringIds.h"

#include <string>
#include <string_view>

class CLineFields;
class CTestContainer;
class CTestLine;
class CTestObject;

// How one step type handles its limit-mode letter. The letters: 'V' lower
// and upper limit, 'P' nominal with minus and plus percentage tolerances,
// 'D' nominal with minus and plus deviations in the unit of the limits,
// 'G' lower limit only, 'L' upper limit only.
struct LimitRules
{
    // What a step does with a letter outside `modes` (one the readers refuse,
    // so only a step set up in code holds it): the mode letter it writes,
    // lists or checks its limits as, or one of these.
    static constexpr char kNothing = 0;    // no field, no listing line, the check passes
    static constexpr char kEmptyField = 1; // writing: one empty field
    static constexpr char kFails = 2;      // checking: the check fails

    const char *modes; // the letters the readers accept
    char writeOther;
    char listOther;
    char checkOther;
    // The field kind a percentage tolerance is read as: 'p' (7 characters)
    // or 'e' (8 characters).
    char tolerance = 'p';
    // The percentage tolerances are checked against 0..99.99.
    bool checkTolerances = true;
    // Reading 'G' sets the upper limit to 0, reading 'L' the lower limit.
    bool clearUnused = false;
    // The lower and upper limits are listed as their bare engineering text,
    // without a unit.
    bool plainText = false;
};

// The rules of the driven two-terminal measurements: V, P, G and L with the
// tolerances checked, reading G or L clears the other limit, and a step
// with another letter lists and checks its upper limit. The one writes an
// empty field for such a letter, the other none.
inline constexpr LimitRules kEmptyFieldLimits = {.modes = "VPGL",
                                                 .writeOther = LimitRules::kEmptyField,
                                                 .listOther = 'L',
                                                 .checkOther = 'L',
                                                 .clearUnused = true};
inline constexpr LimitRules kNoFieldLimits = {.modes = "VPGL",
                                              .writeOther = LimitRules::kNothing,
                                              .listOther = 'L',
                                              .checkOther = 'L',
                                              .clearUnused = true};
// A lower and an upper limit ('V') or the upper limit alone ('L'); another
// letter acts as 'L'.
inline constexpr LimitRules kUpperLimits
    = {.modes = "VL", .writeOther = 'L', .listOther = 'L', .checkOther = 'L'};

// The label texts of the listing lines of the limits.
// The texts are views: of the language pack (valid until it is loaded
// again) or of literals.
struct LimitLabels
{
    std::string_view lower;
    std::string_view upper;
    std::string_view nominal;
    std::string_view minus;
    std::string_view plus;

    // The language-pack strings of the three values, with the pack's minus
    // and plus tolerance labels.
    static LimitLabels FromPack(int lower = IDS_LABEL_LOWER_LIMIT,
                                int upper = IDS_LABEL_UPPER_LIMIT,
                                int nominal = IDS_LABEL_NOMINAL);
};

// The limit-mode block of the step types that judge their result in a
// limit mode: the letter and the limits, how they are written, read,
// listed and range-checked.
class CLimitBlock
{
public:
    char m_cLimitMode = 0;
    float m_fLowerLimit = 0.0f;     // modes V and G
    float m_fUpperLimit = 0.0f;     // modes V and L
    float m_fNominal = 0.0f;        // modes P and D
    float m_fMinusTolerance = 0.0f; // below the nominal, held positive; modes P and D
    float m_fPlusTolerance = 0.0f;  // above the nominal; modes P and D

    // True when the letter is one of the rules' modes.
    bool IsLimitMode(const LimitRules &rules) const;
    // The field kinds of the limits of the mode (see CLineFields); none for
    // a letter outside the rules' modes.
    std::string LimitKinds(const LimitRules &rules) const;
    // Takes the limit fields of an accepted mode, in line order.
    void ReadLimits(const LimitRules &rules, CLineFields &fields);
    // The limit fields of the mode, each followed by ", ".
    void WriteLimits(const LimitRules &rules, CTestLine &line) const;
    // The listing lines of the limits, values shown in `unit` as `step`
    // shows them.
    std::string LimitListing(const LimitRules &rules,
                             const CTestObject &step,
                             const LimitLabels &labels,
                             const std::string &unit) const;
    // The limits and the nominal against `limitPair`, then the tolerances
    // (percentages) or the deviations (against `deviationPair`).
    bool LimitsInRange(const LimitRules &rules,
                       const CTestContainer *c,
                       int limitPair,
                       int deviationPair = -1) const;

private:
    // The letter, or what the rules make of a letter outside the modes.
    char Effective(const LimitRules &rules, char other) const;
};
