# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A desktop's sound server for the end-to-end scenarios, sourced after harness.sh: a headless
# PipeWire (pipewire, WirePlumber and pipewire-pulse) on this run's own runtime folder, session
# bus and HOME, with a 48 kHz mono null sink as the only output, its monitor recorded with
# `parec` into $MONITOR (raw 16-bit mono at 48000 Hz). The program reaches it as a school's
# desktop does: through ALSA's "default" device, either pipewire-alsa or ALSA's pulse plugin.

MONITOR="$E2E_DIR/monitor.raw"

# Waits (at most 20 s) until COMMAND… succeeds.
wait_until() {
  local deadline=$((SECONDS + 20))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for: $*"
    sleep 0.05
  done
}

# Starts the server and the monitor's recording; $1 is the ALSA path the program is to use:
# `pipewire` (pipewire-alsa) or `pulse` (ALSA's pulse plugin, served by pipewire-pulse).
start_sound_server() {
  export XDG_RUNTIME_DIR="$E2E_DIR" HOME="$E2E_DIR/home" XDG_CONFIG_HOME="$E2E_DIR/config"
  export XDG_STATE_HOME="$E2E_DIR/state" XDG_DATA_HOME="$E2E_DIR/data" XDG_CACHE_HOME="$E2E_DIR/cache"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  chmod 700 "$E2E_DIR"
  if [ -z "$BUS_PID" ]; then
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$E2E_DIR/bus" 4>"$E2E_DIR/bus.pid"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_DIR/bus")
    BUS_PID=$(head -n1 "$E2E_DIR/bus.pid")
  fi
  # The servers' data threads make themselves real-time; where the system allows it, their
  # other threads (pipewire-pulse hands a client's samples to the graph on its main thread) and
  # the recorder run at real-time priority too, so that a machine busy with other work tests
  # the program, not the scheduling of the test's own server.
  # A headless test server has no Bluetooth, and WirePlumber's Bluetooth monitor starts its
  # logind module, which gives up, and takes WirePlumber down with it, on a machine with no
  # logind running (a container, a fresh root): turn that monitor off.
  mkdir -p "$XDG_CONFIG_HOME/wireplumber/bluetooth.lua.d"
  echo 'bluez_monitor.enabled = false' >"$XDG_CONFIG_HOME/wireplumber/bluetooth.lua.d/60-no-bluetooth.lua"
  local realtime=()
  ! chrt -f 1 true 2>/dev/null || realtime=(chrt -f 20)
  "${realtime[@]}" pipewire >"$E2E_DIR/pipewire.log" 2>&1 &
  OTHER_PIDS+=($!)
  wait_until test -S "$E2E_DIR/pipewire-0"
  wireplumber >"$E2E_DIR/wireplumber.log" 2>&1 &
  OTHER_PIDS+=($!)
  "${realtime[@]}" pipewire-pulse >"$E2E_DIR/pipewire-pulse.log" 2>&1 &
  OTHER_PIDS+=($!)
  # No client before the server's socket is there: a client makes the socket's folder itself,
  # and a server that finds it made between its look and its own mkdir gives up.
  wait_until test -S "$E2E_DIR/pulse/native"
  wait_until pactl info
  pactl load-module module-null-sink sink_name=strimbel_null rate=48000 channels=1 \
    sink_properties=device.description=Strimbel >/dev/null
  # WirePlumber links new streams to the default sink once it knows the sink.
  wait_until pactl set-default-sink strimbel_null
  wait_until sh -c "pactl get-default-sink | grep -qx strimbel_null"
  # The recorder asks for fragments of 20 ms, no longer than the program's own stream's: the
  # graph's cycle follows the shortest its clients ask for, and a recorder asking for more would
  # lengthen it.
  "${realtime[@]}" parec --device=strimbel_null.monitor --raw --format=s16le --rate=48000 \
    --channels=1 --latency-msec=20 >"$MONITOR" 2>"$E2E_DIR/parec.log" &
  OTHER_PIDS+=($!)
  wait_until sh -c "pactl list short source-outputs | grep -q ."
  case "$1" in
    pipewire) echo 'pcm.!default { type pipewire }' >"$E2E_DIR/asound.conf" ;;
    pulse) echo 'pcm.!default { type pulse }' >"$E2E_DIR/asound.conf" ;;
    *) fail "no sound path '$1'" ;;
  esac
  export ALSA_CONFIG_PATH="$E2E_DIR/asound.conf"
}

# The monitor's length in milliseconds.
monitor_ms() {
  echo $(($(stat -c %s "$MONITOR") / 96))
}

# Waits (at most $2 seconds) until the monitor holds $1 stretches of sound, each ended.
wait_for_stretches() {
  local deadline=$((SECONDS + $2))
  until [ "$("$LIVE_SAMPLES" stretches "$MONITOR" 2>/dev/null | grep -c .)" -ge "$1" ] &&
    [ "$("$LIVE_SAMPLES" stretches "$MONITOR" | tail -n1 | awk '{print $3}')" = ended ]; do
    [ $SECONDS -lt $deadline ] ||
      fail "the monitor holds $("$LIVE_SAMPLES" stretches "$MONITOR" | tr '\n' '|'), expected $1 stretches"
    sleep 0.1
  done
}
