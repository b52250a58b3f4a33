#!/usr/bin/env bash
# Starts orbilux in a virtual X server, clicks "Darstellung", takes a screenshot of the screen
# and checks that the drawing area shows the blue curve, its red image and the green circle.
# Usage: window_e2e.sh PROGRAM SCREENSHOT_DIRECTORY
set -euo pipefail
program=$1
shots=$2

if [ "${3:-}" != "--inside" ]; then
  mkdir -p "$shots"
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$program" "$shots" --inside
fi

unset QT_QPA_PLATFORM
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Orbilux$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"  # sets X, Y, WIDTH, HEIGHT
echo "window at $X,$Y size ${WIDTH}x$HEIGHT"
# The design client area is 1001 x 708 below the menu bar.
menu=$((HEIGHT - 708))
[ "$WIDTH" -eq 1001 ] && [ "$menu" -ge 0 ] && [ "$menu" -le 40 ] || { echo "unexpected window size"; exit 1; }

# "Darstellung" sits at (16, 168) in the input panel, which starts 784 pixels right of and
# 26 pixels below the menu bar; click its middle.
xdotool mousemove --window "$window" $((784 + 16 + 92)) $((menu + 26 + 168 + 12)) click 1
sleep 1
import -window root "$shots/darstellung.png"

# Pixels of exactly one colour inside the drawing area (784 x 682 below the heading panel).
count() {
  convert "$shots/darstellung.png" -crop "784x682+$X+$((Y + menu + 26))" +repage \
    -fill black +opaque "$1" -fill white -opaque "$1" -format '%[fx:round(mean*w*h)]' info:
}
blue=$(count '#0000FF')
red=$(count '#FF0000')
green=$(count '#008000')
echo "blue $blue, red $red, green $green pixels in the drawing area"
[ "$blue" -gt 300 ] && [ "$red" -gt 200 ] && [ "$green" -gt 300 ] || { echo "the curve is not shown"; exit 1; }
echo "the window shows the curve, its image and the circle"
