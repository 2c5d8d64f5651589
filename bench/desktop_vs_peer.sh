#!/usr/bin/env bash
# Measures the desktop game side by side with a genre peer (sgt-net, from the sgt-puzzles package) in one
# run under one Xvfb: peak memory 3 s after the window appears, CPU per tap that turns a tile and per key
# that changes nothing (300 of each by default, ACTIONS=N to change, sent with xdotool), idle CPU, and the game's writes to the X server
# for keys that draw nothing. Prints one table of figures and their ratios (ours / peer); with a second
# game (another build, say main's), its figures too, measured in the same run.
#
# Usage: bench/desktop_vs_peer.sh [path/to/cablora [path/to/other/cablora]]   (default build/plain/cablora)
# Needs: Xvfb, xdotool, strace, and sgt-net (apt-get install sgt-puzzles; for measuring only).
set -euo pipefail
cd "$(dirname "$0")/.."

game=${1:-build/plain/cablora}
other=${2:-}
peer=${PEER:-$(command -v sgt-net || echo /usr/games/sgt-net)}
for tool in Xvfb xdotool strace "$peer" "$game" ${other:+"$other"}; do
  command -v "$tool" > /dev/null || [ -x "$tool" ] || { echo "missing: $tool" >&2; exit 2; }
done

work=$(mktemp -d)
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  kill "$xvfb" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
# The desktop window keeps its size in the configuration folder: a fresh one, so every run opens alike.
export XDG_CONFIG_HOME=$work/config
for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done

# CPU time of every thread of a process in nanoseconds: far finer than the clock ticks of /proc/PID/stat,
# whose 10 ms would round a key's fraction of a millisecond away.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{total += $1} END {printf "%d\n", total}'; }
actions=${ACTIONS:-300}
peak_kb() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }

# Starts a program, waits for its window, and prints "pid window".
start() {
  local name=$1
  shift
  "$@" > "$work/$name.out" 2>&1 &
  local pid=$!
  pids+=("$pid")
  local window
  window=$(xdotool search --sync --onlyvisible --pid "$pid" 2> /dev/null | head -1)
  echo "$pid $window"
}

# CPU milliseconds per action over $actions actions; the program is given time to finish the batch.
per_action_ms() {
  local pid=$1
  shift
  local before after
  before=$(cpu_ns "$pid")
  for _ in $(seq "$actions"); do "$@"; done
  sleep 2
  after=$(cpu_ns "$pid")
  echo "scale=3; ($after - $before) / 1000000 / $actions" | bc
}

# Over 10 s in nanoseconds: 0.1 % of it is 10 ms, a single clock tick.
idle_percent() {
  local pid=$1 before after
  before=$(cpu_ns "$pid")
  sleep 10
  after=$(cpu_ns "$pid")
  echo "scale=3; ($after - $before) / 100000000" | bc
}

measure() {
  local name=$1 pid=$2 window=$3 tapX=$4 tapY=$5 key=$6
  sleep 3
  local peak
  peak=$(peak_kb "$pid")
  xdotool windowactivate --sync "$window" > /dev/null 2>&1 || xdotool windowfocus --sync "$window" || true
  local tap keyms idle
  tap=$(per_action_ms "$pid" xdotool mousemove --window "$window" "$tapX" "$tapY" click 1)
  keyms=$(per_action_ms "$pid" xdotool key --window "$window" "$key")
  idle=$(idle_percent "$pid")
  echo "$name $peak $tap $keyms $idle"
}

# Our game on a pack without tutorial pages, in a folder of its own; the window opens at the largest
# scale that fits (3 on 1280x1024), so device pixel (126, 126), a board tile, is window pixel (378, 378).
mkdir -p "$work/folder" "$work/other-folder"
cp data/Cablora02.pdb "$work/folder/"
cp data/Cablora02.pdb "$work/other-folder/"
read -r ours_pid ours_window < <(start ours "$game" --folder "$work/folder")
# F9 is a key that neither game uses: both receive the same X traffic and change nothing.
ours=$(measure ours "$ours_pid" "$ours_window" 378 378 F9)
kill "$ours_pid" 2> /dev/null || true
if [ -n "$other" ]; then
  read -r other_pid other_window < <(start other "$other" --folder "$work/other-folder")
  others=$(measure other "$other_pid" "$other_window" 378 378 F9)
  kill "$other_pid" 2> /dev/null || true
  read -r ours_pid ours_window < <(start ours "$game" --folder "$work/folder")
  sleep 3
fi

# Writes to the X server while keys that draw nothing arrive: none means no present.
strace -f -qq -e trace=write,writev,sendmsg,sendto -o "$work/ours.strace" -p "$ours_pid" &
tracer=$!
sleep 1
for _ in $(seq 20); do xdotool key --window "$ours_window" F9; done
sleep 1
kill -INT "$tracer"
wait "$tracer" 2> /dev/null || true
x_writes=$(grep -c -E '^[0-9]+ +(write|writev|sendmsg|sendto)\(' "$work/ours.strace" || true)

# The peer, its default puzzle; the middle of its window is a tile.
read -r peer_pid peer_window < <(start peer "$peer")
geometry=$(xdotool getwindowgeometry "$peer_window" | awk '/Geometry/ {print $2}')
peer=$(measure peer "$peer_pid" "$peer_window" $((${geometry%x*} / 2)) $((${geometry#*x} / 2)) F9)

ratio() { echo "scale=3; $1 / $2" | bc; }
read -r _ ours_peak ours_tap ours_key ours_idle <<< "$ours"
read -r _ peer_peak peer_tap peer_key peer_idle <<< "$peer"
printf '%-28s %12s %12s %8s\n' "figure" "ours" "peer" "ratio"
printf '%-28s %12s %12s %8s\n' "peak RSS (kB, VmHWM at 3 s)" "$ours_peak" "$peer_peak" "$(ratio "$ours_peak" "$peer_peak")"
printf '%-28s %12s %12s %8s\n' "CPU per tap turning a tile (ms)" "$ours_tap" "$peer_tap" "$(ratio "$ours_tap" "$peer_tap")"
printf '%-28s %12s %12s %8s\n' "CPU per key doing nothing (ms)" "$ours_key" "$peer_key" "$(ratio "$ours_key" "$peer_key")"
printf '%-28s %12s %12s\n' "idle CPU over 10 s (%)" "$ours_idle" "$peer_idle"
printf '%-28s %12s\n' "X writes for 20 idle keys" "$x_writes"
if [ -n "$other" ]; then
  read -r _ other_peak other_tap other_key other_idle <<< "$others"
  printf '\n%-28s %12s %12s %8s\n' "other game: $other" "other" "peer" "ratio"
  printf '%-28s %12s %12s %8s\n' "peak RSS (kB, VmHWM at 3 s)" "$other_peak" "$peer_peak" "$(ratio "$other_peak" "$peer_peak")"
  printf '%-28s %12s %12s %8s\n' "CPU per tap turning a tile (ms)" "$other_tap" "$peer_tap" "$(ratio "$other_tap" "$peer_tap")"
  printf '%-28s %12s %12s %8s\n' "CPU per key doing nothing (ms)" "$other_key" "$peer_key" "$(ratio "$other_key" "$peer_key")"
  printf '%-28s %12s %12s\n' "idle CPU over 10 s (%)" "$other_idle" "$peer_idle"
fi
