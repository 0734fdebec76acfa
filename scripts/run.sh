#!/usr/bin/env bash
# Sets up and builds Vesk, starts the local stand-in backend on 127.0.0.1 and opens
# the app against it. The backend stops when the app closes.
set -euo pipefail
cd "$(dirname "$0")/.."

port="${VESK_BACKEND_PORT:-8787}"

./scripts/setup.sh

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "vesk: no display found; run it under a virtual one: xvfb-run -a $0" >&2
    exit 1
fi

./scripts/build.sh

build=build/default
backend_log="$build/vesk-backend.log"
"$build/tools/backend/vesk-backend" --port "$port" >"$build/vesk-backend.port" 2>"$backend_log" &
backend_pid=$!
trap 'kill "$backend_pid" 2>/dev/null || true; wait "$backend_pid" 2>/dev/null || true' EXIT

# The backend prints its port once it listens; give up after ten seconds.
for _ in $(seq 100); do
    [[ -s "$build/vesk-backend.port" ]] && break
    if ! kill -0 "$backend_pid" 2>/dev/null; then
        echo "vesk: the local backend did not start:" >&2
        cat "$backend_log" >&2
        exit 1
    fi
    sleep 0.1
done
if [[ ! -s "$build/vesk-backend.port" ]]; then
    echo "vesk: the local backend did not start within ten seconds" >&2
    exit 1
fi

echo "vesk: backend on http://127.0.0.1:$port (log: $backend_log)" >&2
VESK_BACKEND_URL="http://127.0.0.1:$port" "$build/src/vesk" "$@"
