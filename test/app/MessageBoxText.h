#pragma once

#include "DialogText.h"
#include "LanguagePack.h"

#include <QMessageBox>
#include <QString>

#include <string>

// What a message box says, as the user reads it: for the tests that hold a
// box's words to the language pack.
namespace apptest {

// Text `id` of the `language` pack, its placeholder filled with `value`;
// empty when the pack does not load.
inline QString PackText(const QString &language, int id, const std::string &value = {})
{
    CLanguagePack pack;
    if (!pack.LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()))
        return {};
    return dialogtext::fromAnsi(pack.GetString(id))
        .replace(QStringLiteral("%s"), QString::fromStdString(value));
}

// "en", "de", "it" for "English", "German", "Italian": the pictures' names.
inline QString LanguageCode(const QString &language)
{
    return language == QLatin1String("German") ? QStringLiteral("de") : language.left(2).toLower();
}

// The box's text without the break chances it adds to long words.
inline QString BoxText(const QMessageBox &box)
{
    return box.text().remove(QChar(0x200B));
}

} // namespace apptest
