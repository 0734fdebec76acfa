#!/usr/bin/env bash
# Sets up, builds and runs every test. Tests run offscreen and talk only to 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/build.sh
ctest --preset default --output-on-failure
