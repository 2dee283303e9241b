#pragma once

#include <string>

// A new empty folder for one test, removed with everything in it at the end.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::string &Path() const { return m_path; }
    // The path of `name` inside the folder.
    std::string File(const std::string &name) const { return m_path + "/" + name; }
    // Writes `content` to `name` byte for byte and returns its path.
    std::string Write(const std::string &name, const std::string &content) const;
    // The bytes of `name`; empty when it cannot be read.
    std::string Read(const std::string &name) const;
    // How many entries the folder holds.
    int FileCount() const;

private:
    std::string m_path;
};
