// The link tests run with a Qt application object, as the program does: the
// waits of the serial layer pump its events.
#include "SimLine.h"
#include "TestEnvironment.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testenv::LoadEnglish();
    linktest::OnSettleFailure([](const std::string &text) { ADD_FAILURE() << text; });
    return RUN_ALL_TESTS();
}
