/*
 * A QTranslator that answers a fixed set of toolkit strings with texts from the language pack:
 * shortcut key names, print dialog and printer property texts, and file type names. The
 * constructor installs it on the application and the destructor removes it, so it is consulted
 * only while it lives. translate looks for the exact context and source pair in kPackTexts and
 * returns an empty string for anything else. Qt treats an empty result as no translation and goes
 * on to the other translators.
 */
#include "PackTranslator.h"

#include "DialogText.h"
#include "StringIds.h"

#include <QCoreApplication>

#include <cstring>

namespace {

// Both strings must match, byte for byte, what the toolkit passes to translate.
struct PackText
{
    const char *context; // as the toolkit asks for it
    const char *source;
    int textId;
};

constexpr PackText kPackTexts[] = {
    {"QShortcut", "Ctrl", IDS_KEY_CTRL},
    {"QShortcut", "Shift", IDS_KEY_SHIFT},
    {"QShortcut", "Alt", IDS_KEY_ALT},
    {"QShortcut", "Ins", IDS_KEY_INS},
    {"QShortcut", "Del", IDS_KEY_DEL},
    {"QShortcut", "Return", IDS_KEY_RETURN},
    // The print dialog's options and printer properties and the file
    // chooser's type column, which Qt's Italian translation leaves in English.
    {"QPrintSettingsOutput", "Pages", IDS_QT_PRINT_PAGES},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
     "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     IDS_QT_PRINT_PAGES_TIP},
    {"QPrintSettingsOutput", "Double Sided Printing", IDS_QT_PRINT_DUPLEX},
    {"QPrintSettingsOutput", "Off", IDS_QT_PRINT_DUPLEX_OFF},
    {"QPrintSettingsOutput", "Long side binding", IDS_QT_PRINT_DUPLEX_LONG},
    {"QPrintSettingsOutput", "Short side binding", IDS_QT_PRINT_DUPLEX_SHORT},
    {"QPrintPropertiesWidget", "Advanced", IDS_QT_PRINT_ADVANCED},
    {"QPrintPropertiesWidget",
     "There are conflicts in some options. Please fix them.",
     IDS_QT_PRINT_CONFLICTS},
    {"QAbstractFileIconProvider", "Folder", IDS_QT_FILE_FOLDER},
    {"QAbstractFileIconProvider", "Drive", IDS_QT_FILE_DRIVE},
    {"QAbstractFileIconProvider", "Shortcut", IDS_QT_FILE_SHORTCUT},
    {"QAbstractFileIconProvider", "Unknown", IDS_QT_FILE_UNKNOWN},
};

} // namespace

// Qt asks the most recently installed translator first, so constructing this after Qt's
// translators lets the pack's texts take precedence.
CPackTranslator::CPackTranslator(QObject *parent)
    : QTranslator(parent)
{
    QCoreApplication::installTranslator(this);
}

CPackTranslator::~CPackTranslator()
{
    QCoreApplication::removeTranslator(this);
}

QString CPackTranslator::translate(const char *context,
                                   const char *sourceText,
                                   const char *,
                                   int) const
{
    // A null context or source text gets an empty result, the same as an unknown pair.
    if (!context || !sourceText)
        return {};
    // A linear strcmp scan that ignores disambiguation and n, so every plural form of a source
    // gets the same pack text.
    for (const PackText &text : kPackTexts) {
        if (std::strcmp(context, text.context) == 0 && std::strcmp(sourceText, text.source) == 0)
            return dialogtext::packText(text.textId);
    }
    return {};
}
