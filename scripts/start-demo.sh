#!/usr/bin/env bash
# Prepares the demo environment and starts the program in it. The environment is made
# once (existing files are kept); --fresh makes it anew. KYT_BUILD_DIR names the build
# folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${KYT_BUILD_DIR:-build}"
demo="$PWD/$build/demo"
if [ "${1:-}" = "--fresh" ]; then rm -rf "$demo"; shift; fi
mkdir -p "$demo/user"
"$build/app/kyt_demo_env" "$demo/appdata"
export KYT_COMMON_APPDATA="$demo/appdata"
export KYT_USER_SETTINGS="$demo/user/settings.ini"
exec "$build/app/kyt" "$@"
