#!/usr/bin/env bash
# Installs the Debian packages StoreDesk builds and runs with; quiet when all are there.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config ccache lld
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libqt6sql6-sqlite libqt6sql6-psql libgl-dev
  libsqlite3-dev libpq-dev libxlsxwriter-dev libzip-dev libcurl4-openssl-dev libzint-dev libcups2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  postgresql postgresql-contrib
  xvfb xauth fonts-dejavu-core
  poppler-utils ledger
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
