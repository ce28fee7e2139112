#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Does nothing when everything is present already.
set -euo pipefail
pkgs=(cmake g++ make pkg-config
      qt6-base-dev libgl-dev qt6-translations-l10n
      libsqlite3-dev sqlite3
      libzip-dev libpugixml-dev libacl1-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation xvfb xauth poppler-utils
      openbox libxcb1-dev
      libnss-wrapper
      python3 python3-openpyxl)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
