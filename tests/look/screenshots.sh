#!/usr/bin/env bash
# Takes screenshots of both windows on a virtual X display, driving the
# program as a user would: every tab calculated, narrow and wide, the Kirkham
# equation, the subirrigation message, the opened diameter list with its
# tooltip, and the conductivity window with its message.
#   tests/look/screenshots.sh OUTPUT_DIR [BUILD_DIR]
# Needs xvfb, xdotool and imagemagick; not run by ctest. The click points are
# pixels of the window's client area, from its twips at 15 twips a pixel; the
# tab captions' points assume the Liberation fonts' widths.
set -euo pipefail

out=${1:?usage: $0 OUTPUT_DIR [BUILD_DIR]}
build=${2:-build}
program="$build/wexmoor"
[ -x "$program" ] || { echo "no program at $program; build it first" >&2; exit 1; }
mkdir -p "$out"

started=()
finish() { for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap finish EXIT

# Xvfb picks a free display and writes its number.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
started+=($!)
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$display_file")"
rm -f "$display_file"

"$program" &
started+=($!)
main=$(xdotool search --sync --name '^Wexmoor $' | head -n 1)

settle() { sleep 0.6; }
shot() {
  settle
  import -window root -crop 1000x560+0+0 +repage "$out/$1.png"
  echo "$out/$1.png"
}
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; settle; }
retype() { click "$1" "$2"; xdotool key ctrl+a; xdotool type "$3"; }
answer_message() {
  xdotool search --sync --name '^Verlune1$' >/dev/null
  shot "$1"
  xdotool key Return
}

steady_tab=(50 42); transient_tab=(114 42); subirrigation_tab=(178 42)
show_diagram=(74 448)
opt_kirk=(242 104); opt_hoog=(242 80)
steady_calculate=(104 352); transient_calculate=(104 368); subirrigation_calculate=(104 336)
mid_drain=(340 177)
diameter_arrow=(425 34)
subirrigation_conductivity=(140 241)

shot 01-start
click "${steady_calculate[@]}"
shot 02-steady-state-calculated-narrow
click "${show_diagram[@]}"
shot 03-steady-state-wide
click "${opt_kirk[@]}"
click "${steady_calculate[@]}"
shot 04-kirkham-wide
click "${opt_hoog[@]}"
click "${transient_tab[@]}"
click "${transient_calculate[@]}"
shot 05-transient-wide
click "${subirrigation_tab[@]}"
click "${subirrigation_calculate[@]}"
shot 06-subirrigation-wide
click "${show_diagram[@]}"
shot 07-subirrigation-narrow

retype "${mid_drain[@]}" 3
click "${subirrigation_calculate[@]}"
answer_message 08-subirrigation-message
retype "${mid_drain[@]}" 1

click "${diameter_arrow[@]}"
shot 09-diameter-list-open
xdotool key Down Return
xdotool mousemove --window "$main" 360 34
sleep 1.5
shot 10-diameter-tooltip

click "${subirrigation_conductivity[@]}"
conductivity=$(xdotool search --sync --name '^Effective Conductivity$' | head -n 1)
shot 11-conductivity-window
# A thickness and a conductivity whose product overflows single precision.
for cell in "120 53" "209 53"; do
  read -r x y <<<"$cell"
  xdotool mousemove --window "$conductivity" "$x" "$y" click 1
  xdotool key ctrl+a
  xdotool type 1E38
done
xdotool mousemove --window "$conductivity" 212 207 click 1
answer_message 12-conductivity-message
