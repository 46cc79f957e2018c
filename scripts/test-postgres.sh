#!/usr/bin/env bash
# Starts the PostgreSQL cluster the tests use and makes their database in it.
# Prints the connection string on stdout.
#
# The tests have a cluster of their own, "storedesk_test", never the machine's main one: every
# database test copies a company database and drops it, and with the server syncing each of
# those to disk a copy costs a third of a second or more on a loaded machine; durability is of
# no use for data thrown away, so this cluster runs without it (a crash only loses test data).
set -euo pipefail
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
ver=$(ls /usr/lib/postgresql | sort -n | tail -1)
name=storedesk_test
if ! pg_lsclusters -h | awk -v v="$ver" -v n="$name" '$1==v && $2==n' | grep -q .; then
  # Another program may be making it at the same moment; whoever loses the race finds it made.
  $sudo pg_createcluster "$ver" "$name" \
    -o fsync=off -o synchronous_commit=off -o full_page_writes=off \
    -o max_connections=200 >&2 ||
    pg_lsclusters -h | awk -v v="$ver" -v n="$name" '$1==v && $2==n' | grep -q .
fi
if ! pg_lsclusters -h | awk -v v="$ver" -v n="$name" '$1==v && $2==n && $4=="online"' | grep -q .; then
  $sudo pg_ctlcluster "$ver" "$name" start >&2 ||
    pg_lsclusters -h | awk -v v="$ver" -v n="$name" '$1==v && $2==n && $4=="online"' | grep -q .
fi
port=$(pg_lsclusters -h | awk -v v="$ver" -v n="$name" '$1==v && $2==n {print $3}')
me=$(id -un)
pgsu() { if [ "$(id -u)" -eq 0 ]; then su postgres -c "$1"; else sudo -u postgres sh -c "$1"; fi; }
for i in $(seq 1 30); do pgsu "psql -p $port -qtAc 'select 1'" >/dev/null 2>&1 && break; sleep 1; done
if [ "$(pgsu "psql -p $port -qtAc \"select 1 from pg_roles where rolname='$me'\"")" != "1" ]; then
  pgsu "psql -p $port -qc 'create role \"$me\" superuser login'" >&2 || true
fi
if [ "$(pgsu "psql -p $port -qtAc \"select 1 from pg_database where datname='storedesk_test'\"")" != "1" ]; then
  pgsu "createdb -p $port -O \"$me\" storedesk_test" >&2 || true
fi
echo "host=/var/run/postgresql port=$port dbname=storedesk_test"
