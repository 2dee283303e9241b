/*
 * Runs one of the Qt Test classes linked into the program, chosen by the first argument. Each
 * class's macro registers a runner during static initialization; main looks it up, lists the known
 * names and exits with 2 when none matches, filters the output, and passes Qt Test the rest.
 */
#include "QtTestMain.h"
#include "QuietOutput.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace qtestmain {
namespace {
std::map<std::string, Runner> &registry()
{
    // A function-local static exists before the first registration from any other file's static
    // initializer.
    static std::map<std::string, Runner> runners;
    return runners;
}
} // namespace

bool Register(const char *name, Runner run)
{
    registry()[name] = run;
    return true;
}

} // namespace qtestmain

int main(int argc, char **argv)
{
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
    // Removing the class name leaves argv[0] first and matches argc - 1; the added null keeps the
    // array null-terminated.
    args.erase(args.begin() + 1);
    args.push_back(nullptr);
    return found->second(argc - 1, args.data());
}
