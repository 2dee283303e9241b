#pragma once

#include <string>

// A quantity in base units with its text in engineering notation: five
// significant digits and one SI prefix letter of "afpnum0kMGTPE" (e.g.
// 1.5000k, 47.000u, -2.5000n). Magnitudes are held within 1e-18..1e18.
class CEngNumber
{
public:
    // Clamps the value and formats it.
    explicit CEngNumber(float value);
    // Reads engineering text; the object then holds the value only (its text stays empty).
    explicit CEngNumber(const std::string &text);

    // Stores the value unclamped and formats it (used by the dialogs).
    void SetValue(float value);

    const std::string &GetText() const { return text; }
    float GetValue() const { return value; }
    // The text with a blank between the digits and the prefix letter, ready for a unit.
    std::string GetListingText() const;

    static std::string Format(float value);
    static float Clamp(float value);

private:
    std::string text;
    float value = 0.0f;
};
