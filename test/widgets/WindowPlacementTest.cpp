// The placement every window of the program shares: the frame moved into
// the area where it would stand partly outside, a window larger than the
// area shrunk to it, a window made without a parent put over the window in
// front, and a window the program grows kept inside.
#include "WindowPlacement.h"
#include "QtTestMain.h"

#include <QDialog>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace windowplacementtest {

// A desk 600 x 400 at (100, 50): smaller than any screen the tests use.
const QRect kArea(100, 50, 600, 400);

struct Desk
{
    Desk()
        : placement(&main, [](const QScreen &) { return kArea; })
    {
        main.setGeometry(QRect(kArea.topLeft() + QPoint(10, 30), QSize(400, 300)));
        main.show();
        main.activateWindow();
        shown = QTest::qWaitForWindowActive(&main, 30000);
    }
    QWidget main;
    CWindowPlacement placement;
    bool shown = false;
};

// A dialog whose contents ask for `size`.
std::unique_ptr<QDialog> dialogOf(QSize size, QWidget *parent = nullptr)
{
    auto dialog = std::make_unique<QDialog>(parent);
    auto *layout = new QVBoxLayout(dialog.get());
    auto *contents = new QWidget;
    contents->setMinimumSize(100, 80);
    contents->resize(size);
    layout->addWidget(contents);
    dialog->resize(size);
    return dialog;
}

} // namespace windowplacementtest

using windowplacementtest::kArea;

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void fitInside_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("inside") << QRect(200, 100, 300, 200) << QPoint(200, 100);
        QTest::newRow("on the edges") << kArea << kArea.topLeft();
        QTest::newRow("past the bottom right") << QRect(600, 400, 300, 200) << QPoint(400, 250);
        QTest::newRow("past the top left") << QRect(0, -20, 300, 200) << QPoint(100, 50);
        QTest::newRow("larger: at the top left") << QRect(300, 300, 800, 500) << kArea.topLeft();
    }
    void fitInside()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, placed);
        const QRect fitted = CWindowPlacement::FitInside(frame, kArea);
        QCOMPARE(fitted.topLeft(), placed);
        QCOMPARE(fitted.size(), frame.size());
    }

    // Made with no parent: over the window in front, and centred on it.
    void aWindowWithoutParentStandsOverTheWindowInFront()
    {
        windowplacementtest::Desk desk;
        QVERIFY(desk.shown);
        const auto dialog = windowplacementtest::dialogOf(QSize(200, 100));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get(), 30000));
        QCOMPARE(dialog->windowHandle()->transientParent(), desk.main.windowHandle());
        const QPoint off = dialog->frameGeometry().center() - desk.main.frameGeometry().center();
        QVERIFY2(off.manhattanLength() <= 2, qPrintable(QString::number(off.manhattanLength())));
    }

    // Placed past the corner, larger than the area, or grown by the program
    // past its edge: inside; the main window goes where it is put.
    void everyWindowKeepsInside()
    {
        windowplacementtest::Desk desk;
        QVERIFY(desk.shown);
        const auto corner = windowplacementtest::dialogOf(QSize(300, 200), &desk.main);
        corner->move(kArea.bottomRight() - QPoint(100, 100));
        corner->show();
        QVERIFY(kArea.contains(corner->frameGeometry()));

        const auto large = windowplacementtest::dialogOf(QSize(900, 700));
        large->show();
        QVERIFY(kArea.contains(large->frameGeometry()));
        QVERIFY(large->width() < 900 && large->height() < 700);

        corner->resize(corner->width(), 380);
        QVERIFY(kArea.contains(corner->frameGeometry()));
        QCOMPARE(corner->height(), 380);

        const QRect past(kArea.bottomRight() - QPoint(100, 100), QSize(300, 200));
        desk.main.setGeometry(past);
        QCOMPARE(desk.main.geometry(), past);
    }
};

TESSEL_QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
