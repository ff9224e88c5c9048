#!/bin/sh
# Runs one command on the X server DISPLAY names (the runner's private one), under a light window
# manager, so the program meets focus, stacking, popups and drags as on a desktop: openbox is
# started first and the command only once openbox manages the screen. Answers the command's exit
# code; openbox ends with it.
set -u

ready="${HOME:?}/openbox-ready"
rm -f "$ready"
# The session manager is not there; openbox signals that it manages the screen by running the
# startup command.
openbox --sm-disable --startup "touch '$ready'" >"$HOME/openbox.log" 2>&1 &
wm=$!

tries=0
while [ ! -e "$ready" ]; do
    if ! kill -0 "$wm" 2>/dev/null; then
        echo "openbox ended before it managed the screen:" >&2
        cat "$HOME/openbox.log" >&2
        exit 5
    fi
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ]; then
        echo "openbox did not manage the screen within 60 s" >&2
        kill "$wm" 2>/dev/null
        exit 5
    fi
    sleep 0.1
done

"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit "$rc"
