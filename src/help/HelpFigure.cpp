#include "HelpFigure.h"

#include "CLocale.h"
#include "CodePage.h"
#include "HelpFormat.h"
#include "LanguagePack.h"
#include "StepWindow.h"

HelpFigure HelpFigure::Word(std::string name, std::string word)
{
    HelpFigure figure(std::move(name), 0.0);
    figure.word = std::move(word);
    return figure;
}

HelpFigure HelpFigure::PackText(std::string name, int textId)
{
    HelpFigure figure(std::move(name), 0.0);
    figure.textId = textId;
    return figure;
}

std::string HelpFigure::Text() const
{
    if (textId)
        return helpformat::Escape(helpformat::LabelText(codepage::ansiToUtf8(LoadString(textId))));
    if (!word.empty())
        return helpformat::Escape(word);
    if (decimals < 0)
        return helpformat::Quantity({value, unit});
    const std::string number = clocale::format("%.*f", decimals, value);
    return unit.empty() ? number : number + " " + helpformat::Escape(unit);
}
