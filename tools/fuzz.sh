#!/usr/bin/env bash
# Runs every libFuzzer target (fuzz/*.cpp) for a bounded time on a copy of its seed corpus;
# fails when one of them crashes. Called by `make fuzz` and at the end of `make test`.
#   FUZZ_SEKUNDEN  seconds per target (default 30)
#   FUZZ_BUILD     build directory (default build-fuzz), configured with clang-14 when new
#   FUZZ_ZIELE     targets to run (default: all, e.g. "level bmp")
set -euo pipefail

quelle=$(cd "$(dirname "$0")/.." && pwd)
sekunden=${FUZZ_SEKUNDEN:-30}
build=${FUZZ_BUILD:-$quelle/build-fuzz}
jobs=${JOBS:-2}

ziele=()
if [ -n "${FUZZ_ZIELE:-}" ]; then
  read -r -a ziele <<<"$FUZZ_ZIELE"
else
  for q in "$quelle"/fuzz/*.cpp; do
    ziele+=("$(basename "$q" .cpp)")
  done
fi

# Longest input per target: text files stay small, pictures need room for real rows.
max_len() {
  case "$1" in
    bmp) echo 65536 ;;
    *) echo 4096 ;;
  esac
}

# The libraries are instrumented for coverage too (fuzzer-no-link), not just the harness.
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S "$quelle" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMAHJONG_FUZZ=ON -DMAHJONG_SANITIZE=ON -DMAHJONG_BENCH=OFF \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
fi
cmake --build "$build" -j "$jobs" --target "${ziele[@]/#/fuzz_}"

funde="$build/funde"
mkdir -p "$funde"
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/mahjong-korpus.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT

export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$quelle/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

gescheitert=()
for ziel in "${ziele[@]}"; do
  korpus="$arbeit/$ziel"
  mkdir -p "$korpus"
  cp "$quelle/fuzz/korpus/$ziel/"* "$korpus/" 2>/dev/null || true
  protokoll="$funde/$ziel.log"
  echo "== fuzz_$ziel: ${sekunden}s, max_len $(max_len "$ziel")"
  if "$build/fuzz/fuzz_$ziel" "$korpus" -max_total_time="$sekunden" -max_len="$(max_len "$ziel")" \
    -timeout=120 -rss_limit_mb=3072 -print_final_stats=1 -artifact_prefix="$funde/$ziel-" \
    >"$protokoll" 2>&1; then
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^#[0-9]+.*DONE' "$protokoll" || true
  else
    echo "fuzz_$ziel FAILED; log: $protokoll"
    grep -E 'ERROR|SUMMARY|verletzt|Test unit written' "$protokoll" | head -20 || true
    gescheitert+=("$ziel")
  fi
done

if [ ${#gescheitert[@]} -gt 0 ]; then
  echo "Crashes in: ${gescheitert[*]} (inputs and logs in $funde)"
  exit 1
fi
echo "All fuzz targets ran ${sekunden}s without a crash."
