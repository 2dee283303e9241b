#pragma once

#include "FileChoosers.h"

class CKM4100TestProgramDocument;

// Where the file windows start (IFileFolders): the folder of the open
// program's file, and the last folder a file was chosen in, kept in the
// profile beside the recent files and written as it changes, so that the
// next start begins there too.
class CAppFileFolders : public IFileFolders
{
public:
    // `document` (not owned) outlives this object.
    explicit CAppFileFolders(const CKM4100TestProgramDocument &document);

    std::string ProgramFolder() const override;
    std::string LastFolder() const override;
    void SetLastFolder(const std::string &folder) override;

private:
    const CKM4100TestProgramDocument &m_document;
};
