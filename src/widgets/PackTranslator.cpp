#include "PackTranslator.h"

#include "DialogText.h"
#include "StringIds.h"

#include <QCoreApplication>

#include <cstring>

namespace {

struct KeyName
{
    const char *name; // as the toolkit asks for it
    int textId;
};

constexpr KeyName kKeyNames[] = {
    {"Ctrl", IDS_KEY_CTRL},
    {"Shift", IDS_KEY_SHIFT},
    {"Alt", IDS_KEY_ALT},
    {"Ins", IDS_KEY_INS},
    {"Del", IDS_KEY_DEL},
};

} // namespace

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
    if (!context || !sourceText || std::strcmp(context, "QShortcut") != 0)
        return {};
    for (const KeyName &key : kKeyNames) {
        if (std::strcmp(sourceText, key.name) == 0)
            return dialogtext::packText(key.textId);
    }
    return {};
}
