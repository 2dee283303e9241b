#include "QuietOutput.h"

#include <cstdio>
#include <poll.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace quietoutput {
namespace {

constexpr char kNoise[] = "This plugin does not support propagateSizeHints()";

// One stream on its way through the filter: the pipe the program writes
// into, the descriptor it goes on to, and the start of a line not yet ended.
struct Stream
{
    int from;
    int to;
    std::string pending;
};

void writeAll(int fd, const char *data, size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n <= 0)
            return;
        data += n;
        length -= size_t(n);
    }
}

// Passes on every whole line but the noise, and what is left at the end.
void passOn(Stream &stream, bool atEnd)
{
    size_t start = 0;
    for (size_t end; (end = stream.pending.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string_view line(stream.pending.data() + start, end + 1 - start);
        if (line.find(kNoise) == std::string_view::npos)
            writeAll(stream.to, line.data(), line.size());
    }
    stream.pending.erase(0, start);
    if (atEnd && !stream.pending.empty()) {
        writeAll(stream.to, stream.pending.data(), stream.pending.size());
        stream.pending.clear();
    }
}

// The filter process: it ends once the program's ends of both pipes have
// closed, that is when the program (and whatever it started) has gone.
[[noreturn]] void filter(Stream (&streams)[2])
{
    pollfd fds[2] = {{streams[0].from, POLLIN, 0}, {streams[1].from, POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                streams[i].pending.append(buffer, size_t(n));
                passOn(streams[i], false);
            } else {
                passOn(streams[i], true);
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    ::_exit(0);
}

} // namespace

void DropPlatformNoise()
{
    int out[2];
    int err[2];
    if (::pipe(out) != 0)
        return;
    if (::pipe(err) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        for (int fd : {out[0], out[1], err[0], err[1]})
            ::close(fd);
        return;
    }
    if (pid == 0) {
        ::close(out[1]);
        ::close(err[1]);
        Stream streams[2] = {{out[0], STDOUT_FILENO, {}}, {err[0], STDERR_FILENO, {}}};
        filter(streams);
    }
    ::close(out[0]);
    ::close(err[0]);
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    ::close(out[1]);
    ::close(err[1]);
}

} // namespace quietoutput
