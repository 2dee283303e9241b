#pragma once

#include <QtTest>

namespace testenv {

// The program's three languages as the rows of a "language" column, for a
// test that shows words.
inline void AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"English", "German", "Italian"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

} // namespace testenv
