#!/usr/bin/env bash
# Runs the whole test suite again and again in CI's configuration (ASan and
# UBSan, RelWithDebInfo) with `ctest -j8`, while another build of the program
# keeps every core busy, and counts the rounds that passed and failed:
#   tools/repeat-suite-under-load.sh [rounds (20)] [build dir (build/test)]
# The tests must pass every round: one that fails only under load waits on a
# timer or a sleep instead of the event it checks. Every run keeps a folder of
# its own, <build dir>/stress/<date>-<time>/, which a later run leaves alone:
# the whole output of each failing round (round-<n>.log, the failing tests'
# output uncut), and the summary of the run (summary.txt: each round with its
# load and the tests that failed in it).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/ci-tests.sh
rounds=${1:-20}
build=${2:-build/test}
load=build/stress-load
log=$build/stress/$(date +%Y%m%d-%H%M%S)
cores=$(nproc)
mkdir -p "$log"

build_ci_tests_quietly "$build" "$log"

# The load: a build of the program without a compiler cache, over and over.
cmake -S . -B "$load" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSEL_BUILD_TESTS=OFF \
    -DCMAKE_CXX_COMPILER_LAUNCHER= >/dev/null
# In a process group of its own, so that it stops whole at the end.
setsid bash -c "while :; do
    cmake --build '$load' --target clean >/dev/null 2>&1
    CCACHE_DISABLE=1 cmake --build '$load' -j $cores >/dev/null 2>&1 || true
done" &
loader=$!
stop_load() {
    kill -- -"$loader" 2>/dev/null || true
    wait "$loader" 2>/dev/null || true
}
trap stop_load EXIT
# Its compilers start before the first round.
sleep 20

use_ci_test_environment
passed=0
failed=0
for ((round = 1; round <= rounds; round++)); do
    start=$(date +%s)
    # The failing tests' output whole: CTest cuts it at 300 kB by default.
    if ctest --test-dir "$build" -j8 --output-on-failure --test-output-size-failed 100000000 \
        >"$log/round-$round.log" 2>&1; then
        result=passed
        passed=$((passed + 1))
    else
        result="FAILED (output: $log/round-$round.log)"
        failed=$((failed + 1))
    fi
    summary=$(grep -E 'tests passed, [0-9]+ tests failed' "$log/round-$round.log" | tail -n 1 || true)
    {
        echo "round $round: $result in $(($(date +%s) - start)) s (${summary:-no summary}), load $(cut -d' ' -f1 /proc/loadavg)"
        grep -E '^\s+[0-9]+ - .* \((Failed|Timeout|Subprocess aborted|SEGFAULT|Exception)\)' \
            "$log/round-$round.log" | sed 's/^ */    /' || true
    } | tee -a "$log/summary.txt"
    if [ "$result" = passed ]; then
        rm -f "$log/round-$round.log"
    fi
done
echo "The whole suite under load: $passed of $rounds rounds passed, $failed failed (logs: $log/)" \
    | tee -a "$log/summary.txt"
[ "$failed" -eq 0 ]
