#include "PercentValue.h"

#include "CLocale.h"

CPercentValue::CPercentValue(float v)
    : value(v)
{
    // Values outside -9.99..99.99 keep their whole text rather than being cut
    // to five characters: a cut text would read back as another tolerance.
    text = clocale::format("%05.2f", static_cast<double>(v));
}

CPercentValue::CPercentValue(const std::string &t)
    : value(static_cast<float>(clocale::atof(t)))
{}
