#!/usr/bin/env bash
# Starts the local PostgreSQL cluster and makes the database the tests use.
# Prints the connection string on stdout.
set -euo pipefail
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
ver=$(ls /usr/lib/postgresql | sort -n | tail -1)
if ! pg_lsclusters -h | awk -v v="$ver" '$1==v && $2=="main"' | grep -q .; then
  $sudo pg_createcluster "$ver" main >/dev/null
fi
if ! pg_lsclusters -h | awk -v v="$ver" '$1==v && $2=="main" && $4=="online"' | grep -q .; then
  $sudo pg_ctlcluster "$ver" main start >&2
fi
me=$(id -un)
pgsu() { if [ "$(id -u)" -eq 0 ]; then su postgres -c "$1"; else sudo -u postgres sh -c "$1"; fi; }
for i in $(seq 1 30); do pgsu "psql -qtAc 'select 1'" >/dev/null 2>&1 && break; sleep 1; done
if [ "$(pgsu "psql -qtAc \"select 1 from pg_roles where rolname='$me'\"")" != "1" ]; then
  pgsu "psql -qc 'create role \"$me\" superuser login'" >&2
fi
if [ "$(pgsu "psql -qtAc \"select 1 from pg_database where datname='storedesk_test'\"")" != "1" ]; then
  pgsu "createdb -O \"$me\" storedesk_test" >&2
fi
echo "host=/var/run/postgresql dbname=storedesk_test"
