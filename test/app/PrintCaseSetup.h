#pragma once

// The set-up the print tests share: the English pack and a fresh
// application whose settings file lives in a temporary folder for the whole
// case, and for each test a scripted message service that must have shown
// nothing by the end of a test that passes.
#include "AppContext.h"
#include "ScriptedMessageService.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QtTest>

#include <algorithm>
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

    // The page items of a preview whose paper is `paper` pixels, top to
    // bottom: a page item holds the paper at its origin, with a shadow around.
    static std::vector<QGraphicsItem *> PreviewPages(QGraphicsView &graphics, const QSize &paper)
    {
        std::vector<QGraphicsItem *> pages;
        for (QGraphicsItem *item : graphics.scene()->items()) {
            if (item->boundingRect().contains(QRectF(QPointF(0, 0), QSizeF(paper))))
                pages.push_back(item);
        }
        std::sort(pages.begin(), pages.end(), [](QGraphicsItem *a, QGraphicsItem *b) {
            return a->scenePos().y() < b->scenePos().y();
        });
        return pages;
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
