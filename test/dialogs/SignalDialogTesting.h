#pragma once

// Helpers the tests of the signal-and-limit dialogs share.
#include "AppContext.h"
#include "DialogHarness.h"
#include "EntryScript.h"
#include "SimSession.h"
#include "TestContainer.h"

#include <QStringList>

namespace signaltest {

// A dialog with the simulator behind the port; no compensation questions.
struct Trial
{
    Trial() { TheApp().m_bMeasureCompensation = false; }
    DialogHarness h;
    SimSession sim;
};

// The line as a fresh step of the keyword reads and writes it again.
inline std::string Rewritten(const std::string &keyword, const std::string &line)
{
    const auto reread = CTestContainer::CreateTestObject(keyword);
    if (!reread->ReadLine(line))
        return "refused: " + line;
    std::string again;
    reread->WriteLine(again);
    return again;
}

} // namespace signaltest
