// Message boxes as windows: Enter gives the answer the caller made the default.
#include "MessageBoxService.h"

#include "AppTestSupport.h"
#include "QtTestMain.h"
#include "StringIds.h"
#include "TestEnvironment.h"

#include <QMessageBox>
#include <QtTest>

class MessageBoxServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::LoadEnglish(); }
    // Drops a handler the row did not use, so it cannot answer the next row's box.
    void cleanup() { apptest::ForgetModal(); }

    // A default of 0 gives no default answer, and Enter then takes the first button, Yes.
    void enterGivesTheDefaultAnswer_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultAnswer");
        QTest::addColumn<int>("answer");
        const int yesNo = int(MsgButtons::YesNo);
        const int retryCancel = int(MsgButtons::RetryCancel);
        QTest::newRow("delete a stored source")
            << IDS_SOURCE_ASK_DELETE << yesNo << int(IDNO) << int(IDNO);
        QTest::newRow("boot loader of a KMe")
            << IDS_ASK_BOOT_UPDATE_KME << yesNo << int(IDNO) << int(IDNO);
        QTest::newRow("boot loader") << IDS_ASK_BOOT_UPDATE << yesNo << int(IDNO) << int(IDNO);
        QTest::newRow("record cut short")
            << IDS_RECORD_DAMAGED << retryCancel << int(IDCANCEL) << int(IDCANCEL);
        QTest::newRow("no default: the first button")
            << IDS_DELETE_TEST_QUESTION << yesNo << 0 << int(IDYES);
    }

    // The handler presses Return on whatever box opens. ShowWithDefault() must return the button
    // that Return chose.
    void enterGivesTheDefaultAnswer()
    {
        QFETCH(int, id);
        QFETCH(int, buttons);
        QFETCH(int, defaultAnswer);
        QFETCH(int, answer);
        CMessageBoxService service;
        apptest::WhenModal([id](QDialog &box) {
            apptest::SaveScreenshot(box, QStringLiteral("message-box-%1").arg(id));
            QTest::keyClick(&box, Qt::Key_Return);
        });
        QCOMPARE(service.ShowWithDefault(
                     id, MsgIcon::Question, MsgButtons(buttons), std::string(), defaultAnswer),
                 answer);
    }
};

TESSEL_QTEST_MAIN(MessageBoxServiceTest)
#include "MessageBoxServiceTest.moc"
