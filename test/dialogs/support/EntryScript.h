#pragma once

#include "DialogHarness.h"

#include <QStringList>

// Drives a dialog by a list of entries: "id=text" types the text into the
// edit, "id=" clicks the button, radio or check box.
inline void ApplyEntries(DialogHarness &h, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        if (parts.value(1).isEmpty())
            h.Click(parts[0].toInt());
        else
            h.Type(parts[0].toInt(), parts[1]);
    }
}
