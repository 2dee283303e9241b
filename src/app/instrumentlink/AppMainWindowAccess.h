#pragma once

#include "MainWindowAccess.h"

#include <QPointer>
#include <QWidget>

// Disables the main window while a firmware conversation runs. The window
// may go away first; then there is nothing to enable.
class CAppMainWindowAccess : public IMainWindowAccess
{
public:
    explicit CAppMainWindowAccess(QWidget *window)
        : m_pWindow(window)
    {}
    void EnableMainWindow(bool enable) override
    {
        if (m_pWindow)
            m_pWindow->setEnabled(enable);
    }

private:
    QPointer<QWidget> m_pWindow;
};
