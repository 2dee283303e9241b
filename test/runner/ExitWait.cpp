#include "ExitWait.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace exitwait {
namespace {

// The names of the process's threads other than the calling one.
std::vector<std::string> otherThreads()
{
    namespace fs = std::filesystem;
    const std::string self = std::to_string(::gettid());
    std::vector<std::string> names;
    try {
        for (const fs::directory_entry &task : fs::directory_iterator("/proc/self/task")) {
            if (task.path().filename() == self)
                continue;
            std::ifstream comm(task.path() / "comm");
            std::string name;
            std::getline(comm, name);
            names.push_back(name);
        }
    } catch (const fs::filesystem_error &) {
        // A thread that ended while the folder was read: read it again.
        return {"?"};
    }
    return names;
}

// Qt's threads (the thread pool's, Qt Test's watchdog, D-Bus's) are
// detached: QThread::wait() returns once a thread has said it is done, while
// the thread is still on its way out, freeing its thread-local storage. The
// leak checker runs at exit and stops every thread still listed to scan its
// stack and storage, which a thread freeing them meanwhile no longer holds.
// So the program's exit waits for those threads to be gone before the
// checker starts (up to 138 ms on a loaded machine); the checker registered
// its own exit handler before the program began, so it runs after this one.
// (The tracer's fault at exit itself came from another cause: see
// tools/ci-tests.sh.)
void awaitOtherThreads()
{
    using Clock = std::chrono::steady_clock;
    // A thread that never ends is the leak checker's to report: the wait
    // ends when the slowest way out under load would have long been over.
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    std::vector<std::string> left = otherThreads();
    while (!left.empty() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        left = otherThreads();
    }
    if (left.empty())
        return;
    std::string names;
    for (const std::string &name : left)
        names += (names.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "threads still running at exit: %s\n", names.c_str());
}

} // namespace

void AwaitOtherThreadsAtExit()
{
    std::atexit(awaitOtherThreads);
}

} // namespace exitwait
