#!/usr/bin/env bash
# Fuzzes one target with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer:
#   bash scripts/fuzz.sh TARGET SECONDS      TARGET: luaapi, presets or cliargs
# Builds with Debian's clang in build/fuzz (installing clang and its runtime when missing).
# tests/fuzz/TARGET.dict, when there is one, gives libFuzzer the words of the input.
# New inputs go to build/fuzz/corpus/TARGET; an input that finds a fault is written to
# build/fuzz/findings/TARGET/. Copy it into tests/fuzz/corpus/TARGET/ once the fault is mended:
# the test command replays that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh TARGET SECONDS}
seconds=${2:?usage: scripts/fuzz.sh TARGET SECONDS}
[ -f "tests/fuzz/fuzz_${target}.cpp" ] || { echo "no fuzz target ${target} (tests/fuzz/fuzz_*.cpp)" >&2; exit 2; }

bash scripts/install-deps.sh
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=${ORVANTA_FUZZ_BUILD_DIR:-build/fuzz}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DORVANTA_SANITIZE=ON -DORVANTA_FUZZ=ON -DORVANTA_BUILD_TESTS=ON -DORVANTA_BUILD_BENCH=OFF
find "$build" -path '*_autogen/timestamp' -delete 2>/dev/null || true
cmake --build "$build" --parallel "$(nproc)" --target "fuzz_${target}"

corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings" "$build/fuzz-home/config" "$build/fuzz-home/runtime"
chmod 700 "$build/fuzz-home/runtime"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$PWD/$build/fuzz-home/config" \
       XDG_RUNTIME_DIR="$PWD/$build/fuzz-home/runtime" HOME="$PWD/$build/fuzz-home" \
       ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
dict=()
[ -f "tests/fuzz/${target}.dict" ] && dict=(-dict="tests/fuzz/${target}.dict")
exec "$build/bin/fuzz_${target}" -max_total_time="$seconds" -max_len=4096 -timeout=20 -rss_limit_mb=4096 \
     "${dict[@]}" -artifact_prefix="$findings/" "$corpus" "tests/fuzz/corpus/$target"
