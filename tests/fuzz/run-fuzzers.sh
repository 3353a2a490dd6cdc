#!/usr/bin/env bash
# Builds the fuzz programs with clang in build-fuzz/ and runs each for a bounded time
# under a memory limit. A fuzzer that finds a fault stops, leaves the input in
# build-fuzz/findings/NAME/ and fails this script: copy the input to
# tests/fuzz/findings/NAME/ with the fix, so the replay test keeps it fixed.
#   FUZZ_SECONDS (60), FUZZ_RSS_MB (2048), FUZZ_JOBS (build jobs, 2), FUZZ_BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${FUZZ_SECONDS:-60}"
rss_mb="${FUZZ_RSS_MB:-2048}"
build="${FUZZ_BUILD_DIR:-build-fuzz}"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DTABRIX_FUZZ=ON -DTABRIX_TESTS=OFF -DTABRIX_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target fuzzers -j "${FUZZ_JOBS:-2}"
status=0
for program in "$build"/bin/fuzz_*; do
  name="$(basename "$program")"
  name="${name#fuzz_}"
  corpus="$build/corpus/$name"        # grows as the fuzzer runs; the seeds stay untouched
  findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings"
  echo "fuzzing $name for ${seconds}s"
  if ! "$program" "$corpus" "tests/fuzz/corpus/$name" "tests/fuzz/findings/$name" \
      -max_total_time="$seconds" -rss_limit_mb="$rss_mb" -max_len=65536 -timeout=10 \
      -artifact_prefix="$findings/" -print_final_stats=1 2>"$build/$name.log"; then
    echo "fuzz_$name found a fault; see $build/$name.log and $findings/" >&2
    tail -n 40 "$build/$name.log" >&2
    status=1
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$build/$name.log" || true
done
exit $status
