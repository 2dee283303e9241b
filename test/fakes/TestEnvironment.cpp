/*
 * Points tests at the language and data folders fixed at build time.
 */
#include "TestEnvironment.h"

#include "AppContext.h"
#include "LanguagePack.h"

namespace testenv {

bool LoadEnglish()
{
    // The static runs the load once per program; later calls return the first result.
    static const bool loaded
        = CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English");
    TheApp().m_strLanguagesPath = TESSEL_LANGUAGES_DIR;
    return loaded;
}

void ResetApp()
{
    TheApp().ResetToDefaults();
    TheApp().m_strLanguagesPath = TESSEL_LANGUAGES_DIR;
}

std::string DataPath(const std::string &name)
{
    return std::string(TESSEL_TEST_DATA_DIR) + "/" + name;
}

} // namespace testenv
