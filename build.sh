#!/usr/bin/env bash
# Sets up, builds and runs Tessel, or builds it and runs its tests, on Debian 12.
#   ./build.sh run    install what is missing, build, start the program
#   ./build.sh test [cmake options]
#                     install what is missing, build with the sanitizers, run every test and
#                     beside them build the benchmarks and the fuzz targets, soak the link and
#                     run the fuzz targets for a short, fixed time, then time the benchmarks
#                     (TESSEL_SKIP_FUZZ=1 leaves the fuzz step out, for quick local runs)
set -euo pipefail
cd "$(dirname "$0")"

# What the program needs; libxcb1-dev serves its X11 part (CMake leaves that
# out where it is missing: TESSEL_X11).
program_packages=(build-essential cmake ninja-build pkg-config
                  qt6-base-dev libgl-dev libxcb1-dev qt6-translations-l10n)
# What the tests need besides: GoogleTest, the German locale, clang and
# libFuzzer, the format check, reading printed PDFs back, a virtual X
# display with a window manager, and Python for the check of the sources
# compiled alone.
test_packages=(libgtest-dev libgmock-dev locales
               clang libclang-rt-14-dev clang-format
               poppler-utils
               xvfb openbox
               python3)

# Runs a command as root: directly when we are root, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Installing needs root: run this script as root, or install sudo." >&2
        exit 1
    fi
}

# Installs those of the packages named that are missing.
install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing missing packages: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "All build packages are installed."
    fi
}

# The tests prove that numbers keep their decimal point under a German locale.
ensure_german_locale() {
    if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
        echo "Generating the de_DE.UTF-8 locale for the locale tests..."
        as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
    fi
}

jobs=$(nproc 2>/dev/null || echo 2)

case "${1:-run}" in
run)
    install_missing "${program_packages[@]}"
    echo "Building Tessel (build/release)..."
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSEL_BUILD_TESTS=OFF
    cmake --build build/release -j "$jobs"
    echo "Starting Tessel..."
    exec build/release/src/tessel "${@:2}"
    ;;
