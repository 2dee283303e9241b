#pragma once

#include "DialogHarness.h"

#include <QMetaType>
#include <QString>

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
