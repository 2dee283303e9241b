// tessel-sim: a KM Series instrument and the program server on a
// pseudo-terminal. Prints the path of the port to open, then answers the line
// protocol until interrupted.
//
//   tessel-sim [--model M] [--version V] [--server-password P] [--no-server]
//              [--reply REQUEST=REPLY]... [--silent] [--delay MS]
//
// A line that begins with REQUEST is answered with REPLY and CR LF in place
// of the protocol's answer; every line received is shown on the standard
// error stream (passwords masked).

#include "KMSeriesSim.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {
volatile std::sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: tessel-sim [--model M] [--version V] [--server-password P] "
                 "[--no-server] [--reply REQUEST=REPLY]... [--silent] [--delay MS]\n");
    return 2;
}

std::string shown(const std::string &line)
{
    for (const char *tag : {"E_PW_A,", "S_RQ_PW_E,"}) {
        if (line.rfind(tag, 0) == 0)
            return std::string(tag) + "***";
    }
    return line;
}
} // namespace

int main(int argc, char **argv)
{
    CKMSeriesSim sim;
    std::string password;
    bool server = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--silent") {
            sim.SetSilent(true);
        } else if (arg == "--no-server") {
            server = false;
        } else if (arg == "--delay" && hasValue) {
            sim.SetReplyDelay(std::atoi(argv[++i]));
        } else if (arg == "--model" && hasValue) {
            sim.SetModel(argv[++i]);
        } else if (arg == "--version" && hasValue) {
            sim.SetVersion(argv[++i]);
        } else if (arg == "--server-password" && hasValue) {
            password = argv[++i];
        } else if (arg == "--reply" && hasValue) {
            const std::string row = argv[++i];
            const size_t equals = row.find('=');
            if (equals == std::string::npos)
                return usage();
            sim.Script(row.substr(0, equals), {row.substr(equals + 1)});
        } else {
            return usage();
        }
    }
    sim.SetServer(server, password);
    if (!sim.Start()) {
        std::fprintf(stderr, "tessel-sim: no pseudo-terminal: %s\n", std::strerror(errno));
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("%s\n", sim.SlavePath().c_str());
    std::fflush(stdout);
    size_t shownLines = 0;
    while (!g_stop) {
        ::usleep(100000);
        const auto lines = sim.ReceivedLines();
        for (; shownLines < lines.size(); ++shownLines)
            std::fprintf(stderr, "received: %s\n", shown(lines[shownLines]).c_str());
    }
    return 0;
}
