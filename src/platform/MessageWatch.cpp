/*
 * Sets m_bShown on every message and passes each call on unchanged to the service that was in use
 * when the watch was built.
 */
#include "MessageWatch.h"

CMessageWatch::CMessageWatch()
    : m_next(MessageService())
    , m_installed(*this)
{}

int CMessageWatch::Show(int id, MsgIcon icon, MsgButtons buttons, const std::string &extra)
{
    m_bShown = true;
    return m_next.Show(id, icon, buttons, extra);
}

int CMessageWatch::ShowWithDefault(
    int id, MsgIcon icon, MsgButtons buttons, const std::string &extra, int defaultAnswer)
{
    m_bShown = true;
    return m_next.ShowWithDefault(id, icon, buttons, extra, defaultAnswer);
}
