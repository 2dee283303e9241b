#pragma once

#include <QApplication>
#include <QThreadPool>
#include <QtTest>

// The window and dialog tests of a folder share one program (one link of
// the widgets with the sanitizers instead of one a test class); each class
// still runs in a process of its own, named by the program's first argument:
//   test_app LinkCommandsTest [Qt Test options]
// A class registers itself with TESSEL_QTEST_MAIN (a QApplication) or
// TESSEL_QTEST_GUILESS_MAIN (a QCoreApplication) where QTEST_MAIN would stand.
namespace qtestmain {

using Runner = int (*)(int argc, char **argv);

// Records `run` under `name`; the return value only lets it happen at start-up.
bool Register(const char *name, Runner run);

// Runs a `TestObject` from `file` as Qt's QTEST_MAIN does.
template<class TestObject, class Application>
int Run(int argc, char **argv, const char *file)
{
    QTest::Internal::callInitMain<TestObject>();
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Qt splits each large fill of a window's pixels among the threads of
    // its global pool, one for each core, and waits for them. Eight test
    // programs side by side, each handing its fills to eight threads, spent
    // a fifth more processor time than with one pool thread each; the pixels
    // are the same, and nothing of the program runs in that pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    TestObject tc;
    QTest::setMainSourcePath(file);
    return QTest::qExec(&tc, argc, argv);
}

} // namespace qtestmain

// The flag is named after the class, so that the classes of a program may
// compile in one batch.
#define TESSEL_QTEST_MAIN_WITH(TestObject, Application) \
    [[maybe_unused]] static const bool tesselQtestRegistered##TestObject \
        = qtestmain::Register(#TestObject, [](int argc, char **argv) { \
              return qtestmain::Run<TestObject, Application>(argc, argv, __FILE__); \
          });

#define TESSEL_QTEST_MAIN(TestObject) TESSEL_QTEST_MAIN_WITH(TestObject, QApplication)
#define TESSEL_QTEST_GUILESS_MAIN(TestObject) TESSEL_QTEST_MAIN_WITH(TestObject, QCoreApplication)
