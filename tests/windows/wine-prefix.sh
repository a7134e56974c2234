#!/usr/bin/env bash
# wine-prefix.sh create|stop <prefix>: makes a fresh Wine prefix, or stops whatever Wine still
# runs in it and removes it (it holds a copy of Wine's libraries, some 700 MB). No display:
# nothing of this is to be seen.
set -euo pipefail
export WINEPREFIX="$2" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
unset DISPLAY
case "$1" in
create)
    rm -rf "$WINEPREFIX"
    wine wineboot --init
    wineserver --wait
    ;;
stop)
    wineserver --kill || true
    rm -rf "$WINEPREFIX"
    ;;
*)
    echo "usage: $0 create|stop <prefix>" >&2
    exit 2
    ;;
esac
