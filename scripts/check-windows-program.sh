#!/usr/bin/env bash
# check-windows-program.sh FOLDER TOOLS WORK: starts FOLDER/zolvane.exe under Wine (the
# caller's WINEPREFIX and DISPLAY, as scripts/test-windows.sh sets them up) and goes through it
# as a user would, with no broker client on the desktop: both programs of the folder are
# programs with a window (no console); the window from my.ui shows, its Chinese texts drawn,
# the lines of its start in its log; 查仓位 logs that it finds no client; 网格图 opens the chart
# window; 刷新现价 shows quotes from the local quote server, and stops; closing the window ends
# the program with status 0 and leaves the data files as they were. A start that cannot open
# the window says why in a message box. Then the demo, FOLDER/zolvane-demo.exe: its title says
# it is the demo; 查仓位 finds its simulated clients; 自动交易 books a fill (see the switch
# below); closing ends it with status 0, every data file as it was. TOOLS holds the probe and
# the quote server of the cross build; WORK is a scratch folder. Every wait is for an event,
# each with a limit.
set -euo pipefail
folder="$(cd "$1" && pwd)"
tools="$(cd "$2" && pwd)"
work="$(cd "$3" && pwd)"
reference="$(cd "$(dirname "$0")/.." && pwd)/tests/wine/reference"
# shellcheck source=scripts/window-probe.sh
source "$(dirname "$0")/window-probe.sh"
# The demo's title, as app/demo_main.cpp gives it.
demo_title="zolvane 演示: 模拟的客户端、行情与券商, 不做真实交易"

# The window the checks work on: its title, the my.ui it is built from, and where the output of
# its program goes.
title=zolvane
ui_file="$folder/my.ui"
output="$work/zolvane.out"
fail() {
  echo "check-windows-program: $*" >&2
  echo "--- the log:" >&2
  on_window text messbox >&2 || true
  echo "--- the program's output:" >&2
  cat "$output" >&2 || true
  exit 1
}
step() {
  echo "check-windows-program: $*"
}

step "programs with a window, no console"
for program_file in zolvane.exe zolvane-demo.exe; do
  subsystem="$(x86_64-w64-mingw32-objdump -p "$folder/$program_file" | sed -n 's/^Subsystem\s*//p')"
  case "$subsystem" in
    00000002*) ;;
    *) fail "$program_file is not a program with a window: PE subsystem $subsystem" ;;
  esac
done

# The local quote server, serving until its input is closed.
exec {quote_server}> >(exec wine "$tools/zolvane-quote-server.exe" >"$work/quote-server")
for _ in $(seq 300); do
  [ -s "$work/quote-server" ] && break
  sleep 0.1
done
ZOLVANE_QUOTE_SERVICE="$(head -n 1 "$work/quote-server" | tr -d '\r')"
[ -n "$ZOLVANE_QUOTE_SERVICE" ] || fail "the quote server did not start"
export ZOLVANE_QUOTE_SERVICE

data_before="$(cd "$folder" && find data -type f -exec sha256sum {} + | sort)"
wine "$folder/zolvane.exe" >"$output" 2>&1 &
program=$!
# A check that fails leaves neither the program nor the quote server running.
trap 'kill "$program" 2>/dev/null || true; exec {quote_server}>&-' EXIT

step "the window shows"
probe window zolvane 120 || fail "no window titled zolvane"
step "the lines of its start are in its log"
on_window wait-text messbox "zolvane: OCR by" 30 || fail "the log does not show the OCR engine"
step "its Chinese texts are drawn"
on_window look fristquery "$(windows_path "$reference/fristquery.bmp")" \
  "$(windows_path "$work/fristquery.bmp")" 30 ||
  fail "the 查仓位 button does not look as $reference/fristquery.bmp ($work/fristquery.bmp)"
on_window shot shuaxinxianjia "$(windows_path "$work/refresh.bmp")" || fail "cannot take the 刷新现价 button"

step "查仓位 without a broker client"
on_window click fristquery || fail "cannot click 查仓位"
on_window wait-text messbox "持仓句柄与委托句柄,没有找到" 60 ||
  fail "查仓位 logged no line that it found no client"

step "刷新现价 against the local quote server"
on_window click shuaxinxianjia || fail "cannot click 刷新现价"
# The server's price moves with each quote asked and stays at 10.03 from the fourth on.
on_window wait-text nowprice_txt 10.03 60 || fail "the price loop showed no quotes"
on_window click shuaxinxianjia || fail "cannot stop the price loop"
on_window look shuaxinxianjia "$(windows_path "$work/refresh.bmp")" \
  "$(windows_path "$work/refresh-after.bmp")" 30 ||
  fail "the price loop did not stop: its button does not say 刷新现价 again"

