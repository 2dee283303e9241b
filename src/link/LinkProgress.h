#pragma once

#include <memory>

class IProgressSink;
class TesselLink;

// The progress window of one link operation, with the wait cursor when
// asked for: shown from construction, attached to the link so that every
// timer message of the link steps it, and gone (window closed, cursor ended)
// at End or at the end of the scope, whichever comes first. Every path out
// of an operation therefore leaves neither window nor cursor behind.
class CLinkProgress
{
public:
    CLinkProgress(TesselLink &link, int textId, bool waitCursor);
    ~CLinkProgress();
    CLinkProgress(const CLinkProgress &) = delete;
    CLinkProgress &operator=(const CLinkProgress &) = delete;

    // Closes the window and ends the wait cursor now; nothing the second time.
    void End();

private:
    TesselLink &m_link;
    std::unique_ptr<IProgressSink> m_window;
    bool m_bWaitCursor;
};
