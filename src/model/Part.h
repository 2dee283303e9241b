#pragma once

#include <string>

// A file path and a part name, carried into and out of the file-name prompts.
class CPart
{
public:
    CPart() = default;
    CPart(std::string path, std::string partName)
        : m_strPath(std::move(path))
        , m_strPartName(std::move(partName))
    {}

    std::string m_strPath;
    std::string m_strPartName;
};
