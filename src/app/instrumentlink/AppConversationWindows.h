#pragma once

#include "ConversationGate.h"

#include <QPointer>
#include <QWidget>

// The conversation's own windows on the desktop: the progress window, and a
// modal window that opened while the conversation ran its events (a
// question it asks). A window that was modal before (the results window of a
// second run, a parameter dialog's trial) is not the conversation's: its
// buttons wait until the conversation is over.
class CAppConversationWindows : public IConversationWindows
{
public:
    void PumpBegins() override;
    void PumpEnds() override;
    bool TakesInput(QObject *receiver) const override;

private:
    QPointer<QWidget> m_pModalBefore;
};
