// Screens: 1600x1000 1280x800
// Xvfb: 1280x800
// Every window of the program opens wholly inside the area of the screen its
// owner stands on: each parameter window at the main window's bottom right
// where that fits and moved in where it does not, the settings windows, Qt's
// file and print windows, the messages and the progress window; at two
// screen sizes and with a panel taking part of the screen. On a real X
// display (Xvfb with openbox and a panel) each frame is read back from the X
// server as the window manager placed it.
#include "AppCompensationQuestion.h"
#include "AppTestSupport.h"
#include "CommandIds.h"
#include "DialogFactory.h"
#include "Fixture.h"
#include "LanguagePack.h"
#include "MessageBoxDialog.h"
#include "MessageBoxService.h"
#include "ProgramEditDialog.h"
#include "QtTestMain.h"
#include "SampleApp.h"
#include "SchematicEditDialog.h"
#include "ScopedService.h"
#include "StringIds.h"
#include "TerminalEntryDialog.h"
#include "TesselApp.h"
#include "TestContainer.h"
#include "TestDialog.h"
#include "TestObject.h"
#include "WindowPlacement.h"
#include "XWindows.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <optional>

namespace windowsonscreentest {

// The desk the windows stand on: the screen as the platform reports it (on
// Xvfb with openbox's panel), or, offscreen, where the platform knows no
// panels, a screen with a panel along the bottom and one along the left.
enum class Desk { Screen, Panel };

QRect areaOf(const QScreen &screen, Desk desk)
{
    const QRect available = screen.availableGeometry();
    return desk == Desk::Panel ? available.adjusted(48, 0, 0, -36) : available;
}

// The frame of `window` as the screen shows it: read from the X server once
// the window manager has mapped it and the window stands (placed again, it
// may move once its frame is known), else as Qt has it.
std::optional<QRect> shownFrame(QWidget &window)
{
    if (!xwindows::OnX())
        return window.frameGeometry();
    if (!QTest::qWaitForWindowExposed(&window, 30000)
        || !xwindows::WaitUntilShown(
            window, [](const QRect &, const QRect &) { return true; }, "a window"))
        return std::nullopt;
    return xwindows::FrameGeometry(*window.windowHandle());
}

QString text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The application on a simulated KM4100 with the sample program, its
// placement on `desk`.
struct Desktop : apptest::SampleApp
{
    explicit Desktop(Desk desk)
        : SampleApp("KM4100")
        , desk(desk)
    {
        sim.SetProgram(CKMSeriesSim::Lines{"[Definition]"});
        Open();
        // The open command shows its file window.
        app().m_promptOpenFileName = nullptr;
        if (desk == Desk::Panel)
            CWindowPlacement::Instance()->SetArea(
                [](const QScreen &screen) { return areaOf(screen, Desk::Panel); });
        doc().SetModifiedFlag(false);
    }
    ~Desktop()
    {
        apptest::ForgetModal();
        if (app().GetDocument())
            doc().SetModifiedFlag(false);
    }

    QRect Area() const { return areaOf(*QGuiApplication::primaryScreen(), desk); }

    // The main window's frame over the whole area, as a maximised window
    // stands on a desktop. Offscreen it is placed so; on X the window
    // manager maximises it, and the test goes on once Qt knows it too.
    bool FillArea()
    {
        if (xwindows::OnX()) {
            frame().showMaximized();
            return xwindows::WaitUntilShown(
                frame(),
                [this](const QRect &shown, const QRect &) { return shown == Area(); },
                "the main window maximised");
        }
        frame().showNormal();
        const QMargins margins = frame().windowHandle()->frameMargins();
        frame().setGeometry(Area().marginsRemoved(margins));
        return frame().frameGeometry() == Area();
    }
    // A main window dragged partly past the bottom right of the area.
    bool PastTheCorner()
    {
        frame().showNormal();
        const QRect client(Area().bottomRight() - QPoint(700, 450), QSize(760, 510));
        frame().setGeometry(client);
        if (xwindows::OnX())
            return xwindows::WaitUntilShown(
                frame(),
                [client](const QRect &, const QRect &shown) { return shown == client; },
                "the main window past the corner");
        return frame().geometry() == client;
    }
    // The bottom right of the main window's client area, as the user sees it.
    QPoint ClientCorner()
    {
        if (xwindows::OnX())
            return xwindows::ClientGeometry(*frame().windowHandle())
                .value_or(QRect())
                .bottomRight();
        return frame().geometry().bottomRight();
    }

