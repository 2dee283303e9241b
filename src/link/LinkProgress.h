#pragma once

#include <memory>

class IProgressWindow;
class TesselLink;

// The progress window of one link operation, with the wait cursor when
// asked for: shown from construction with a status text, attached to the
// link so that every timer message of the link steps its bar, and gone
// (window closed, cursor ended) at End or at the end of the scope, whichever
// comes first. No path out of an operation leaves either behind.
class CLinkProgress
{
public:
    CLinkProgress(TesselLink &link, int statusTextId, bool waitCursor);
    ~CLinkProgress();
    CLinkProgress(const CLinkProgress &) = delete;
    CLinkProgress &operator=(const CLinkProgress &) = delete;

    // Closes the window and ends the wait cursor now; nothing the second time.
    void End();

private:
    TesselLink &m_link;
    std::unique_ptr<IProgressWindow> m_window;
    bool m_bWaitCursor;
};
