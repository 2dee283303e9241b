#pragma once

#include <string>
#include <string_view>

// Whole-file reading and writing for program and settings files.
//
// A path is held as the file system names it (UTF-8), never in the code
// page of the program's texts: what a window chose is what is opened.
namespace fileio {

enum class ReadStatus { Ok, NotFound, Error };

// Reads the file's bytes into `content` (emptied first).
ReadStatus ReadFile(const std::string &path, std::string &content);

// Replaces the file at `path` with `content` so that a failure at any point
// leaves the old file exactly as it was: the bytes go to a temporary file in
// the same folder, every write is checked and flushed to disk, and only then
// is the temporary file renamed over the target. A new file gets the usual
// permissions, an existing one keeps its own. On failure `error` (when given)
// says why.
bool WriteFileAtomically(const std::string &path,
                         std::string_view content,
                         std::string *error = nullptr);

// How WriteFileAtomically makes what it wrote durable: ::fsync, on the
// temporary file before the rename and on its folder after it; 0 on success.
using FlushFunction = int (*)(int fd);

// Puts another flush in place of ::fsync while it lives, and the one before
// back after: for tests that replace files thousands of times and check what
// is in them, not that it reached the disk.
class ScopedFlush
{
public:
    explicit ScopedFlush(FlushFunction flush);
    ~ScopedFlush();
    ScopedFlush(const ScopedFlush &) = delete;
    ScopedFlush &operator=(const ScopedFlush &) = delete;

private:
    FlushFunction m_previous;
};

// True when `path` names a regular file that this process may read and write.
bool IsReadWriteFile(const std::string &path);

// The part of `path` after its last "/" or "\" (the whole path when it has neither).
std::string FileNameOf(const std::string &path);

// `path` as the program's 8-bit texts show it (a message, a window title, the
// printout): the letters the file window shows, each one the code page cannot
// hold as '?'.
std::string PathText(const std::string &path);

} // namespace fileio
