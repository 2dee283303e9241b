#pragma once

// The exit of a test program, or of a benchmark built with the sanitizers,
// waits for the process's other threads (Qt's, which are detached) to be
// gone before the leak checker scans them (see ExitWait.cpp).
namespace exitwait {

// Called first in main, before Qt starts any thread or global object, so
// that the wait runs after every one of them has been ended and destroyed.
void AwaitOtherThreadsAtExit();

} // namespace exitwait
