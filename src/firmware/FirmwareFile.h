#pragma once

#include "FirmwareSection.h"

#include <istream>
#include <memory>
#include <string>
#include <vector>

// The sectioned firmware file of the KM7100 (".kmfw"): named flash sections,
// each cut into chunks ready to be written one command per chunk.
//
// The file comes from outside and is checked whole before anything is sent:
// a title, header or data line that does not read makes Load fail, and
// LastError() says what and where.
class CFirmwareFile
{
public:
    enum class Error { None, CannotOpen, NotFirmwareFile, BadHeader, BadData, MissingDataLine };

    CFirmwareFile() = default;
    explicit CFirmwareFile(const std::string &path);

    // Builds the model from the file (the stored path when `path` is empty).
    // A file that cannot be opened is reported with a message box; every
    // other failure only through the result and LastError().
    bool Load(const std::string &path = std::string());
    // Builds the model from text already open, with the checks of Load.
    bool Read(std::istream &in);

    CFirmwareSection *FindSection(const std::string &name) const;
    int GetSectionCount() const { return static_cast<int>(m_arSections.size()); }
    CFirmwareSection *GetSection(int index) const;
    int GetChunkCount() const;
    int GetBlockCount() const;

    const std::string &GetVersion() const { return m_strVersion; }
    const std::string &GetFileName() const { return m_strFileName; }
    Error LastError() const { return m_eError; }
    // Number of the file line the error was found on (0-based).
    int ErrorLine() const { return m_nErrorLine; }

    static constexpr const char *kTitle = "---KM7100 Firmware File---";

private:
    bool fail(Error error, int line);

    std::string m_strVersion;
    std::vector<std::unique_ptr<CFirmwareSection>> m_arSections;
    std::string m_strFileName;
    Error m_eError = Error::None;
    int m_nErrorLine = -1;
};
