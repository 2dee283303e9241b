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

HelpFigure HelpFigure::Characters(std::string name, std::string characters)
{
    HelpFigure figure(std::move(name), 0.0);
    for (const char c : characters) {
        if (c != ' ')
            figure.word += (figure.word.empty() ? "" : " ") + std::string(1, c);
    }
    figure.characters = true;
    return figure;
}

std::string HelpFigure::Text() const
{
    if (textId)
        return helpformat::Escape(helpformat::LabelText(codepage::ansiToUtf8(LoadString(textId))));
    if (characters) {
        std::string text;
        for (const char c : word) {
            if (c != ' ')
                text += (text.empty() ? "" : " ")
                        + ("<kbd>" + helpformat::Escape(std::string(1, c))) + "</kbd>";
        }
        return text;
    }
    if (!word.empty())
        return helpformat::Escape(word);
    if (decimals < 0)
        return helpformat::Quantity({value, unit});
    const std::string number = clocale::format("%.*f", decimals, value);
    return unit.empty() ? number : number + " " + helpformat::Escape(unit);
}
