// Every parameter dialog of the table, in each language, through the eyes
// of a keyboard user and a screen reader: a name for every focusable control
// (read through QAccessible), access keys unique in the dialog, texts that
// fit, and a Tab order that follows the grid.
#include "CmTrLmDialog.h"
#include "DialogFactory.h"
#include "DialogHarness.h"
#include "QtTestMain.h"
#include "ReachChecks.h"
#include "TestEnvironment.h"

#include <QGroupBox>
#include <QtTest>

#include <map>

namespace {

// Controls of the table whose place in the Tab order comes before the
// previous one's.
QStringList tabOrderProblems(const CTemplateDialog &dialog)
{
    std::map<const QWidget *, int> rank;
    const std::vector<int> order = CTemplateDialog::VisualOrder(dialog.Table());
    for (size_t i = 0; i < order.size(); ++i)
        rank[dialog.controlWidget(order[i])] = int(i);
    QStringList problems;
    int last = -1;
    QString lastName;
    // The chain is a ring: walk it once from the first control of the grid.
    const QWidget *start = nullptr;
    for (const int id : order) {
        const QWidget *w = dialog.controlWidget(id);
        if (w && reachcheck::focusable(w) && !qobject_cast<const QGroupBox *>(w)) {
            start = w;
            break;
        }
    }
    if (!start)
        return problems;
    rank[start] = -1;
    int guard = 0;
    for (QWidget *w = start->nextInFocusChain(); w && w != start && guard < 10000;
         w = w->nextInFocusChain(), ++guard) {
        const auto it = rank.find(w);
        if (it == rank.end() || !reachcheck::focusable(w) || qobject_cast<QGroupBox *>(w))
            continue;
        if (it->second < last)
            problems << QStringLiteral("Tab goes back from %1 to %2")
                            .arg(lastName, reachcheck::describe(w));
        last = it->second;
        lastName = reachcheck::describe(w);
    }
    return problems;
}

} // namespace

class DialogReachTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DialogHarness::RestoreEnglish(); }

    void everyDialogInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("German") << "German";
        QTest::newRow("Italian") << "Italian";
    }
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
            for (const QString &p :
                 reachcheck::NameProblems(h.dialog.get())
                     + reachcheck::KeyProblems(h.dialog.get(), {}, &radiosWithout)
                     + reachcheck::FitProblems(h.dialog.get()) + tabOrderProblems(*h.dialog))
                problems << where + p;
            for (QWidget *w : h.dialog->findChildren<QWidget *>())
                controls += reachcheck::focusable(w) ? 1 : 0;
            // Each limit mode shows its own labels: keys and names follow.
            for (const int mode : {CCmTrLmDialog::kModePercent,
                                   CCmTrLmDialog::kModeLowerUpper,
                                   CCmTrLmDialog::kModeLowerOnly,
                                   CCmTrLmDialog::kModeUpperOnly}) {
                if (!h.IsShown(mode))
                    continue;
                h.Click(mode);
                QCoreApplication::processEvents();
                for (const QString &p : reachcheck::NameProblems(h.dialog.get())
                                            + reachcheck::KeyProblems(h.dialog.get()))
                    problems << where + QStringLiteral("mode %1: ").arg(mode) + p;
            }
        }
        qInfo("%s: %d dialogs, %d focusable controls, %d unit radios without a free letter",
              qPrintable(language),
              dialogs,
              controls,
              radiosWithout);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 40).join("\n")));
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
