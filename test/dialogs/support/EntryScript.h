#pragma once

#include "DialogHarness.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One step of a script that drives a dialog: with a text it types the text
// into the edit `id` and then clicks the unit radio `radio` when there is
// one; without a text it clicks `id` itself (a button, radio or check box).
struct Entry
{
    int id;
    std::optional<QString> text = std::nullopt;
    int radio = 0;
};
using Entries = std::vector<Entry>;
Q_DECLARE_METATYPE(Entries)

inline void ApplyEntries(DialogHarness &h, const Entries &entries)
{
    for (const Entry &entry : entries) {
        if (!entry.text) {
            h.Click(entry.id);
            continue;
        }
        h.Type(entry.id, *entry.text);
        if (entry.radio != 0)
            h.Click(entry.radio);
    }
}

// The older written form "id=text", "id=text@radio" and "id=" (a click).
// Scripts move to named entries; this stays until the last has moved.
inline void ApplyEntryTexts(DialogHarness &h, const QStringList &entries)
{
    Entries parsed;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        if (parts.value(1).isEmpty()) {
            parsed.push_back({parts[0].toInt()});
            continue;
        }
        const QStringList text = parts[1].split(QLatin1Char('@'));
        parsed.push_back({parts[0].toInt(), text[0], text.value(1).toInt()});
    }
    ApplyEntries(h, parsed);
}
