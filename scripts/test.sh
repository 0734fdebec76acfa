#!/usr/bin/env bash
# Sets up, builds and runs every test: once optimised, and once more built with
# AddressSanitizer and UBSan, which catch memory and undefined-behaviour faults the
# plain run cannot see; the core library is built with Clang too, which reads the code
# more strictly in places. Tests run offscreen and talk only to 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/build.sh
ctest --preset default --output-on-failure

cmake --preset debug >/dev/null
cmake --build --preset debug --parallel "$(nproc)"
ctest --preset debug --output-on-failure

cmake --preset clang >/dev/null
cmake --build --preset clang --parallel "$(nproc)"
