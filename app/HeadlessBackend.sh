#!/usr/bin/env bash
# mine --headless against the local backend: the region comes from the backend; with the
# backend stopped in the middle of start-up the game still reaches its mine, offline.
# Usage: HeadlessBackend.sh MINE BACKEND WORKDIR
set -euo pipefail
mine=$1 backend=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
backend_pid=""
cleanup() { [ -n "$backend_pid" ] && kill "$backend_pid" 2>/dev/null || true; }
trap cleanup EXIT

# Starts the backend with the given options and waits (bounded) for the port it got.
start_backend() {
  "$backend" --port 0 --log "$@" >"$work/backend.out" 2>&1 &
  backend_pid=$!
  for _ in $(seq 1 200); do
    port=$(sed -n 's/^port=//p' "$work/backend.out")
    [ -n "$port" ] && return 0
    sleep 0.05
  done
  echo "the backend did not start"; cat "$work/backend.out"; exit 1
}
fail() { echo "FAIL: $*"; echo "--- mine.log"; cat "$1/mine.log" 2>/dev/null | head -40; exit 1; }

# 1. The backend answers: the region is its country, and the game scene is reached.
start_backend --country RU
# The manual clock would outrun the network: --speed keeps the game near real time.
"$mine" --headless --seconds 6 --speed 3 --data-dir "$work/online" --server "http://127.0.0.1:$port" >"$work/online.out"
grep -q "Region detected: RU from URL: http://127.0.0.1:$port/geoip" "$work/online/mine.log" || fail "$work/online" "no region from the backend"
grep -q "scene=Game location=" "$work/online.out" || fail "$work/online" "the game scene was not reached"
grep -q "^first game frame [0-9]* ms after launch ([0-9.]* s of game time)$" "$work/online.out" || fail "$work/online" "no time to the first game frame"
kill "$backend_pid"; wait "$backend_pid" 2>/dev/null || true; backend_pid=""

# 2. The backend holds the geo-IP replies and is stopped while the game waits for them; the
# forced-update check then waits its 15 s for a minimal version that cannot come.
start_backend --fault geoip=delay:60000 --fault geoip_regional=delay:60000
"$mine" --headless --seconds 32 --speed 8 --data-dir "$work/stopped" --server "http://127.0.0.1:$port" >"$work/stopped.out" &
mine_pid=$!
for _ in $(seq 1 200); do
  grep -q "GET /regional/geoip" "$work/backend.out" && break
  sleep 0.05
done
grep -q "GET /regional/geoip" "$work/backend.out" || { kill "$mine_pid"; echo "the game never asked the backend"; exit 1; }
kill "$backend_pid"; wait "$backend_pid" 2>/dev/null || true; backend_pid=""
wait "$mine_pid" || fail "$work/stopped" "mine failed"
grep -q "Region set to local" "$work/stopped/mine.log" || fail "$work/stopped" "no fallback region"
grep -q "scene=Game location=" "$work/stopped.out" || fail "$work/stopped" "the game scene was not reached offline"
echo "ok"
