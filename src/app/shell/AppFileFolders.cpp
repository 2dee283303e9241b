/*
 * Supplies the file windows' starting folders: the folder of the open program's file, from the
 * document's path, and a last-used folder read from and written to the application's settings
 * under one group and key.
 */
#include "AppFileFolders.h"

#include "DialogText.h"
#include "KM4100TestProgramDocument.h"
#include "TesselApp.h"

#include <QSettings>

#include <filesystem>

namespace appfilefolders {
const QString kGroup = QStringLiteral("Settings");
const QString kLastFolder = QStringLiteral("Last Folder");
} // namespace appfilefolders

CAppFileFolders::CAppFileFolders(const CKM4100TestProgramDocument &document)
    : m_document(document)
{}

std::string CAppFileFolders::ProgramFolder() const
{
    const std::string &path = m_document.GetPathName();
    // An unsaved program has no path, so no folder.
    return path.empty() ? std::string() : std::filesystem::path(path).parent_path().string();
}

std::string CAppFileFolders::LastFolder() const
{
    QSettings store(CTesselApp::kOrganisation, CTesselApp::kProfileApplication);
    store.beginGroup(appfilefolders::kGroup);
    return dialogtext::toPath(store.value(appfilefolders::kLastFolder).toString());
}

void CAppFileFolders::SetLastFolder(const std::string &folder)
{
    QSettings store(CTesselApp::kOrganisation, CTesselApp::kProfileApplication);
    store.beginGroup(appfilefolders::kGroup);
    // Each change is written at once, through a new settings store each call.
    store.setValue(appfilefolders::kLastFolder, dialogtext::fromPath(folder));
}