    // Where `window` must stand, with the problems it shows added to
    // `problems`: its frame inside the area; `corner`, where not null, the
    // point its frame's bottom right must meet.
    void Check(QWidget &window, const QString &name, QStringList &problems, QPoint corner = {})
    {
        const std::optional<QRect> shown = shownFrame(window);
        if (!shown) {
            problems << name + QStringLiteral(": not shown");
            return;
        }
        if (!Area().contains(*shown))
            problems
                << QStringLiteral("%1: frame %2 outside %3").arg(name, text(*shown), text(Area()));
        // The frame a window manager adds is learnt from the first window
        // it frames; till then a larger one is assumed (10, 40, 10, 10),
        // which leaves a few pixels between the first window and the corner.
        const QPoint off = corner - shown->bottomRight();
        const bool atCorner = xwindows::OnX() && m_nShown == 0
                                  ? off.x() >= 0 && off.y() >= 0 && off.x() <= 20 && off.y() <= 50
                                  : off.isNull();
        if (!corner.isNull() && !atCorner)
            problems << QStringLiteral("%1: frame %2 not at the main window's corner %3,%4")
                            .arg(name, text(*shown))
                            .arg(corner.x())
                            .arg(corner.y());
        ++m_nShown;
    }

    // Saves a picture of the whole screen, with the window manager's
    // frames, as screenshots/<name>-<screen size>-x.png.
    void SaveScreen(const QString &name)
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        const QString size = QStringLiteral("%1x%2")
                                 .arg(screen->geometry().width())
                                 .arg(screen->geometry().height());
        const QString folder
            = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
        QDir().mkpath(folder);
        screen->grabWindow(0).save(
            QStringLiteral("%1/%2-%3%4.png").arg(folder, name, size, QStringLiteral("-x")));
    }

    Desk desk;

private:
    int m_nShown = 0;
};

} // namespace windowsonscreentest

using windowsonscreentest::Desk;
using windowsonscreentest::Desktop;

class WindowsOnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // On X the panel is openbox's: the area is smaller than the screen
        // once the window manager has said so.
        if (xwindows::OnX()) {
            const QScreen *screen = QGuiApplication::primaryScreen();
            QTRY_VERIFY_WITH_TIMEOUT(screen->availableGeometry() != screen->geometry(), 30000);
        }
    }

    void everyParameterWindow_data()
    {
        QTest::addColumn<int>("desk");
        QTest::addColumn<bool>("filled");
        QTest::newRow("maximised") << int(Desk::Screen) << true;
        QTest::newRow("past the corner") << int(Desk::Screen) << false;
        if (!xwindows::OnX()) {
            QTest::newRow("maximised, panel") << int(Desk::Panel) << true;
            QTest::newRow("past the corner, panel") << int(Desk::Panel) << false;
        }
    }

    // At the bottom right of the main window where it fits (the main window
    // maximised: the corner of the area), moved in where it does not.
    void everyParameterWindow()
    {
        QFETCH(int, desk);
        QFETCH(bool, filled);
        Desktop d{Desk(desk)};
        QVERIFY(d.active);
        QVERIFY(filled ? d.FillArea() : d.PastTheCorner());
        auto *pane = d.frame().findChild<CProgramEditDialog *>();
        QVERIFY(pane);
        const QPoint corner = filled ? d.ClientCorner() : QPoint();
        QStringList problems;
        int shown = 0;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            const std::unique_ptr<CTestDialog> dialog = CDialogFactory::Create(keyword, pane);
            const std::unique_ptr<CTestObject> step = CTestContainer::CreateTestObject(keyword);
            QVERIFY(dialog && step);
            QVERIFY(dialog->Open(&d.doc(), step.get()));
            dialog->show();
            d.Check(*dialog, QString::fromStdString(keyword), problems, corner);
            // The screen with the tallest window, frames and all, to look at.
            if (keyword == "TR" && xwindows::OnX())
                d.SaveScreen(QStringLiteral("desktop-dialog-TR-%1")
                                 .arg(QString::fromLatin1(QTest::currentDataTag())
                                          .replace(QStringLiteral(", "), QStringLiteral("-"))
                                          .replace(QLatin1Char(' '), QLatin1Char('-'))));
            ++shown;
            dialog->hide();
        }
        QCOMPARE(shown, 53);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void theOtherWindows_data()
    {
        QTest::addColumn<int>("desk");
        QTest::newRow("screen") << int(Desk::Screen);
        if (!xwindows::OnX())
            QTest::newRow("panel") << int(Desk::Panel);
    }

    // The settings windows, Qt's file and print windows, the results, a
    // message, the progress window: inside the area, each above the main
    // window it was opened from.
    void theOtherWindows()
    {
        QFETCH(int, desk);
        Desktop d{Desk(desk)};
        QVERIFY(d.active);
        // A main window dragged past the corner pulls the windows centred on
        // it off the screen too.
        QVERIFY(d.PastTheCorner());
        QStringList problems;
        QStringList opened;
        const auto check = [&d, &problems, &opened](QWidget &window) {
            const QString name = QString::fromLatin1(window.metaObject()->className());
            opened << name;
            d.Check(window, name, problems);
            // One made without a parent of its own stands centred on the
            // main window, moved in where that is off the area.
            const std::optional<QRect> frame = windowsonscreentest::shownFrame(window);
            const std::optional<QRect> main = windowsonscreentest::shownFrame(d.frame());
            if (!window.parentWidget() && frame && main) {
                QRect centred(QPoint(), frame->size());
                centred.moveCenter(main->center());
                const QRect inside = CWindowPlacement::FitInside(centred, d.Area());
                if (*frame != inside)
                    problems << QStringLiteral("%1: frame %2, not centred on the main window: %3")
                                    .arg(name,
                                         windowsonscreentest::text(*frame),
                                         windowsonscreentest::text(inside));
            }
            QWindow *owner = window.windowHandle()->transientParent();
            if (owner != d.frame().windowHandle())
                problems << name + QStringLiteral(": not transient for the main window");
            if (xwindows::StackedAbove(*window.windowHandle(), *d.frame().windowHandle())
                == std::optional(false))
                problems << name + QStringLiteral(": under the main window");
        };
        const int commands[] = {ID_COM_PORT,
                                ID_LANGUAGE,
                                ID_PREFERENCES,
                                ID_PRINT_HEADER,
                                ID_APP_ABOUT,
                                ID_CONFIGURE,
                                ID_EXTERNAL_SOURCES,
                                ID_SET_PASSWORD,
                                ID_FILE_OPEN,
                                ID_FILE_SAVE_AS,
                                ID_FILE_PRINT,
                                ID_FILE_PRINT_SETUP,
                                ID_FILE_PRINT_PREVIEW,
                                ID_RUN_PROGRAM};
        for (const int command : commands) {
            bool seen = false;
            apptest::WhenModal([&check, &seen](QDialog &dialog) {
                seen = true;
                check(dialog);
                dialog.reject();
            });
            d.frame().UpdateCommandUI();
            QVERIFY2(d.frame().RunCommand(command), qPrintable(QString::number(command)));
            QVERIFY2(seen, qPrintable(QString::number(command)));
        }

        // A message as the program shows it, with the start-up's long text.
        {
            CMessageBoxService boxes;
            apptest::WhenModal([&check, &d](QDialog &dialog) {
                check(dialog);
                if (xwindows::OnX())
                    d.SaveScreen(QStringLiteral("desktop-message-port"));
                dialog.reject();
            });
            boxes.Show(IDS_PORT_NOT_OPENED,
                       MsgIcon::Error,
                       MsgButtons::Ok,
                       "The serial port /dev/ttyUSB0 does not exist.\n"
                           + LoadString(IDS_PORT_CHOOSE_IN_SETTINGS));
        }
        // The progress window, made without a parent as the link makes it.
        {
            CMessageBoxDialog progress;
            check(progress);
        }
        // The winding's terminals, made over the schematic pane.
        {
            CFixture fixture;
            CTerminalEntryDialog terminals('L', &fixture);
            apptest::WhenModal([&check](QDialog &dialog) {
                check(dialog);
                dialog.reject();
            });
            terminals.exec();
        }
        QCOMPARE(opened.size(), std::size(commands) + 3);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The windows opened over another than the main window, each inside
    // the area, transient for the window it was opened from and above it:
    // the fixture pins' window over the schematic pane, and in a step's
    // window the question about a frequency typed but not added and the
    // compensation question of a trial (made without a parent, as the
    // trial makes it).
    void theWindowsOverThePaneAndAStep()
    {
        Desktop d{Desk::Screen};
        QVERIFY(d.active);
        QVERIFY(d.PastTheCorner());
        QStringList problems;
        QStringList opened;
        const auto over = [&d, &problems, &opened](QWidget &window, QWidget &owner) {
            const QString name = QString::fromLatin1(window.metaObject()->className());
            opened << name;
            d.Check(window, name, problems);
            // Offscreen no window manager makes the step's window the active
            // one, as a user's click in it does: whom a window stands over
            // is read where one does.
            if (xwindows::OnX() && window.windowHandle()->transientParent() != owner.windowHandle())
                problems << name + QStringLiteral(": not transient for the window it came from");
            if (xwindows::StackedAbove(*window.windowHandle(), *owner.windowHandle())
                == std::optional(false))
                problems << name + QStringLiteral(": under the window it came from");
        };

        QVERIFY(d.frame().RunCommand(ID_SHOW_SCHEMATIC_PANE));
        auto *schematic = d.frame().findChild<CSchematicEditDialog *>();
        QVERIFY(schematic);
        schematic->Select(1);
        d.frame().UpdateCommandUI();
        apptest::WhenModal([&over, &d](QDialog &pins) {
            over(pins, d.frame());
            pins.reject();
        });
        QVERIFY(d.frame().RunCommand(ID_WIRE_TERMINALS));
        QVERIFY(d.frame().RunCommand(ID_SHOW_PROGRAM_PANE));

        CMessageBoxService boxes;
        const CScopedService<IMessageService> shown(boxes);
        auto *pane = d.frame().findChild<CProgramEditDialog *>();
        QVERIFY(pane);
        const std::unique_ptr<CTestDialog> resp = CDialogFactory::Create("RESP", pane);
        const std::unique_ptr<CTestObject> step = CTestContainer::CreateTestObject("RESP");
        QVERIFY(resp && step);
        QVERIFY(step->ReadLine("RESP, XN, 1.0000, 1.0000k, 100.00 , M, P1, P2, S1, S2, 0.0000, "
                               "-3.0000, 3.0000, **********"));
        TheApp().m_bMeasureCompensation = true;
        apptest::WhenModal([&over](QDialog &window) {
            auto *entry = window.findChild<QLineEdit *>(QStringLiteral("c1484"));
            QVERIFY(entry);
            entry->setText(QStringLiteral("500"));
            // OK is pressed in the step's window, the active one.
            window.activateWindow();
            if (xwindows::OnX())
                QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
            apptest::WhenModal([&over, &window](QDialog &question) {
                over(question, window);
                question.reject();
            });
            window.findChild<QPushButton *>(QStringLiteral("c1"))->click();
            // The trial's question is asked from the step's window, active
            // as its Measure button is pressed.
            window.activateWindow();
            if (xwindows::OnX())
                QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
            apptest::WhenModal([&over, &window](QDialog &question) {
                over(question, window);
                question.reject();
            });
            QVERIFY(CAppCompensationQuestion().AskCompensation()
                    == ICompensationQuestion::Answer::Cancel);
            window.reject();
        });
        QCOMPARE(resp->EditModal(&d.doc(), step.get()), IDCANCEL);
        QCOMPARE(opened.join(' '),
                 QStringLiteral("CPinWiringDialog QMessageBox CCompensateDialog"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

TESSEL_QTEST_MAIN(WindowsOnScreenTest)
#include "WindowsOnScreenTest.moc"
