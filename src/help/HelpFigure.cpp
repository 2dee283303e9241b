#include "HelpFigure.h"

#include "CLocale.h"
#include "HelpFormat.h"
#include "StepWindow.h"

std::string HelpFigure::Text() const
{
    if (decimals < 0)
        return helpformat::Quantity({value, unit});
    const std::string number = clocale::format("%.*f", decimals, value);
    return unit.empty() ? number : number + " " + helpformat::Escape(unit);
}
