// Keywords: L2 SURG TRL WATT WATX
// Xvfb: 1280x800
// A window names what it chooses in the words its step's listing prints,
// in every language: the second level or the inductance that is not there,
// the second test voltage the instrument chooses, and each limit mode alike
// in every window.
#include "CmTrLmDialog.h"
#include "CodePage.h"
#include "DialogFactory.h"
#include "DialogHarness.h"
#include "L2Dialog.h"
#include "LanguagePack.h"
#include "PowerDialog.h"
#include "QtTestMain.h"
#include "SURGDialog.h"
#include "StringIds.h"
#include "TRLDialog.h"

#include <QAbstractButton>
#include <QtTest>

#include <map>
#include <set>

namespace windowwordstest {
// The listing's line "<label>: <word>" of `label`; the word with blanks
// around it dropped, empty when the listing has no such line.
QString listedWord(const std::string &listing, int label)
{
    const QString text = QString::fromStdString(codepage::ansiToUtf8(listing));
    const QString start = QStringLiteral("\t")
                          + QString::fromStdString(codepage::ansiToUtf8(LoadString(label)))
                          + QLatin1Char(':');
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(start))
            return line.mid(start.size()).trimmed();
    }
    return {};
}

// The pictures' suffix of a language: en, de, it.
QString suffix(const QString &language)
{
    return language == QStringLiteral("German") ? QStringLiteral("de") : language.left(2).toLower();
}

QString shownWords(const QAbstractButton &button)
{
    return button.text().remove(QLatin1Char('&'));
}

const char *const kLanguages[] = {"English", "German", "Italian"};
} // namespace windowwordstest

class WindowWordsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DialogHarness::RestoreEnglish(); }

    // A stored step without the value: the control checked for it says
    // the listing's word, and OK keeps the step as it was.
    void theWindowSaysWhatTheListingSays_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("choice"); // the control checked for it
        QTest::addColumn<int>("label");  // the listing's label of the value
        const struct
        {
            const char *line;
            int choice;
            int label;
        } steps[] = {
            {"L2, VAN, 1.0000, 1.0000k, S, P1, P2, S1, S2, 0.0000, 1.0000, -05.00, 05.00, "
             "**********",
             CL2Dialog::kNoSecondLevel,
             IDS_LABEL_SECOND_LEVEL},
            {"SURG, VN, 1.0000k, 05.00, 0.0000, P1, P2, 0.0000, 10.000m, 20.000m, 0.0000, "
             "**********",
             CSURGDialog::kNoInductance,
             IDS_LABEL_INDUCTANCE},
            {"TRL, APN, 2.0000, 1.0000k, M, P1, P2, S1, S2, 0.0000, 1.0000:10.000, -05.00, "
             "05.00, +, **********",
             CTRLDialog::kSecondAutomatic,
             IDS_LABEL_TEST_VOLTAGE_2},
        };
        for (const char *language : windowwordstest::kLanguages) {
            for (const auto &step : steps) {
                const QString line = QString::fromLatin1(step.line);
                QTest::addRow("%s %s", language, qPrintable(line.section(QLatin1Char(','), 0, 0)))
                    << language << line << step.choice << step.label;
            }
        }
    }
    void theWindowSaysWhatTheListingSays()
    {
        QFETCH(QString, language);
        QFETCH(QString, line);
        QFETCH(int, choice);
        QFETCH(int, label);
        const std::string keyword = line.section(QLatin1Char(','), 0, 0).toStdString();
        DialogHarness h;
        QVERIFY(h.UseLanguage(language));
        QVERIFY(h.Open(keyword, line.toStdString()));
        QVERIFY(h.IsChecked(choice));
        const QString listed = windowwordstest::listedWord(h.StepListing(), label);
        QVERIFY2(!listed.isEmpty(), h.StepListing().c_str());
        QCOMPARE(windowwordstest::shownWords(*h.Control<QAbstractButton>(choice)), listed);
        h.Snap(QString::fromStdString(keyword),
               QStringLiteral("words-") + windowwordstest::suffix(language));
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), line.toStdString());
    }

    // Every window that offers limit modes names each mode as the others
    // do; the power windows are pictured with theirs.
    void everyWindowNamesALimitModeAlike_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : windowwordstest::kLanguages)
            QTest::newRow(language) << language;
    }
    void everyWindowNamesALimitModeAlike()
    {
        QFETCH(QString, language);
        std::map<char, std::set<QString>> captions;
        std::map<char, std::set<std::string>> windows;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            DialogHarness h;
            QVERIFY(h.UseLanguage(language));
            QVERIFY2(h.Open(keyword), keyword.c_str());
            // The ratio windows choose limit types, not modes.
            const auto *limits = dynamic_cast<const CCmTrLmDialog *>(h.dialog.get());
            if (!limits)
                continue;
            for (const auto &mode : limits->LimitModeRadios()) {
                captions[mode.letter].insert(
                    windowwordstest::shownWords(*h.Control<QAbstractButton>(mode.radio)));
                windows[mode.letter].insert(keyword);
            }
            if (keyword == "WATT" || keyword == "WATX")
                h.Snap(QString::fromStdString(keyword),
                       QStringLiteral("words-") + windowwordstest::suffix(language));
        }
        // The power windows offer lower and upper, and upper only.
        QVERIFY(windows['V'].count("WATT") && windows['L'].count("WATX"));
        for (const auto &[letter, shown] : captions)
            QVERIFY2(
                shown.size() == 1,
                qPrintable(
                    QStringLiteral("mode %1: %2")
                        .arg(QLatin1Char(letter))
                        .arg(QStringList(shown.begin(), shown.end()).join(QStringLiteral(" / ")))));
    }
};

TESSEL_QTEST_MAIN(WindowWordsTest)
#include "WindowWordsTest.moc"
