#pragma once

#include "ConversationGate.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// The conversation's own windows on the desktop: the progress window, and a
// modal window that opened while the conversation ran its events (a
// question it asks). A window that was modal before (the results window of a
// second run, a parameter dialog's trial) is not the conversation's: its
// buttons wait until the conversation is over.
//
// Which input asks to end the program is the main window's to say
// (SetProgramEnd): the shell knows its close and its Exit key.
class CAppConversationWindows : public IConversationWindows
{
public:
    using ProgramEnd = std::function<bool(QObject *receiver, const QEvent &event)>;

    void PumpBegins() override;
    void PumpEnds() override;
    bool TakesInput(QObject *receiver) const override;
    bool EndsProgram(QObject *receiver, const QEvent &event) const override;

    void SetProgramEnd(ProgramEnd endsProgram) { m_endsProgram = std::move(endsProgram); }

private:
    QPointer<QWidget> m_pModalBefore;
    ProgramEnd m_endsProgram;
};
