#pragma once

#include "Service.h"
#include "TesterModels.h"

#include <cstddef>
#include <string>

// What the model and the link read of the application object. The desktop
// application derives from this and installs itself; tests fill the default
// instance directly.
class CAppContext
{
public:
    CAppContext() = default;
    virtual ~CAppContext() = default;

    // Model of the connected tester: one of CTesterModels::kAll.
    std::string m_strTesterType{CTesterModels::kDefault};
    // Serial port the link opens: a device path, or an old "COMn" name.
    std::string m_strComPort = "COM1";
    // Full path of the settings file "Tessel.ini".
    std::string m_strIniPath;
    // Preference: measure compensation before a program runs.
    bool m_bMeasureCompensation = true;
    // Set while a command holds the link (CLinkBusyScope): the one flag of
    // the busy rule. The port dialog then stores a new port without
    // test-opening it.
    bool m_bLinkBusy = false;
    // Folder holding the program's language packs and test-type lists.
    std::string m_strLanguagesPath;

    // Writes the settings a window has just taken (the port, the
    // compensation preference) to the settings file at once, so that a crash
    // does not lose them; shut-down writes them again. The application has
    // the file; this instance has none and writes nothing.
    virtual void SaveChosenSettings() {}

    // True while a conversation with the instrument holds the line, or a
    // command that holds it runs (m_bLinkBusy). The application also counts
    // every port that is open.
    virtual bool IsLinkBusy() const { return m_bLinkBusy; }

    // Oldest firmware the program works with on the connected model.
    static constexpr float kKM7100Firmware = 1.0f;
    static constexpr float kOtherModelsFirmware = 3.0f;
    float GetRequiredFirmwareVersion() const
    {
        return m_strTesterType == CTesterModels::kKM7100 ? kKM7100Firmware : kOtherModelsFirmware;
    }
    // The print header's characters, which the application keeps and its
    // window takes.
    static constexpr std::size_t kPrintHeaderLength = 40;

    // Back to the values of a new application object.
    void ResetToDefaults();
};

template<>
CAppContext &DefaultService<CAppContext>();

// The application object in use (CService<CAppContext>).
CAppContext &TheApp();
// Installs `app` (not owned; null restores the built-in instance).
void SetTheApp(CAppContext *app);

// The busy rule, the one guard of every path into a change of the program
// or a conversation with the instrument (commands, keys, clicks, double
// clicks, trial measurements): false while the link is busy, and the path
// then does nothing, quietly, as a disabled menu command does.
inline bool LinkIsFree()
{
    return !TheApp().IsLinkBusy();
}

// Something that held the link has let it go: a command's busy state, a
// port, a wait. Whoever waits for the link to be free (a quit held until the
// conversation has told its outcome) looks again now, instead of looking
// every so often. The handler (null: none) is installed with
// SetLinkReleasedHandler.
void LinkReleased();
using LinkReleasedHandler = void (*)();
void SetLinkReleasedHandler(LinkReleasedHandler handler);

// Sets m_bLinkBusy for the life of the scope and gives back what it was,
// so that a holder inside a command cannot end the command's busy state.
class CLinkBusyScope
{
public:
    CLinkBusyScope()
        : m_bPrevious(TheApp().m_bLinkBusy)
    {
        TheApp().m_bLinkBusy = true;
    }
    ~CLinkBusyScope()
    {
        TheApp().m_bLinkBusy = m_bPrevious;
        LinkReleased();
    }
    CLinkBusyScope(const CLinkBusyScope &) = delete;
    CLinkBusyScope &operator=(const CLinkBusyScope &) = delete;

private:
    bool m_bPrevious;
};
