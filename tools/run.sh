#!/usr/bin/env bash
# Builds ABC Meadow and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target abc-meadow
exec build/abc-meadow
