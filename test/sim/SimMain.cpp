// tessel-sim: the instrument's side of the serial line on a pseudo-terminal.
// Prints the path of the port to open, then answers until interrupted.
//
//   tessel-sim [--reply REQUEST=REPLY]... [--silent] [--delay MS]
//
// A line that begins with REQUEST is answered with REPLY and CR LF; every
// line received is shown on the standard error stream.

#include "InstrumentSim.h"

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
    std::fprintf(stderr, "usage: tessel-sim [--reply REQUEST=REPLY]... [--silent] [--delay MS]\n");
    return 2;
}
} // namespace

int main(int argc, char **argv)
{
    CInstrumentSim sim;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--silent") {
            sim.SetSilent(true);
        } else if (arg == "--delay" && i + 1 < argc) {
            sim.SetReplyDelay(std::atoi(argv[++i]));
        } else if (arg == "--reply" && i + 1 < argc) {
            const std::string row = argv[++i];
            const size_t equals = row.find('=');
            if (equals == std::string::npos)
                return usage();
            const std::string reply = CInstrumentSim::Line(row.substr(equals + 1));
            sim.On(row.substr(0, equals), [reply](const std::string &line) {
                std::fprintf(stderr, "received: %s\n", line.c_str());
                return reply;
            });
        } else {
            return usage();
        }
    }
    sim.On("", [](const std::string &line) {
        std::fprintf(stderr, "received: %s\n", line.c_str());
        return std::string();
    });
    if (!sim.Start()) {
        std::fprintf(stderr, "tessel-sim: no pseudo-terminal: %s\n", std::strerror(errno));
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("%s\n", sim.SlavePath().c_str());
    std::fflush(stdout);
    while (!g_stop)
        ::usleep(100000);
    return 0;
}
