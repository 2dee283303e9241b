// Every parameter dialog of the table, in each language, through the eyes
// of a keyboard user and a screen reader: a name for every focusable control
// (read through QAccessible), access keys unique in the dialog, texts that
// fit, a Tab order that reads the dialog column by column, and a title that
// names the keyword.
#include "CmTrLmDialog.h"
#include "DialogFactory.h"
#include "DialogHarness.h"
#include "LanguageRows.h"
#include "QtTestMain.h"
#include "ReachChecks.h"
#include "StringIds.h"
#include "TerminalListBlock.h"
#include "TestEnvironment.h"

#include <QtTest>

class DialogReachTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DialogHarness::RestoreEnglish(); }

    void everyDialogInEachLanguage_data() { testenv::AddLanguageRows(); }
    void everyDialogInEachLanguage()
    {
        QFETCH(QString, language);
        int dialogs = 0, controls = 0, radiosWithout = 0;
        QStringList problems;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            DialogHarness h;
            QVERIFY(h.UseLanguage(language));
            QVERIFY2(h.Open(keyword), keyword.c_str());
            ++dialogs;
            const QString where = QString::fromStdString(keyword) + ": ";
            // Keys over the states the modes show: a key unique in each.
            reachcheck::KeyTally keys(h.dialog.get());
            keys.Add();
            for (const QString &p : reachcheck::NameProblems(h.dialog.get())
                                        + reachcheck::FitProblems(h.dialog.get())
                                        + reachcheck::TabOrderProblems(h.dialog.get()))
                problems << where + p;
            // "Insulation Resistance Test (IR)", "TR - Turns ratio".
            const QString key = QString::fromStdString(keyword);
            const QString title = h.dialog->windowTitle();
            if (!title.endsWith("(" + key + ")") && !title.startsWith(key + " - "))
                problems << where + QStringLiteral("title '%1' without the keyword").arg(title);
            for (QWidget *w : h.dialog->findChildren<QWidget *>())
                controls += reachcheck::focusable(w) ? 1 : 0;
            // Each mode (a limit mode, a limit type, a drive, a measuring
            // type) shows its own labels: keys and names follow.
            for (QRadioButton *radio : h.dialog->findChildren<QRadioButton *>()) {
                if (!reachcheck::DescriptionOf(radio).mode || !radio->isVisible()
                    || !radio->isEnabled())
                    continue;
                radio->click();
                QCoreApplication::processEvents();
                keys.Add();
                for (const QString &p : reachcheck::NameProblems(h.dialog.get())
                                            + reachcheck::TabOrderProblems(h.dialog.get()))
                    problems << where + QStringLiteral("mode %1: ").arg(radio->objectName()) + p;
            }
            for (const QString &p : keys.Problems(&radiosWithout))
                problems << where + p;
        }
        qInfo("%s: %d dialogs, %d focusable controls, %d unit radios without a free letter",
              qPrintable(language),
              dialogs,
              controls,
              radiosWithout);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 40).join("\n")));
    }

    // What a screen reader says of the controls whose shown text is shared
    // or short: the terminal lists and their buttons name their list, the
    // ohm radios say milliohm and megohm (the radios still show the short
    // units), and both terminal pairs of the leakage dialog read alike.
    void namesSayWhatAndWhichList_data() { everyDialogInEachLanguage_data(); }
    void namesSayWhatAndWhichList()
    {
        QFETCH(QString, language);
        const auto nameOf = [](const DialogHarness &h, int id) {
            QWidget *w = h.dialog->controlWidget(id);
            QAccessibleInterface *iface = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
            return iface ? iface->text(QAccessible::Name) : QString();
        };
        using B = CTerminalListBlock;
        const std::pair<int, int> lists[] = {{B::kHighAvailable, IDS_REACH_HIGH_AVAILABLE},
                                             {B::kHighSelected, IDS_REACH_HIGH_SELECTED},
                                             {B::kLowAvailable, IDS_REACH_LOW_AVAILABLE},
                                             {B::kLowSelected, IDS_REACH_LOW_SELECTED},
                                             {B::kHighAdd, IDS_REACH_HIGH_ADD},
                                             {B::kHighRemove, IDS_REACH_HIGH_REMOVE},
                                             {B::kLowAdd, IDS_REACH_LOW_ADD},
                                             {B::kLowRemove, IDS_REACH_LOW_REMOVE}};
        for (const char *keyword : {"ACRT", "ACVB", "C2", "IR"}) {
            DialogHarness h;
            QVERIFY(h.UseLanguage(language));
            QVERIFY(h.Open(keyword));
            for (const auto &[id, text] : lists)
                QCOMPARE(nameOf(h, id), dialogtext::packText(text));
        }

        // Z's lower-limit run: 1264 mOhm ... 1267 MOhm; R2's first run.
        const QString milliohm = dialogtext::packText(IDS_REACH_MILLIOHM);
        const QString megohm = dialogtext::packText(IDS_REACH_MEGOHM);
        for (const auto &[keyword, milli, mega] :
             {std::tuple{"Z", 1264, 1267}, std::tuple{"R", 1046, 1078}}) {
            DialogHarness h;
            QVERIFY(h.UseLanguage(language));
            QVERIFY(h.Open(keyword));
            h.Click(CCmTrLmDialog::kModeLowerUpper);
            QCoreApplication::processEvents();
            QVERIFY2(nameOf(h, milli).endsWith(milliohm), qPrintable(nameOf(h, milli)));
            QVERIFY2(nameOf(h, mega).endsWith(megohm), qPrintable(nameOf(h, mega)));
            QCOMPARE(h.Control<QAbstractButton>(milli)->text().remove('&'),
                     dialogtext::packText(IDS_DLG_UNIT_MOHM).remove('&'));
        }

        for (const auto &[first, second] : {std::pair{IDS_DLG_HIGH_TERMINAL, IDS_DLG_SECOND_HIGH},
                                            std::pair{IDS_DLG_LOW_TERMINAL, IDS_DLG_SECOND_LOW}})
            QCOMPARE(reach::PlainText(dialogtext::packText(second)),
                     reach::PlainText(dialogtext::packText(first)));
    }

    // Pictures of three dialogs in German and Italian.
    void pictures()
    {
        for (const char *language : {"German", "Italian"}) {
            const QString suffix = QString(language) == "German" ? "de" : "it";
            for (const char *keyword : {"DCRT", "OUT", "TR"}) {
                DialogHarness h;
                QVERIFY(h.UseLanguage(language));
                QVERIFY(h.Open(keyword));
                h.Snap(keyword, "reach-" + suffix);
            }
        }
    }
};

TESSEL_QTEST_MAIN(DialogReachTest)
#include "DialogReachTest.moc"
