#!/usr/bin/env bash
# Kills the company tasks with kill -9 at random moments, on SQLite and PostgreSQL, and tells after
# each kill what the task left, what the program's next start cleared and what is listed.
#   bench/kill_company_admin.sh [kills per task, default 5] [build folder, default build-bench]
# Build first: cmake --build build-bench --target kill_company_admin
set -u
kills=${1:-5}
driver=${2:-build-bench}/bench/kill_company_admin
[ -x "$driver" ] || { echo "build $driver first" >&2; exit 1; }
pg=$(scripts/test-postgres.sh)
export STOREDESK_TEST_PG="$pg" QT_QPA_PLATFORM=offscreen
engines=${SD_KILL_ENGINES:-"sqlite postgresql"}
for engine in $engines; do
  home=$(mktemp -d)
  export STOREDESK_HOME="$home" SD_KILL_ENGINE="$engine"
  echo "== $engine (load $(cut -d' ' -f1-3 /proc/loadavg))"
  out=$("$driver" prepare) || { echo "$out"; exit 1; }
  echo "$out" | grep -v '^PG'
  export SD_KILL_PG="$(echo "$out" | sed -n 's/^PG=//p')" SD_KILL_PGDB="$(echo "$out" | sed -n 's/^PGDB=//p')"
  for task in ${SD_KILL_TASKS:-backup restore-new restore-over attach split}; do
    # One whole run first, to know how long the task takes; the kills fall anywhere within it.
    t0=$(date +%s%N); "$driver" "$task"; t1=$(date +%s%N)
    whole=$(( (t1 - t0) / 1000000 ))
    "$driver" check "$task" no
    for i in $(seq 1 "$kills"); do
      "$driver" "$task" >/dev/null 2>&1 &
      pid=$!
      sleep "$(awk -v w="$whole" -v r="$RANDOM" 'BEGIN { printf "%.3f", (r % 1000) / 1000 * w / 1000 }')"
      if kill -9 "$pid" 2>/dev/null; then killed=yes; else killed=late; fi
      wait "$pid" 2>/dev/null
      "$driver" check "$task" "$killed"
    done
    echo "   $task: a whole run took $whole ms"
  done
  [ "$engine" = postgresql ] && "$driver" drop
  rm -rf "$home"
done
