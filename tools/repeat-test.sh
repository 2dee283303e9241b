#!/usr/bin/env bash
# Runs the tests a CTest pattern picks, alone, again and again, in CI's
# configuration (ASan and UBSan, RelWithDebInfo), and counts the rounds that
# passed and failed:
#   tools/repeat-test.sh [rounds (20)] [pattern (LinkCommandsTest)] [build dir (build/test)]
# Every run keeps a folder of its own, <build dir>/repeat/<date>-<time>-<pattern>/,
# which a later run leaves alone: the whole output of each failing round
# (round-<n>.log, the failing tests' output uncut) and the summary of the run
# with the load of each round (summary.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/ci-tests.sh
rounds=${1:-20}
pattern=${2:-LinkCommandsTest}
build=${3:-build/test}
log=$build/repeat/$(date +%Y%m%d-%H%M%S)-$(printf '%s' "$pattern" | tr -c 'A-Za-z0-9_.-' '_')
mkdir -p "$log"

build_ci_tests_quietly "$build" "$log"

use_ci_test_environment
picked=$(ctest --test-dir "$build" -N -R "$pattern" | grep -E '^\s+Test +#' | sed 's/^ */    /' || true)
# A pattern that picks nothing would pass every round.
if [ -z "$picked" ]; then
    echo "'$pattern' picks no test in $build"
    rm -rf "$log"
    exit 1
fi
echo "Tests picked by '$pattern':"
echo "$picked"
passed=0
failed=0
for ((round = 1; round <= rounds; round++)); do
    start=$(date +%s.%N)
    # The failing tests' output whole: CTest cuts it at 300 kB by default.
    if ctest --test-dir "$build" -R "$pattern" --output-on-failure \
        --test-output-size-failed 100000000 >"$log/round-$round.log" 2>&1; then
        result=passed
        passed=$((passed + 1))
        rm -f "$log/round-$round.log"
    else
        result="FAILED (output: $log/round-$round.log)"
        failed=$((failed + 1))
    fi
    printf 'round %d: %s in %.1f s, load %s\n' "$round" "$result" \
        "$(echo "$(date +%s.%N) - $start" | bc)" "$(cut -d' ' -f1 /proc/loadavg)" \
        | tee -a "$log/summary.txt"
done
echo "'$pattern' alone: $passed of $rounds rounds passed, $failed failed (logs: $log/)" \
    | tee -a "$log/summary.txt"
[ "$failed" -eq 0 ]
