#pragma once

#include <string>

// A percentage tolerance with its text "%05.2f" (05.00, 12.35).
class CPercentValue
{
public:
    explicit CPercentValue(float value);
    // Reads a decimal number; the object then holds the value only.
    explicit CPercentValue(const std::string &text);

    const std::string &GetText() const { return text; }
    float GetValue() const { return value; }

private:
    std::string text;
    float value = 0.0f;
};
