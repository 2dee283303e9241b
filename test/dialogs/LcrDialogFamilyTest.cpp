// Keywords: D LL LLO LLU LPB LPBX LSB LSBX QL R R2 RLP RLS Z ZB ZBX
// Every dialog of the LCR family on an existing step: OK unchanged writes
// the line back as it was, Cancel after edits leaves it; and pictures of
// the dialogs in German and Italian, to look at whether the longer texts fit.
#include "CmTrLmDialog.h"
#include "DialogChecks.h"
#include "DialogFactory.h"
#include "LanguagePack.h"
#include "QtTestMain.h"
#include "Reach.h"
#include "TestEnvironment.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QtTest>

class LcrDialogFamilyTest : public QObject
{
    Q_OBJECT

private slots:
    void existingStepRoundTrips_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("line");
        const char *lines[] = {
            "D, VPA, 1.0000, 1.0000k, M, P1, P2, 2.0000m, 20.000m, -10.00, 10.00, **********",
            "QL, VVA, 1.0000, 1.0000k, L, P1, P2, 1.5000, 500.00m, 20.000, **********",
            "Z, VGN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 50.000M, **********",
            "RLP, VVN, 5.0000, 1.0000k, M, P1, P2, 0.0000, 10.000, 20.000, **********",
            "RLS, CLN, 100.00m, 1.0000k, M, P1, P2, 0.0000, 10.000M, **********",
            "R, VA, M, P1, P2, 1.0000, 10.000, 20.000, **********",
            "R2, XN, M, P1, P2, S1, S2, 0.0000, 3.3000k, 4.7000k, -01.00, 01.00, **********",
            "ZB, VVN, 1.0000, 1.0000k, 500.00m, M, P1, P2, 0.0000, 10.000, 20.000, **********",
            "ZBX, VVN, 1.0000, 1.0000k, 50.000, M, P1, P2, 0.0000, 10.000, 20.000, **********",
            "LSB, CGN, 10.000m, 1.0000k, 500.00m, S, P1, P2, 0.0000, 1.0000m, **********",
            "LPB, CVA, 10.000m, 1.0000k, 500.00m, S, P1, P2, 1.0000m, 1.0000m, 2.0000m, **********",
            "LSBX, VPN, 1.0000, 1.0000k, 2.0000, L, P1, P2, 0.0000, 10.000m, -05.00, 10.00, "
            "**********",
            "LPBX, VPN, 1.0000, 1.0000k, 2.0000, L, P1, P2, 0.0000, 10.000m, -05.00, 10.00, "
            "**********",
            "LL, VVN, 1.0000, 1.0000k, M, P1, P2, S1, S2, T1 T2 , 0.0000, 1.0000u, 2.0000u, "
            "0.0000, **********",
            "LLO, VNV, 1.0000, 1.0000k, M, P1, P2, S1, S2, T1 T2 , 1.0000u, 2.0000u, **********",
            "LLU, CSNV, 10.000m, 1.0000k, M, P1, P2, 2A, S1, S2, 1.0000u, 2.0000u, **********",
        };
        for (const char *line : lines) {
            const QString text = QString::fromLatin1(line);
            const QString keyword = text.left(text.indexOf(','));
            QTest::newRow(qPrintable(keyword)) << keyword << text;
        }
    }
    void existingStepRoundTrips()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, line);
        const std::string original = line.toStdString();
        {
            DialogHarness h;
            QVERIFY(h.Open(keyword.toStdString(), original));
            QVERIFY(h.OkEnabled());
            h.Type(CCmTrLmDialog::kLowerEdit, "7");
            h.Type(CCmTrLmDialog::kUpperEdit, "8");
            h.Click(CTestDialog::kSpeedLong);
            // The low end of the first pair: of the primary pair where
            // the dialog has one (LL, LLO, LLU, R2).
            const bool primary = keyword.startsWith("LL") || keyword == "R2";
            h.Choose(primary ? CCmTrDialog::kFirstPairLow : CCmTrDialog::kLowCombo, "T1");
            QVERIFY(h.PressCancel());
            QCOMPARE(dialogchecks::qs(h.StepLine()), line);
        }
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString(), original));
        QVERIFY(h.PressOk());
        QCOMPARE(dialogchecks::qs(h.StepLine()), line);
        QCOMPARE(dialogchecks::ids(h), QList<int>{});
    }

    // Each Alt shortcut of a dialog reaches one control: the keys the
    // window shows, OK's and Cancel's counted (a pack text's key is only
    // the one it prefers); two controls that never show together (a limit
    // mode's entries and another's) may answer one.
    void shortcutsAreUnique()
    {
        testenv::LoadEnglish();
        for (const char *keyword : {"D",
                                    "QL",
                                    "Z",
                                    "RLP",
                                    "RLS",
                                    "R",
                                    "R2",
                                    "LSB",
                                    "LPB",
                                    "LSBX",
                                    "LPBX",
                                    "ZB",
                                    "ZBX",
                                    "LL",
                                    "LLO",
                                    "LLU"}) {
            auto dialog = CDialogFactory::Create(keyword);
            QMap<QChar, const ControlSpec *> seen;
            const auto textOf = [&dialog](const ControlSpec &row) {
                QWidget *control = dialog->findControlWidget(row.id);
                const auto *button = qobject_cast<QAbstractButton *>(control);
                const auto *label = qobject_cast<QLabel *>(control);
                return button ? button->text() : label ? label->text() : QString();
            };
            const auto together = [](const ControlSpec &a, const ControlSpec &b) {
                return !a.shownChoice || !b.shownChoice
                       || QByteArray(a.shownChoice) != QByteArray(b.shownChoice)
                       || (a.shownIn & b.shownIn) != 0;
            };
            for (const ControlSpec &row : dialog->Table()) {
                const QChar key = reach::AccessKey(textOf(row));
                if (key.isNull())
                    continue;
                if (const ControlSpec *other = seen.value(key))
                    QVERIFY2(
                        !together(*other, row),
                        qPrintable(
                            QString("%1: %2 and %3").arg(keyword, textOf(*other), textOf(row))));
                seen.insert(key, &row);
            }
        }
    }

    void translatedDialogs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("German") << "German"
                                << "de";
        QTest::newRow("Italian") << "Italian"
                                 << "it";
    }
    void translatedDialogs()
    {
        QFETCH(QString, language);
        QFETCH(QString, suffix);
        DialogHarness english; // the English pack first, as every harness loads it
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        for (const char *keyword : {"D", "Z", "R", "R2", "LSB", "ZBX", "LL", "LLU"}) {
            DialogHarness h;
            QVERIFY2(h.Open(keyword), keyword);
            QVERIFY(!h.dialog->windowTitle().isEmpty());
            h.Snap(keyword, "new-" + suffix);
        }
        QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English"));
    }
};

TESSEL_QTEST_MAIN(LcrDialogFamilyTest)
#include "LcrDialogFamilyTest.moc"
