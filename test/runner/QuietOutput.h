#pragma once

// Qt's offscreen platform warns once for every window with a size limit
// ("This plugin does not support propagateSizeHints()"): thousands of lines
// that would bury what a failing test says. Qt Test takes every message into
// its own log, so the lines are dropped on their way out instead: everything
// the program writes to stdout and stderr passes through a small filter
// process that drops only those and passes the rest on, line by line, up to
// the last line written before a crash.
namespace quietoutput {

void DropPlatformNoise();

} // namespace quietoutput
