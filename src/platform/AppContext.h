#pragma once

#include "Service.h"

#include <string>

// What the model and the link read of the application object. The desktop
// application derives from this and installs itself; tests fill the default
// instance directly.
class CAppContext
{
public:
    CAppContext() = default;
    virtual ~CAppContext() = default;

    // Model of the connected tester: "KM7100", "KM4100", "KM2100" or "KMe".
    std::string m_strTesterType = "KM7100";
    // Serial port the link opens: a device path, or an old "COMn" name.
    std::string m_strComPort = "COM1";
    // Full path of the settings file "Tessel.ini".
    std::string m_strIniPath;
    // Preference: measure compensation before a program runs.
    bool m_bMeasureCompensation = true;
    // Set while a command holds its own link open for an identification; the
    // port dialog then stores a new port without test-opening it.
    bool m_bLinkBusy = false;
    // Folder holding the program's language packs and test-type lists.
    std::string m_strLanguagesPath;

    // Oldest firmware the program works with on the connected model.
    float GetRequiredFirmwareVersion() const { return m_strTesterType == "KM7100" ? 1.0f : 3.0f; }

    // Back to the values of a new application object.
    void ResetToDefaults();
};

template<>
CAppContext &DefaultService<CAppContext>();

// The application object in use (CService<CAppContext>).
CAppContext &TheApp();
// Installs `app` (not owned; null restores the built-in instance).
void SetTheApp(CAppContext *app);
