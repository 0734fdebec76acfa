#!/usr/bin/env bash
# Sets up, builds and runs every test: once optimised, and once more built with
# AddressSanitizer and UBSan, which catch memory and undefined-behaviour faults the
# plain run cannot see; the core library is built with Clang too, which reads the code
# more strictly in places, and the readers of stored data are fuzzed for a few seconds
# (no single allocation may pass 256 MB). Tests run offscreen (one also on X11, under a
# virtual display) and talk only to 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/build.sh
ctest --preset default --output-on-failure

cmake --preset debug >/dev/null
cmake --build --preset debug --parallel "$(nproc)"
ctest --preset debug --output-on-failure

cmake --preset clang >/dev/null
cmake --build --preset clang --parallel "$(nproc)"
./build/clang/fuzz/stored_data_fuzz -dict=fuzz/stored_data.dict -max_total_time=15 -malloc_limit_mb=256 \
    -print_final_stats=1
