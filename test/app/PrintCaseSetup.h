#pragma once

// The set-up the print tests share: the English pack and a fresh
// application whose settings file lives in a temporary folder for the whole
// case, and for each test a scripted message service that must have shown
// nothing by the end of a test that passes.
#include "AppContext.h"
#include "ScriptedMessageService.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <QPrintPreviewWidget>
#include <QtTest>

#include <memory>
#include <vector>

class PrintCaseSetup
{
protected:
    // Shows a print preview at `size` and returns its page widget; null
    // when the window did not come on the screen.
    static QPrintPreviewWidget *ShowPreview(QWidget &preview, const QSize &size)
    {
        preview.resize(size);
        preview.show();
        if (!QTest::qWaitForWindowExposed(&preview, 30000))
            return nullptr;
        return preview.findChild<QPrintPreviewWidget *>();
    }

    // For initTestCase: false when the English pack does not load.
    bool StartCase()
    {
        if (!testenv::LoadEnglish())
            return false;
        testenv::ResetApp();
        TheApp().m_strIniPath = m_folder.File("Tessel.ini");
        return true;
    }
    // For init and cleanup.
    void StartTest() { m_messages = std::make_unique<ScriptedMessageService>(); }
    void EndTest()
    {
        const std::vector<int> shown = m_messages->Ids();
        m_messages.reset();
        if (!QTest::currentTestFailed())
            QCOMPARE(shown, std::vector<int>{});
    }

    TempFolder m_folder;
    std::unique_ptr<ScriptedMessageService> m_messages;
};