test)
    install_missing "${program_packages[@]}" "${test_packages[@]}"
    ensure_german_locale
    if [ "${TESSEL_CHECK_FORMAT:-}" = "1" ]; then
        echo "Checking the formatting of src/ and test/..."
        find src test -name '*.cpp' -o -name '*.h' | sort | xargs -P "$jobs" -n 40 clang-format --dry-run --Werror
        echo "Formatting: every file is formatted."
    fi
    fuzz=1
    [ "${TESSEL_SKIP_FUZZ:-}" = "1" ] && fuzz=0

    # The tests build as cmake/sanitized-tests.cmake says (-Og), as
    # tools/ci-tests.sh builds them for this script and the repeat tools
    # alike; the benchmarks' build compiles at -O2, so what optimisation
    # alone warns of is caught there, under CI's -Werror.
    . tools/ci-tests.sh

    # Beside the tests' build and the tests, at the lowest priority, so that
    # they take only the processor time the tests leave (the build's first
    # and last steps, which keep few cores busy; the window tests wait on
    # their windows, the link tests on the simulator): the benchmarks' build
    # and the fuzz targets' build. Each in a process group of its own, so
    # that it stops whole when the script ends early (a failing build or
    # test ends it at once).
    build_benchmarks() {
        echo "Building the benchmarks optimised (build/bench)..."
        # Optimised as ./build.sh run builds; debug information changes no
        # figure, so they build without it.
        # Configured, and the windows' precompiled headers made, at the tests'
        # priority: a few seconds of one core, which at the lowest priority
        # took most of the tests' time, and every batch of the windows'
        # libraries waits for those headers.
        cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DTESSEL_WERROR=OFF "$@" \
            && cmake --build build/bench --target tessel_widgets_pch \
            && nice -n 19 cmake --build build/bench -j "$jobs" \
                --target program_pane_benchmark link_benchmark
    }
    build_fuzz_targets() {
        echo "Building the fuzz targets with clang and libFuzzer (build/fuzz)..."
        # At -O1, as libFuzzer's own examples build (line tables come with
        # -DTESSEL_FUZZ): a third less to compile than -O2. Configured at the
        # tests' priority, as the benchmarks are.
        CXX=clang++ cmake -S . -B build/fuzz -G Ninja \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" \
            -DTESSEL_FUZZ=ON && nice -n 19 cmake --build build/fuzz -j "$jobs"
    }
    # Fuzzes each target for 20 seconds, side by side, once the tests are
    # over: at the tests' priority, so that the benchmarks' build, which may
    # still be running, takes only what the fuzzing leaves. Each target's log
    # is build/fuzz/corpus/<name>.log; build/fuzz/faults lists the targets
    # that found a fault.
    fuzz_all() {
        echo "Fuzzing each target for 20 seconds, side by side..."
        local pids=() names=() target name corpus artifacts max_len i
        : >build/fuzz/faults
        for target in build/fuzz/test/fuzz/fuzz_*; do
            [ -x "$target" ] || continue
            name=$(basename "$target")
            # A scratch corpus seeded from the source tree: what the run finds stays out of it.
            corpus=build/fuzz/corpus/${name#fuzz_}
            rm -rf "$corpus" && mkdir -p "$corpus"
            cp test/fuzz/corpus/"${name#fuzz_}"/* "$corpus"/ 2>/dev/null || true
            # What a fault leaves behind (crash-*, leak-*, timeout-*) goes under
            # build/, never into the source tree the script runs in.
            artifacts=build/fuzz/artifacts/${name#fuzz_}
            mkdir -p "$artifacts"
            # A program file reaches the limit of 999 steps only well above
            # libFuzzer's default input length.
            max_len=()
            [ "$name" = fuzz_program_file ] && max_len=(-max_len=65536)
            "$target" -max_total_time=20 -print_final_stats=1 "${max_len[@]}" \
                -artifact_prefix="$artifacts/" "$corpus" >"$corpus.log" 2>&1 &
            pids+=("$!")
            names+=("$name")
        done
        for i in "${!pids[@]}"; do
            wait "${pids[$i]}" || echo "${names[$i]}" >>build/fuzz/faults
        done
    }
    # Stops what runs beside the tests when the script ends early.
    stop_beside() {
        local pid
        for pid in "$@"; do
            kill -- -"$pid" 2>/dev/null || true
        done
    }
    # Tells that a build beside the tests failed, with the end of its output,
    # and ends the script.
    beside_build_failed() {
        tail -n 60 "$2"
        echo "The build of the $1 failed (output: $2)" >&2
        exit 1
    }
    echo "Building the tests; beside them the benchmarks and the fuzz targets build (build/bench.log, build/fuzz.log)..."
    mkdir -p build
    rm -f build/fuzz/faults
    # In the tests' environment, as when they started once the tests were
    # built; the tests' build keeps its own.
    set -m
    (use_ci_test_environment && build_benchmarks "${@:2}") >build/bench.log 2>&1 &
    besides=("$!")
    if [ "$fuzz" = 1 ]; then
        (use_ci_test_environment && build_fuzz_targets) >build/fuzz.log 2>&1 &
        fuzz_build=$!
        besides+=("$fuzz_build")
    fi
    set +m
    trap 'stop_beside "${besides[@]}"' EXIT
    build_ci_tests build/test -DTESSEL_WERROR=OFF "${@:2}"
    use_ci_test_environment

    echo "Running the tests; beside them the benchmarks and the fuzz targets go on building, the batched sources that lean on their batch compile alone (build/compile-alone.log) and a short soak of the link and the application runs..."
    set -m
    # The sources the test build compiled in a batch, or with precompiled
    # headers, that use a name only their batch declares, compiled alone and
    # syntax only, at the lowest priority as the benchmarks build: a file
    # that uses a header it does not include stops the command here, as it
    # would stop a build file by file (-DTESSEL_UNITY=OFF).
    nice -n 19 python3 tools/compile-alone.py build/test --jobs "$jobs" >build/compile-alone.log 2>&1 &
    alone=$!
    besides+=("$alone")
    # The soak times nothing: it runs from the sanitized build, beside the
    # tests and at their priority, so that a fault that only many rounds
    # bring (a use after free, a leak, a stale window) is caught where it
    # happens, as in every test. Its report is printed after the tests'.
    build/test/test/bench/link_benchmark soak >build/soak.log 2>&1 &
    soak=$!
    besides+=("$soak")
    set +m
    trap 'stop_beside "${besides[@]}"' EXIT
    ctest --test-dir build/test --output-on-failure -j "$jobs" | tee build/test/ctest.log
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' build/test/ctest.log | tail -n 1)
    if [ "$fuzz" = 1 ]; then
        wait "$fuzz_build" || beside_build_failed "fuzz targets" build/fuzz.log
        fuzz_all
    fi
    soak_status=0
    wait "$soak" || soak_status=$?
    cat build/soak.log
    if [ "$soak_status" != 0 ]; then
        echo "The soak failed (exit status $soak_status, output: build/soak.log)" >&2
        exit 1
    fi
    wait "${besides[0]}" || beside_build_failed "benchmarks" build/bench.log
    wait "$alone" || beside_build_failed "sources compiled alone" build/compile-alone.log
    trap - EXIT

    # The figures on the quiet machine: the link's pauses of the GUI thread
    # are the processor's as much as the line's.
    echo "Timing the program pane and its printout with a 999-step program (optimised build, build/bench)..."
    build/bench/test/bench/program_pane_benchmark
    echo "Timing the instrument link against the simulator at 9600 baud..."
    build/bench/test/bench/link_benchmark timing

    faults=0
    if [ "$fuzz" = 1 ]; then
        for target in build/fuzz/test/fuzz/fuzz_*; do
            [ -x "$target" ] || continue
            name=$(basename "$target")
            log=build/fuzz/corpus/${name#fuzz_}.log
            if ! grep -qx "$name" build/fuzz/faults; then
                echo "${name#fuzz_}: $(tail -n 3 "$log" | tr '\n' ' ')"
            else
                tail -n 60 "$log"
                echo "Fuzz target $name found a fault (log: $log, input under build/fuzz/artifacts/${name#fuzz_}/)" >&2
                faults=1
            fi
        done
    fi
    [ "$faults" = 0 ] || exit 1
    if [ "$fuzz" = 0 ]; then
        echo "TESSEL_SKIP_FUZZ=1: the fuzz targets are left out."
        echo "ctest: $(sed -E 's/^[0-9]+% tests passed, //' <<<"$summary")"
        exit 0
    fi
    # The test summary once more, last, for whoever reads only the end.
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
    failed=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$summary")
    echo "ctest: $((total - failed)) passed, $failed failed"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
