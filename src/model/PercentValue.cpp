#include "PercentValue.h"

#include "CLocale.h"

#include <cmath>

CPercentValue::CPercentValue(float v)
    : value(v)
{
    // Values outside -9.99..99.99 keep their whole text rather than being cut
    // to five characters: a cut text would read back as another tolerance.
    text = clocale::fixed(static_cast<double>(v), 2);
    // "%05.2f": zeros fill to five characters after any sign.
    if (std::isfinite(v) && text.size() < 5)
        text.insert(text[0] == '-' ? 1 : 0, 5 - text.size(), '0');
}

CPercentValue::CPercentValue(const std::string &t)
    : value(clocale::strtof(t.c_str()))
{}
