#include "QuietOutput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace quietoutput {

void DropPlatformNoise()
{
    static constexpr char kNoise[] = "This plugin does not support propagateSizeHints()";
    int fds[2];
    if (::pipe(fds) != 0)
        return;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return;
    }
    if (pid == 0) {
        // The filter: it ends when the last writer (the program) has gone.
        ::close(fds[1]);
        FILE *in = ::fdopen(fds[0], "r");
        char *line = nullptr;
        size_t capacity = 0;
        ssize_t length;
        while (in && (length = ::getline(&line, &capacity, in)) > 0) {
            if (!std::strstr(line, kNoise)) {
                std::fwrite(line, 1, size_t(length), stdout);
                std::fflush(stdout);
            }
        }
        std::free(line);
        ::_exit(0);
    }
    ::close(fds[0]);
    ::dup2(fds[1], STDOUT_FILENO);
    ::dup2(fds[1], STDERR_FILENO);
    ::close(fds[1]);
}

} // namespace quietoutput
