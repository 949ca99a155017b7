#!/usr/bin/env bash
# Builds the fuzz target with clang and fuzzes for a fixed time from the seed
# corpus; a finding fails the run and is printed byte by byte.
#   tests/fuzz/run.sh [SECONDS]   (default 60; ./build.sh fuzz installs clang first)
# FUZZ_BUILD_DIR (default build-fuzz) selects the build tree; WEXMOOR_WERROR=ON
# makes compiler warnings errors.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-60}
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DWEXMOOR_FUZZ=ON -DWEXMOOR_WERROR="${WEXMOOR_WERROR:-OFF}"
cmake --build "$build_dir" --parallel

# New inputs go to a corpus in the build tree, so the committed seeds stay as
# they are and a longer run by hand goes on from what earlier runs found.
corpus="$build_dir/fuzz-corpus"
findings="$build_dir/fuzz-findings"
log="$build_dir/fuzz.log"
rm -rf "$findings"
mkdir -p "$corpus" "$findings"

echo "Fuzzing for $seconds s; libFuzzer's output goes to $log"
status=0
"$build_dir/tests/fuzz/wexmoor_fuzz" -max_total_time="$seconds" -timeout=10 -max_len=4096 \
  -dict=tests/fuzz/number_text.dict -artifact_prefix="$findings/" -print_final_stats=1 \
  "$corpus" tests/fuzz/corpus \
  >"$log" 2>&1 || status=$?

if [ "$status" -ne 0 ]; then
  tail -n 80 "$log"
  for finding in "$findings"/*; do
    [ -e "$finding" ] || continue
    echo "Finding $finding, byte by byte:"
    od -A d -c "$finding"
    echo "To run it again: $build_dir/tests/fuzz/wexmoor_fuzz $finding"
  done
  echo "fuzz: FAILED (libFuzzer exit status $status)"
  exit 1
fi
grep -E '^(Done|stat::)' "$log" || true
echo "fuzz: no finding in $seconds s"
