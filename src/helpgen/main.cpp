// Makes the help folders at build time:
//   tessel_helpgen SOURCES LANGUAGES STRING_IDS_HEADER OUTPUT
#include "HelpGenerator.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s SOURCES LANGUAGES STRING_IDS_HEADER OUTPUT\n", argv[0]);
        return 2;
    }
    CHelpGenerator generator;
    std::string error;
    if (!generator.Run({argv[1], argv[2], argv[3], argv[4]}, error)) {
        std::fprintf(stderr, "help pages: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
