#!/usr/bin/env bash
# Prepares the demo environment (once, or anew with --fresh) and starts the program in it.
set -euo pipefail
cd "$(dirname "$0")/.."
demo="$PWD/build/demo"
if [ "${1:-}" = "--fresh" ]; then rm -rf "$demo"; shift; fi
mkdir -p "$demo"
export KYT_COMMON_APPDATA="$demo/appdata"
export KYT_USER_SETTINGS="$demo/user/settings.ini"
exec build/app/kyt "$@"
