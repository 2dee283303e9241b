#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The models of the KM Series as the instrument names them in its identity
// and the application keeps them as the tester type
// (CAppContext::m_strTesterType). The identity's reader takes no other name,
// the firmware command chooses each model's file by it, the checks before a
// send hold the smaller models to their limits (CModelLimits), and the help
// pages state what each model takes from here.
class CTesterModels
{
public:
    static constexpr std::string_view kKM7100 = "KM7100";
    static constexpr std::string_view kKM4100 = "KM4100";
    static constexpr std::string_view kKM2100 = "KM2100";
    static constexpr std::string_view kKMe = "KMe";
    static constexpr std::array<std::string_view, 4> kAll = {kKM7100, kKM4100, kKM2100, kKMe};
    // The tester type of a new application, and of one whose instrument
    // did not answer its identity.
    static constexpr std::string_view kDefault = kKM7100;

    // One of the four, as the instrument writes it (in its case).
    static bool IsKnown(std::string_view model)
    {
        return std::find(kAll.begin(), kAll.end(), model) != kAll.end();
    }
    // The smaller models, the KM2100 and the KMe: a lower insulation test
    // voltage and resistance than the others.
    static bool IsSmall(std::string_view model) { return model == kKM2100 || model == kKMe; }
};
