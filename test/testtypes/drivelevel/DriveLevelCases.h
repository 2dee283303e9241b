#pragma once

#include "BiasInductanceTestObject.h"
#include "DriveLevelTestObject.h"
#include "StepTestHelpers.h"
#include "TestContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Lines and steps of the drive-level family (LS, LP, QL, D and the
// bias-current types LSB/LPB and LSBX/LPBX) for their tests.
namespace drivelevelcases {

inline CDriveLevelTestObject &AsDriveLevel(CTestObject &step)
{
    return dynamic_cast<CDriveLevelTestObject &>(step);
}

// The limit fields of a line in each mode.
inline std::string LimitFields(char mode)
{
    switch (mode) {
    case 'V':
        return "1.0000m, 2.0000m, ";
    case 'P':
        return "10.000m, -05.00, 10.00, ";
    default:
        return "1.5000m, ";
    }
}

// A line of the family; an empty `offsetMode` gives the older version,
// which has a two-letter code and no user-offset field. `bias` is the
// bias-current field of the bias types, with its separator.
inline std::string MakeLine(const std::string &keyword,
                            char drive,
                            char mode,
                            const std::string &offsetMode,
                            char integration,
                            const std::string &offset,
                            const std::string &bias = "")
{
    return keyword + ", " + drive + mode + offsetMode + ", " + (drive == 'V' ? "1.0000" : "10.000m")
           + ", 1.0000k, " + bias + integration + ", H1, L1, "
           + (offsetMode.empty() ? "" : offset + ", ") + LimitFields(mode) + "**********";
}

// Every drive, mode, integration and user-offset letter of the current line
// round-trips (the user-offset letter is kept as read, even one that is
// neither N nor A), and the older line is written back in the current form.
template<typename Keywords>
void ExpectEveryVersionModeAndLetterRoundTrips(const Keywords &keywords,
                                               const std::string &bias = "")
{
    for (const char *keyword : keywords) {
        for (char drive : {'V', 'C'}) {
            for (char mode : {'V', 'P', 'G', 'L'}) {
                for (char integration : {'S', 'M', 'L'}) {
                    for (const char *offsetMode : {"N", "A", "X"}) {
                        const std::string offset = offsetMode[0] == 'A' ? "-2.5000m" : "0.0000";
                        const std::string line
                            = MakeLine(keyword, drive, mode, offsetMode, integration, offset, bias);
                        EXPECT_EQ(steptest::RoundTrip(keyword, line), line);
                    }
                    EXPECT_EQ(
                        steptest::RoundTrip(
                            keyword, MakeLine(keyword, drive, mode, "", integration, "", bias)),
                        MakeLine(keyword, drive, mode, "N", integration, "0.0000", bias));
                }
            }
        }
    }
}

// A step of `keyword` whose values all lie in the default pairs; a bias
// type's bias current is 0.5 A.
inline std::unique_ptr<CTestObject> InRange(const std::string &keyword, char drive, char mode)
{
    auto step = CTestContainer::CreateTestObject(keyword);
    auto &s = AsDriveLevel(*step);
    s.m_strKeyword = keyword;
    s.m_cDrive = drive;
    s.m_cLimitMode = mode;
    s.m_cIntegration = 'M';
    s.m_fLevel = drive == 'V' ? 1.0f : 0.01f;
    s.m_fFrequency = 1000.0f;
    if (auto *bias = dynamic_cast<CBiasInductanceTestObject *>(step.get()))
        bias->m_fBiasCurrent = 0.5f;
    s.m_fLowerLimit = 0.01f;
    s.m_fUpperLimit = 0.02f;
    s.m_fNominal = 0.015f;
    s.m_fMinusTolerance = 5.0f;
    s.m_fPlusTolerance = 5.0f;
    return step;
}

} // namespace drivelevelcases
