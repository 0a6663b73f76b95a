#!/bin/sh
# Runs a test program on a private session bus beside a gnome-keyring of its own, unlocked with a
# known password, and stops that keyring by its pid afterwards (or the kernel does, should this script
# be killed). With --bus-only no keyring starts.
# Nothing of the caller's desktop is reached: home, runtime folder and bus are all new, and no
# display is handed on, so an unlock prompt is dismissed at once instead of waiting for a person. The
# bus starts no service on request but the accessibility bus: a program that finds no keyring owning
# its name is told so, never handed a second, locked keyring of the bus's own making.
set -eu
bus_config="$(cd "$(dirname "$0")/../../core/tests/support" && pwd)/test-session-bus.conf"
keyring=yes
if [ "${1:-}" = "--bus-only" ]; then
    keyring=no
    shift
fi
if [ $# -lt 1 ]; then
    echo "usage: $0 [--bus-only] program [argument...]" >&2
    exit 2
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/home" "$scratch/runtime"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS GNOME_KEYRING_CONTROL SSH_AUTH_SOCK \
    XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME TOVALIN_PROFILE
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" TOVALIN_TEST_KEYRING="$keyring"

status=0
dbus-run-session --config-file="$bus_config" -- sh -c '
    keyring=""
    if [ "$TOVALIN_TEST_KEYRING" = yes ]; then
        # A non-empty password, else no login collection exists. In the foreground, as a child that
        # the kernel ends with this shell, however the test program ends.
        printf pass |
            setpriv --pdeathsig TERM gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
        keyring=$!
        if ! gdbus wait --session --timeout 30 org.freedesktop.secrets; then
            echo "the keyring did not start" >&2
            kill "$keyring" 2>/dev/null || true
            exit 1
        fi
    fi
    status=0
    "$@" || status=$?
    if [ -n "$keyring" ]; then
        kill "$keyring" 2>/dev/null || true
    fi
    exit $status
' sh "$@" || status=$?
exit $status
