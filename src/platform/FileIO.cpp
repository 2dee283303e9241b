/*
 * Reads whole files and replaces them on POSIX calls. ReadFile gathers a file's bytes in 64 KiB
 * chunks. WriteFileAtomically writes a hidden temporary file beside the target, gives it the
 * target's permission bits (or those the umask allows for a new file), flushes it, renames it over
 * the target and then flushes the folder. Both flushes go through the file-wide g_flush, which
 * ScopedFlush swaps for its lifetime and puts back on destruction, so nested scopes must end in
 * reverse order.
 */
#include "FileIO.h"

#include "CodePage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {

namespace {

std::string describe(const char *what, int err)
{
    return std::string(what) + ": " + std::strerror(err);
}

// ::write may take fewer bytes than asked, so the loop steps past each partial write and retries
// after EINTR; a zero return counts as failure instead of looping forever.
bool writeAll(int fd, std::string_view content, std::string *error)
{
    const char *p = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (error)
                *error = describe("write", errno);
            return false;
        }
        if (n == 0) {
            if (error)
                *error = "write: no progress";
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

FlushFunction g_flush = &::fsync;

// The umask can only be read by setting it, so it is put straight back; with umask 022 the mode is
// 0666 & ~022 = 0644.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

ReadStatus ReadFile(const std::string &path, std::string &content)
{
    content.clear();
    std::FILE *f = std::fopen(path.c_str(), "rb");
    // Only a missing file is NotFound; any other open failure, such as lacking permission, is
    // Error.
    if (!f)
        return errno == ENOENT ? ReadStatus::NotFound : ReadStatus::Error;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        content.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    // A read error drops the bytes already gathered, so a caller never sees part of a file.
    if (failed) {
        content.clear();
        return ReadStatus::Error;
    }
    return ReadStatus::Ok;
}

bool WriteFileAtomically(const std::string &path, std::string_view content, std::string *error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    // Writing through a link must replace the file it points to, not the link.
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    // mkstemp fills in the trailing X's in place, so it needs a writable, terminated copy; keeping
    // the temporary file in the target's folder keeps the rename on one file system.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (error)
            *error = describe("create", errno);
        return false;
    }

    // Every failure after mkstemp removes the temporary file; once close has succeeded the
    // descriptor is gone, hence -1.
    auto fail = [&](int openFd) {
        if (openFd >= 0)
            ::close(openFd);
        ::unlink(temp.data());
        return false;
    };

    struct stat st
    {
    };
    // Masking with 07777 keeps the setuid, setgid and sticky bits of an existing target along with
    // its permissions.
    const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : newFileMode();
    if (::fchmod(fd, mode) != 0) {
        if (error)
            *error = describe("chmod", errno);
        return fail(fd);
    }
    if (!writeAll(fd, content, error))
        return fail(fd);
    if (g_flush(fd) != 0) {
        if (error)
            *error = describe("fsync", errno);
        return fail(fd);
    }
    if (::close(fd) != 0) {
        if (error)
            *error = describe("close", errno);
        return fail(-1);
    }
    if (::rename(temp.data(), target.c_str()) != 0) {
        if (error)
            *error = describe("rename", errno);
        return fail(-1);
    }
    // Make the rename itself durable; a failure here no longer risks the data.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        g_flush(dirFd);
        ::close(dirFd);
    }
    return true;
}

ScopedFlush::ScopedFlush(FlushFunction flush)
    : m_previous(g_flush)
{
    g_flush = flush;
}

ScopedFlush::~ScopedFlush()
{
    g_flush = m_previous;
}

bool IsReadWriteFile(const std::string &path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec)
           && ::access(path.c_str(), R_OK | W_OK) == 0;
}

std::string FileNameOf(const std::string &path)
{
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string PathText(const std::string &path)
{
    return codepage::utf8ToAnsi(path);
}

} // namespace fileio
