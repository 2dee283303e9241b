#include "FileIO.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <vector>

namespace {

TEST(FileIO, FileNameIsThePartAfterTheLastSeparator)
{
    EXPECT_EQ(fileio::FileNameOf("/home/eng/programs/TX1042.kmp"), "TX1042.kmp");
    EXPECT_EQ(fileio::FileNameOf("C:\\Programs\\TX1042.kmp"), "TX1042.kmp");
    EXPECT_EQ(fileio::FileNameOf("mixed\\folder/TX.kmp"), "TX.kmp");
    EXPECT_EQ(fileio::FileNameOf("TX.kmp"), "TX.kmp");
    EXPECT_EQ(fileio::FileNameOf("folder/"), "");
}

// A path in a message or a title: the letters the file window shows.
TEST(FileIO, APathAsTextKeepsTheLettersTheCodePageHolds)
{
    EXPECT_EQ(fileio::PathText("/home/eng/TX1042.kmp"), "/home/eng/TX1042.kmp");
    EXPECT_EQ(fileio::PathText("/home/j\xC3\xBCrgen/Pr\xC3\xBC"
                               "fung \xC3\xA9.kmp"),
              "/home/j\xFCrgen/Pr\xFC"
              "fung \xE9.kmp");
    // "Łódź": two of its letters are not in the code page.
    EXPECT_EQ(fileio::PathText("/tmp/\xC5\x81\xC3\xB3"
                               "d\xC5\xBA"),
              "/tmp/?\xF3"
              "d?");
}

TEST(FileIO, ReplacesAFileAndKeepsItsPermissions)
{
    TempFolder folder;
    const std::string path = folder.Write("p.kmp", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(fileio::WriteFileAtomically(path, std::string("new\r\n\0bytes", 12)));
    EXPECT_EQ(folder.Read("p.kmp"), std::string("new\r\n\0bytes", 12));
    struct stat st
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.FileCount(), 1); // no temporary file is left
}

TEST(FileIO, AFailedWriteLeavesTheOldFileAsItWas)
{
    TempFolder folder;
    const std::string old(4096, 'o');
    const std::string path = folder.Write("p.kmp", old);

    // Files may grow to 1 KiB only: the write of the new content fails part way.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool written = fileio::WriteFileAtomically(path, std::string(8192, 'n'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(folder.Read("p.kmp"), old);
    EXPECT_EQ(folder.FileCount(), 1);
}

// The count of flushes and the descriptor each was given, for the tests
// that watch them.
std::vector<int> g_flushed;
int failingFlush(int fd)
{
    g_flushed.push_back(fd);
    return -1;
}
int countingFlush(int fd)
{
    g_flushed.push_back(fd);
    return 0;
}

// The new bytes are flushed before the rename and the folder after it; a
// flush that fails before the rename leaves the old file as it was.
TEST(FileIO, FlushesTheFileAndItsFolderAndRefusesWhatCannotBeFlushed)
{
    TempFolder folder;
    const std::string path = folder.Write("p.kmp", "old");
    g_flushed.clear();
    {
        fileio::ScopedFlush flush(&countingFlush);
        ASSERT_TRUE(fileio::WriteFileAtomically(path, "new"));
    }
    EXPECT_EQ(g_flushed.size(), 2u);
    EXPECT_EQ(folder.Read("p.kmp"), "new");

    g_flushed.clear();
    std::string error;
    {
        fileio::ScopedFlush flush(&failingFlush);
        EXPECT_FALSE(fileio::WriteFileAtomically(path, "newer", &error));
    }
    EXPECT_EQ(g_flushed.size(), 1u);
    EXPECT_EQ(error.rfind("fsync", 0), 0u) << error;
    EXPECT_EQ(folder.Read("p.kmp"), "new");
    EXPECT_EQ(folder.FileCount(), 1);

    // Out of its scope the real flush is back.
    g_flushed.clear();
    ASSERT_TRUE(fileio::WriteFileAtomically(path, "newest"));
    EXPECT_TRUE(g_flushed.empty());
    EXPECT_EQ(folder.Read("p.kmp"), "newest");
}

TEST(FileIO, WritingIntoAMissingFolderFails)
{
    TempFolder folder;
    EXPECT_FALSE(fileio::WriteFileAtomically(folder.File("missing/p.kmp"), "x"));
}

TEST(FileIO, ReadTellsAMissingFileFromAnUnreadableOne)
{
    TempFolder folder;
    std::string content = "stale";
    EXPECT_EQ(fileio::ReadFile(folder.File("missing.kmp"), content), fileio::ReadStatus::NotFound);
    EXPECT_TRUE(content.empty());
    EXPECT_EQ(fileio::ReadFile(folder.Path(), content), fileio::ReadStatus::Error);
    folder.Write("a.kmp", "abc");
    EXPECT_EQ(fileio::ReadFile(folder.File("a.kmp"), content), fileio::ReadStatus::Ok);
    EXPECT_EQ(content, "abc");
    EXPECT_TRUE(fileio::IsReadWriteFile(folder.File("a.kmp")));
    EXPECT_FALSE(fileio::IsReadWriteFile(folder.Path()));
    EXPECT_FALSE(fileio::IsReadWriteFile(folder.File("missing.kmp")));
}

} // namespace
