# shellcheck shell=bash
# Sourced by build.sh and the repeat tools: the one place that says how the
# tests are built and in what environment they run (ASan and UBSan,
# RelWithDebInfo at -Og: cmake/sanitized-tests.cmake). CI builds them with
# -DTESSEL_WERROR=ON (.ci/run); the repeat tools do too.

# build_ci_tests <build dir> [cmake options]: configures the tests in
# <build dir> and builds them. The window tests' moc steps run first, so
# that their batches, the heaviest, start early (test/CMakeLists.txt,
# tessel_test_moc).
build_ci_tests() {
    local build=$1
    echo "Building Tessel with AddressSanitizer and UndefinedBehaviorSanitizer ($build)..."
    cmake -S . -B "$build" -G Ninja -C cmake/sanitized-tests.cmake "${@:2}" \
        && cmake --build "$build" -j "$(nproc)" --target tessel_test_moc \
        && cmake --build "$build" -j "$(nproc)"
}

# build_ci_tests_quietly <build dir> <log dir>: builds the tests as CI does,
# warnings as errors; on failure shows the end of the build's output, keeps
# it as <log dir>/build.log and ends the script.
build_ci_tests_quietly() {
    local build=$1 log=$2
    echo "Building the tests in CI's configuration ($build)..."
    if ! build_ci_tests "$build" -DTESSEL_WERROR=ON >"$log/build.log" 2>&1; then
        tail -n 40 "$log/build.log"
        echo "The build failed (output: $log/build.log)"
        exit 1
    fi
    rm -f "$log/build.log"
}

# The environment the tests run in: the sanitizers stop at the first fault,
# the windows are offscreen unless a test starts a display of its own, and
# Qt has a runtime folder (it warns on every start when the session gives
# none).
# The leak checker scans no thread-local storage of a library loaded at run
# time (intercept_tls_get_addr=0): this compiler's runtime records such a
# block from glibc's __tls_get_addr with a range it never had (seen as
# "DTLS 9 at 0x000000003711-0x000800004813" in its thread log, the main
# thread alone left), and its tracer then faults reading it at exit ("Tracer
# caught signal 11: addr=0x3718"), at random, once in several runs of the
# soak. Fewer roots can only report more leaks, never hide one.
use_ci_test_environment() {
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export QT_QPA_PLATFORM=offscreen
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        mkdir -p -m 0700 build/runtime
        export XDG_RUNTIME_DIR=$PWD/build/runtime
    fi
}
