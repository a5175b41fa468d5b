#!/usr/bin/env bash
# Makes docs/window.png and docs/chart.png: the window trading on the demo and its grid chart.
# Builds the program, starts it on a virtual display (Xvfb), clicks 查仓位, 网格设置 and 自动交易
# as a user would, and takes the window after start, after 查仓位 and while automatic trading
# runs (build/screenshots/); the last becomes docs/window.png once the net position shows fills
# booked both ways. Then it clicks 网格图 and takes the chart's window as docs/chart.png.
#
#   bash scripts/screenshot.sh [SECONDS]   waits up to SECONDS (300) of trading for a fill
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh xdotool imagemagick python3
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLVANE_WERROR=ON >/dev/null
ninja -C build zolvane
most="${1:-300}"
shots=build/screenshots
mkdir -p "${shots}" docs

display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
  display=$((display + 1))
done
Xvfb ":${display}" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=
trap 'if [ -n "${program}" ]; then kill "${program}" 2>/dev/null || true; wait "${program}" 2>/dev/null || true; fi; kill "${xvfb}" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display}" ] && break
  sleep 0.1
done
export DISPLAY=":${display}"

# A program folder of its own, with the layout and settings as they are in the repository, so
# the picture shows neither an older my.ui kept in build/bin nor a user's saved settings.
folder="${shots}/program"
rm -rf "${folder}"
mkdir -p "${folder}/picture"
cp build/bin/zolvane my.ui "${folder}/"
cp -r data "${folder}/"
"${folder}/zolvane" &
program=$!
window="$(xdotool search --sync --onlyvisible --name '^zolvane$' | head -n 1)"
sleep 2

# A widget's place in the window, "X Y WIDTH HEIGHT": its own geometry in my.ui plus that of
# the groups holding it.
place() {
  python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
def find(widget, name, x, y):
    for child in widget.findall("widget"):
        rect = child.find("property[@name='geometry']/rect")
        cx, cy = x, y
        if rect is not None:
            cx += int(rect.find("x").text)
            cy += int(rect.find("y").text)
        if child.get("name") == name:
            print(cx, cy, rect.find("width").text, rect.find("height").text)
            sys.exit(0)
        find(child, name, cx, cy)
find(ET.parse("my.ui").getroot().find("widget"), sys.argv[1], 0, 0)
sys.exit("no widget " + sys.argv[1] + " in my.ui")
PY
}
click() {
  local x y w h
  read -r x y w h < <(place "$1")
  xdotool mousemove --window "${window}" $((x + w / 2)) $((y + h / 2)) click 1
  sleep "$2"
}
shoot() { import -window "${window}" "${shots}/$1.png"; }
read -r net_x net_y net_w net_h < <(place duokongnum_txt)

shoot start
click fristquery 3 # 查仓位
shoot query
click wangge_shezhi_btn 1 # 网格设置
click autotrade_btn 1     # 自动交易

# Trading goes on until the grid has sold and bought: the net position 净仓 (read by OCR of its
# field) has moved down and then up, or up and then down, so the picture shows fills booked
# both ways. The field is cut from a picture of the whole window, inside its frame: cut by
# import itself once the window has grown, and with the frame beside it, the minus was lost.
net=0
low=0
high=0
for _ in $(seq $((most / 5))); do
  sleep 5
  net="$(import -window "${window}" png:- |
    convert png:- -crop "$((net_w - 4))x$((net_h - 4))+$((net_x + 2))+$((net_y + 2))" +repage -resize 300% png:- |
    tesseract stdin - --psm 7 -c tessedit_char_whitelist=-0123456789 2>/dev/null | tr -d '[:space:]')"
  [[ "${net}" =~ ^-?[0-9]+$ ]] || continue
  if ((net < low)); then low=${net}; fi
  if ((net > high)); then high=${net}; fi
  if ((low < 0 && net > low)) || ((high > 0 && net < high)); then break; fi
done
sleep 1
shoot trading
cp "${shots}/trading.png" docs/window.png

# The chart's window keeps the frame drawn until the next click draws another.
click showplot_btn 1 # 网格图
chart="$(xdotool search --sync --onlyvisible --name '^网格图$' | head -n 1)"
sleep 1
import -window "${chart}" docs/chart.png
echo "screenshot: net position ${net}; ${shots}/start.png, query.png, trading.png -> docs/window.png, chart -> docs/chart.png"
