/*
 * Creates a uniquely named folder under the system temp directory with mkdtemp, writes and reads
 * files in it, counts its entries, and removes the whole tree on destruction.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

TempFolder::TempFolder()
{
    const std::string pattern
        = (std::filesystem::temp_directory_path() / "tessel-test-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable, NUL-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // On failure m_path stays empty and the destructor removes nothing.
    if (::mkdtemp(buffer.data()))
        m_path = buffer.data();
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ec);
}

std::string TempFolder::Write(const std::string &name, const std::string &content) const
{
    const std::string path = File(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return path;
}

std::string TempFolder::Read(const std::string &name) const
{
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int TempFolder::FileCount() const
{
    std::error_code ec;
    int count = 0;
    // An error in opening or stepping ends the count with what was reached.
    for (auto it = std::filesystem::directory_iterator(m_path, ec);
         !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        ++count;
    return count;
}