step "网格图"
on_window click showplot_btn || fail "cannot click 网格图"
probe window 网格图 60 || fail "no chart window"

step "closing the window"
# The probe tells the status the program ended with as Windows has it. Wine's server kills the
# process of a program that has ended but is slow to leave (a second's grace, short on a loaded
# machine), so the status its Linux side leaves tells no more: it is only collected.
probe close zolvane 60 || fail "closing the window did not end zolvane with status 0"
wait "$program" || true
data_after="$(cd "$folder" && find data -type f -exec sha256sum {} + | sort)"
[ "$data_before" = "$data_after" ] || fail "the data files changed: $(diff <(echo "$data_before") <(echo "$data_after"))"

# A start of PROGRAM (a path, ARGS after it) that cannot open the window shows a message box
# titled zolvane whose message holds TEXT; closing it ends the program with a status not 0
# (EXPECTED, when given, that one).
says_why_in_a_box() {
  local text="$1" expected="$2"
  shift 2
  output="$work/failed.out"
  wine "$@" >"$output" 2>&1 &
  program=$!
  probe window zolvane 120 || fail "no message box"
  probe texts zolvane >"$work/box.txt" || fail "cannot read the message box"
  grep -qF "$text" "$work/box.txt" || fail "the message box does not say $text: $(cat "$work/box.txt")"
  # The status as Windows has it (see closing the window above).
  local closed status
  closed="$(probe close zolvane 60 | tr -d '\r')" && fail "a start that failed ended with status 0"
  wait "$program" || true
  case "$closed" in
    *"exit code "*) status="${closed##*exit code }" ;;
    *) fail "closing the message box did not end the program: $closed" ;;
  esac
  [ -z "$expected" ] || [ "$status" = "$expected" ] || fail "a start that failed ended with status $status"
}
step "a start without my.ui says why in a message box"
broken="$work/without-my-ui"
cp -r "$folder" "$broken"
rm "$broken/my.ui"
says_why_in_a_box "my.ui" 1 "$broken/zolvane.exe"
step "a start without its platform plugin says why in a message box"
says_why_in_a_box "no Qt platform plugin" "" "$folder/zolvane.exe" -platform none

# The demo: the same window on the simulated desktop, started as a Windows user starts it.
title="$demo_title"
ui_file="$folder/demo/my.ui"
output="$work/demo.out"
data_before="$(cd "$folder" && find data demo/data -type f -exec sha256sum {} + | sort)"
(cd "$folder" && exec wine zolvane-demo.exe) >"$output" 2>&1 &
program=$!
step "the demo's window, its title saying so"
probe window "$title" 120 || fail "no window titled $title"
on_window wait-text messbox "zolvane: OCR by" 30 || fail "the demo's log does not show the OCR engine"

step "查仓位 in the demo finds its simulated clients"
on_window click fristquery || fail "cannot click 查仓位"
on_window wait-text jijia_txt 10.0 60 || fail "查仓位 showed no base price"
# 查仓位 has logged all it logs once the base price shows: with every control of its clients
# found, nothing (it empties the log first). Any line is a fault: a client or a control not
# found ("…没有找到"), tables it cannot use. The log the probe read a moment ago copies nothing.
if log="$(on_window text messbox)"; then
  fail "查仓位 in the demo logged: $log"
fi

step "自动交易 in the demo books a fill"
on_window click autotrade_btn || fail "cannot click 自动交易"
# 净仓 moves from 0 by the lots booked: -100, 100, 200 …
on_window wait-text duokongnum_txt 00 900 || fail "the demo booked no fill"
# A fill is booked by the watcher (全部成交) or after a check that failed (…已经成交).
log="$(on_window text messbox)" || fail "cannot read the demo's log"
case "$log" in
  *全部成交* | *已经成交*) ;;
  *) fail "净仓 moved, but the log tells of no fill: $log" ;;
esac

step "closing the demo"
probe close "$title" 60 || fail "closing the demo's window did not end it with status 0"
wait "$program" || true
data_after="$(cd "$folder" && find data demo/data -type f -exec sha256sum {} + | sort)"
[ "$data_before" = "$data_after" ] || fail "the data files changed: $(diff <(echo "$data_before") <(echo "$data_after"))"

step "the demo draws its clients with the fonts of its folder"
# No Windows has them: a copy that is no font must stop the start, naming it.
printf 'no font' >"$broken/fonts/DejaVuSans-Bold.ttf"
says_why_in_a_box 'fonts\DejaVuSans-Bold.ttf' 1 "$broken/zolvane-demo.exe"
step "passed"
