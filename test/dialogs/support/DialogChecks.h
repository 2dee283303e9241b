#pragma once

#include "AppContext.h"
#include "DialogHarness.h"
#include "Document.h"
#include "SimSession.h"
#include "TestContainer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

// Small checks the dialog tests share: texts as QString for readable
// failures, the line read back through the step's reader, the trial lines
// and the messages shown.
namespace dialogchecks {

inline QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// The line read into a fresh step of `keyword` and written again, for a
// comparison that shows both lines; "(refused)" when there is no such step
// or its reader refuses the line.
inline std::string rewritten(const std::string &keyword, const std::string &line)
{
    auto step = CTestContainer::CreateTestObject(keyword);
    if (!step || !step->ReadLine(line))
        return "(refused)";
    std::string again;
    step->WriteLine(again);
    return again;
}

// The line reads back through the step's own reader and writes itself again.
inline bool readsBack(const std::string &keyword, const std::string &line)
{
    return rewritten(keyword, line) == line;
}

inline QStringList trialLines(const SimSession &session)
{
    QStringList lines;
    for (const std::string &line : session.TrialLines())
        lines << qs(line);
    return lines;
}

inline QList<int> ids(const DialogHarness &h)
{
    const std::vector<int> shown = h.messages.Ids();
    return QList<int>(shown.begin(), shown.end());
}

// OK refused: the one message shown and the focus on `focus` (-1: not
// checked).
inline void expectRefused(DialogHarness &h, int message, int focus = -1)
{
    QVERIFY(!h.PressOk());
    QCOMPARE(ids(h), QList<int>{message});
    if (focus > 0)
        QCOMPARE(h.FocusId(), focus);
}

// The same, and the step as it was.
inline void expectRefused(DialogHarness &h, int message, int focus, const std::string &untouched)
{
    expectRefused(h, message, focus);
    QCOMPARE(qs(h.StepLine()), qs(untouched));
}

// The names of windings `first` to `last`: W01A, W01B, W02A, ...
inline QStringList windingNames(int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << QStringLiteral("W%1A").arg(n, 2, 10, QChar('0'))
              << QStringLiteral("W%1B").arg(n, 2, 10, QChar('0'));
    return names;
}

// Windings 1 to `count` (windingNames) on the document's schematic, unwired:
// names for long terminal lists.
inline void addWindings(Document &doc, int count)
{
    CFixture &f = doc.m_Fixture;
    for (int n = 1; n <= count; ++n) {
        const int element = ++f.m_nHighestElement;
        for (const QString &name : windingNames(n, n))
            f.AddWindingTerminal(element, name.toStdString(), 'L');
    }
}

// The values a message filled its placeholders with (MessageArgs).
inline std::vector<std::string> figures(const std::string &extra)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = extra.find('\x1f', start)) != std::string::npos; start = end + 1)
        parts.push_back(extra.substr(start, end - start));
    parts.push_back(extra.substr(start));
    return parts;
}

// A bound as a message writes it - a listing text with its unit ("1.1666
// kV", "100.00 "), or a plain number ("1e+06", "99.99") - as a user types it
// into an entry whose one is `perUnit` of the step's unit: the message's
// own digits, with the power of ten between its unit and the entry's
// ("1.1666e3" on V).
inline QString typedFigure(const std::string &figure, double perUnit)
{
    size_t end = figure.find_first_not_of("0123456789+-.");
    if (end == std::string::npos)
        end = figure.size();
    const std::string digits = figure.substr(0, end);
    int power = 0;
    if (end < figure.size() && (figure[end] == 'e' || figure[end] == 'E')) {
        size_t used = 0;
        power = std::stoi(figure.substr(end + 1), &used);
        end += 1 + used;
    }
    // A prefix letter follows the blank of a listing text ("afpnum kMGTPE").
    static const std::string kPrefixes = "afpnum?kMGTPE";
    if (end + 1 < figure.size() && figure[end] == ' ') {
        const size_t prefix = kPrefixes.find(figure[end + 1]);
        if (prefix != std::string::npos && figure[end + 1] != '?')
            power += 3 * (int(prefix) - 6);
    }
    power -= int(std::lround(std::log10(perUnit)));
    return QString::fromStdString(power != 0 ? digits + "e" + std::to_string(power) : digits);
}

// A trial measurement without the compensation question. Made after the
// harness, which resets the application's port.
struct Trial
{
    Trial() { TheApp().m_bMeasureCompensation = false; }
    SimSession session;
};

} // namespace dialogchecks
