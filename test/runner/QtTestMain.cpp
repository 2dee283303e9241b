#include "QtTestMain.h"
#include "QuietOutput.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qtestmain {
namespace {
std::map<std::string, Runner> &registry()
{
    static std::map<std::string, Runner> runners;
    return runners;
}
} // namespace

bool Register(const char *name, Runner run)
{
    registry()[name] = run;
    return true;
}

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
// stack and storage; one freeing them meanwhile can bring the checker's
// tracer down ("Tracer caught signal 11"), most often on a loaded machine,
// where the way out takes longest. So the program's exit waits for those
// threads to be gone before the checker starts; the checker registered its
// own exit handler before the program began, so it runs after this one.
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
} // namespace qtestmain

int main(int argc, char **argv)
{
    // Registered before Qt starts any thread or global object, so that it
    // runs after every one of them has been ended and destroyed.
    std::atexit(qtestmain::awaitOtherThreads);
    const auto &runners = qtestmain::registry();
    const auto found = argc > 1 ? runners.find(argv[1]) : runners.end();
    if (found == runners.end()) {
        std::fprintf(stderr, "usage: %s <test class> [Qt Test options]\ntest classes:\n", argv[0]);
        for (const auto &[name, run] : runners)
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    quietoutput::DropPlatformNoise();
    // Qt Test sees the program's name and its own options.
    std::vector<char *> args(argv, argv + argc);
    args.erase(args.begin() + 1);
    args.push_back(nullptr);
    return found->second(argc - 1, args.data());
}
