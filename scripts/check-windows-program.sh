#!/usr/bin/env bash
# check-windows-program.sh FOLDER TOOLS WORK: starts FOLDER/zolvane.exe under Wine (the
# caller's WINEPREFIX and DISPLAY, as scripts/test-windows.sh sets them up) and goes through it
# as a user would, with no broker client on the desktop: the window from my.ui shows, its
# Chinese texts drawn; 查仓位 logs that it finds no client; 网格图 opens the chart window;
# 刷新现价 shows quotes from the local quote server, and stops; closing the window ends the
# program with status 0 and leaves the data files as they were. TOOLS holds the probe and the
# quote server of the cross build; WORK is a scratch folder. Every wait is for an event, each
# with a limit.
set -euo pipefail
folder="$(cd "$1" && pwd)"
tools="$(cd "$2" && pwd)"
work="$(cd "$3" && pwd)"
reference="$(cd "$(dirname "$0")/.." && pwd)/tests/wine/reference"
# Wine hands the probe its arguments converted from this locale.
export LC_ALL=C.UTF-8

probe() {
  wine "$tools/zolvane-window-probe.exe" "$@"
}
# A file of this machine as a Windows program under Wine names it: on drive Z:.
windows_path() {
  echo "Z:$1"
}
# The probe finds a widget by the place my.ui gives it in the window titled zolvane.
on_window() {
  local command="$1"
  shift
  probe "$command" "$(windows_path "$folder/my.ui")" zolvane "$@"
}
fail() {
  echo "check-windows-program: $*" >&2
  echo "--- the log:" >&2
  on_window text messbox >&2 || true
  echo "--- the program's output:" >&2
  cat "$work/zolvane.out" >&2 || true
  exit 1
}
step() {
  echo "check-windows-program: $*"
}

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
wine "$folder/zolvane.exe" >"$work/zolvane.out" 2>&1 &
program=$!
# A check that fails leaves neither the program nor the quote server running.
trap 'kill "$program" 2>/dev/null || true; exec {quote_server}>&-' EXIT

step "the window shows"
probe window zolvane 120 || fail "no window titled zolvane"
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
step "passed"
