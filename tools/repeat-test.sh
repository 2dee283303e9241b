#!/usr/bin/env bash
# Runs the tests a CTest pattern picks, alone, again and again, in CI's
# configuration (ASan and UBSan, RelWithDebInfo), and counts the rounds that
# passed and failed:
#   tools/repeat-test.sh [rounds (20)] [pattern (LinkCommandsTest)] [build dir (build/test)]
# The output of a failing round is kept in <build dir>/repeat/.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-20}
pattern=${2:-LinkCommandsTest}
build=${3:-build/test}
log=$build/repeat

echo "Building the tests in CI's configuration ($build)..."
cmake -S . -B "$build" -G Ninja -C cmake/sanitized-tests.cmake -DTESSEL_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
rm -rf "$log" && mkdir -p "$log"
echo "Tests picked by '$pattern':"
ctest --test-dir "$build" -N -R "$pattern" | grep -E '^\s+Test +#' | sed 's/^ */    /'
passed=0
failed=0
for ((round = 1; round <= rounds; round++)); do
    start=$(date +%s.%N)
    if ctest --test-dir "$build" -R "$pattern" --output-on-failure >"$log/round-$round.log" 2>&1; then
        result=passed
        passed=$((passed + 1))
        rm -f "$log/round-$round.log"
    else
        result="FAILED (output: $log/round-$round.log)"
        failed=$((failed + 1))
    fi
    printf 'round %d: %s in %.1f s\n' "$round" "$result" "$(echo "$(date +%s.%N) - $start" | bc)"
done
echo "'$pattern' alone: $passed of $rounds rounds passed, $failed failed"
[ "$failed" -eq 0 ]
