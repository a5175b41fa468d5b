#!/usr/bin/env bash
# check-windows-trading.sh FOLDER TOOLS WORK: the whole trading road of FOLDER/zolvane.exe under
# Wine (the caller's WINEPREFIX and DISPLAY, as scripts/test-windows.sh sets them up), through
# the Win32 layer against a broker-shaped client of real windows (TOOLS/zolvane-test-client.exe,
# the simulated client's logic behind them, and the quote server of its market), for A股 and
# then for 港股: 查仓位 finds every control (no "没有找到" line); 校验数据 reads the shares held;
# 自动交易 over a price path that crosses a buy level and then a sell level enters both orders,
# proves them (递交成功), and books their fills (基价, 净仓, and the account agreeing); an order
# the broker leaves unfilled is cancelled at its timeout by a click on its row; 撤本代码 cancels
# an order of the code; and closing the window ends the program with status 0, the data files
# as they were. TOOLS holds the probe and the client of the cross build; WORK is a scratch
# folder. Every wait is for an event, each with a limit.
set -euo pipefail
folder="$(cd "$1" && pwd)"
tools="$(cd "$2" && pwd)"
work="$(cd "$3" && pwd)"
# Wine hands the probe its arguments converted from this locale.
export LC_ALL=C.UTF-8

probe() {
  wine "$tools/zolvane-window-probe.exe" "$@"
}
windows_path() {
  echo "Z:$1"
}
title=zolvane
ui_file="$folder/my.ui"
on_window() {
  local command="$1"
  shift
  probe "$command" "$(windows_path "$ui_file")" "$title" "$@"
}
market=""
fail() {
  echo "check-windows-trading: $market: $*" >&2
  echo "--- the log:" >&2
  on_window text messbox >&2 || true
  echo "--- the program's output:" >&2
  cat "$work/zolvane.out" >&2 || true
  echo "--- what reached the client:" >&2
  if [ -n "${client_in:-}" ] && { echo trace >&"$client_in"; } 2>/dev/null; then
    wait_for_line "$work/client.out" "done $((asked + 1))" 30 || true
  fi
  echo "--- the client's output:" >&2
  cat "$work/client.out" "$work/client.err" >&2 || true
  exit 1
}
step() {
  echo "check-windows-trading: $market: $*"
}
# Waits until FILE has a line that is exactly LINE, for at most SECONDS.
wait_for_line() {
  local file="$1" line="$2" seconds="$3"
  for _ in $(seq $((seconds * 10))); do
    tr -d '\r' <"$file" | grep -qxF -- "$line" && return 0
    sleep 0.1
  done
  return 1
}

# The client's control channel: one command a line on its input, answered by its output and a
# line "done N". `ask` leaves the answer in $answer and fails on an error.
asked=0
answer=""
ask() {
  asked=$((asked + 1))
  local from
  from=$(($(wc -l <"$work/client.out") + 1))
  echo "$*" >&"$client_in"
  wait_for_line "$work/client.out" "done $asked" 60 || fail "the client did not answer: $*"
  answer="$(tail -n +"$from" "$work/client.out" | tr -d '\r' | sed "/^done $asked\$/,\$d")"
  case "$answer" in
    *error*) fail "the client refused $*: $answer" ;;
  esac
}
# Waits until the client's account, as `account` prints it, passes the test of grep OPTIONS
# PATTERN; NEGATE "!" waits until it fails it.
account_until() {
  local negate="$1" options="$2" pattern="$3" seconds="$4"
  for _ in $(seq $((seconds * 2))); do
    ask account
    if grep -q "$options" -- "$pattern" <<<"$answer"; then
      [ "$negate" = "!" ] || return 0
    else
      [ "$negate" != "!" ] || return 0
    fi
    sleep 0.5
  done
  return 1
}
# Waits until the account holds the line LINE.
account_holds() { account_until "" -xF "$1" "$2"; }
# Waits until a line of the account matches PATTERN.
account_matches() { account_until "" -G "$1" "$2"; }
# Waits until no line of the account matches PATTERN.
account_lacks() { account_until "!" -G "$1" "$2"; }

# Starts the client of kind $1 (its arguments after it) and the program against its quote
# server. Leaves nothing running when the check fails.
start() {
  : >"$work/client.out"
  asked=0
  exec {client_in}> >(exec wine "$tools/zolvane-test-client.exe" "$@" >"$work/client.out" \
    2>"$work/client.err")
  wait_for_line "$work/client.out" ready 120 || fail "the client did not start"
  ZOLVANE_QUOTE_SERVICE="$(sed -n 's/^quotes //p' "$work/client.out" | tr -d '\r')"
  export ZOLVANE_QUOTE_SERVICE
  data_before="$(cd "$folder" && find data -type f -exec sha256sum {} + | sort)"
  wine "$folder/zolvane.exe" >"$work/zolvane.out" 2>&1 &
  program=$!
  trap 'kill "$program" 2>/dev/null || true; exec {client_in}>&-' EXIT
  probe window "$title" 120 || fail "no window titled $title"
  # At the screen's left edge, clear of the client's windows: captures read screen pixels.
  probe move "$title" 0 0 || fail "cannot move the program's window"
  on_window wait-text messbox "zolvane: OCR by" 60 || fail "the program did not start"
}

# Closes the program (status 0, data files as they were) and the client.
finish() {
  on_window text messbox >"$work/$market.log" || fail "cannot read the log"
  step "closing the window"
  probe close "$title" 60 || fail "closing the window did not end zolvane with status 0"
  wait "$program" || true
  local data_after
  data_after="$(cd "$folder" && find data -type f -exec sha256sum {} + | sort)"
  [ "$data_before" = "$data_after" ] ||
    fail "the data files changed: $(diff <(echo "$data_before") <(echo "$data_after"))"
  exec {client_in}>&-
  trap - EXIT
}

# The road for one market. $1 the code; $2 its first price; $3 the price that crosses the buy
# level, $4 the buy's price in the log; $5 the price that crosses the sell level from the base
# the buy leaves, $6 the sell's price; $7 a price between the levels after the sell, $8 one that
# crosses the buy level below it; $9 and ${10} the account after the buy and after the sell
# (its cash line); ${11} and ${12} its holding lines then.
road() {
  local code="$1" first="$2" down="$3" buy="$4" up="$5" sell="$6" between="$7" low="$8"
  ask "path $code $first"
  step "查仓位"
  on_window click fristquery || fail "cannot click 查仓位"
  # Reading the program's widgets takes the foreground for a moment: not while it types into
  # the client.
  "$query_typed" "$code"
  on_window wait-text jijia_txt "$first" 60 || fail "查仓位 showed no base price"
  local log
  log="$(on_window text messbox || true)"
  case "$log" in
    *没有找到*) fail "查仓位 did not find every control: $log" ;;
  esac

  # What the market's settings need after the query, which sets the limits afresh.
  "$after_query"

  step "校验数据"
  on_window click jiaoyanshuju_btn || fail "cannot click 校验数据"
  on_window wait-text messbox "余额:1000" 60 || fail "校验数据 did not read the 1000 shares held"

  step "自动交易: a buy and a sell, filled and booked"
  ask "fills after 2"
  # The button as it shows while 自动交易 is off, to see it off again.
  on_window shot autotrade_btn "$(windows_path "$work/autotrade.bmp")" ||
    fail "cannot take the 自动交易 button"
  # One price a path: the HK/US client shows the market's price, which no quote moves on.
  ask "path $code $down"
  on_window click autotrade_btn || fail "cannot click 自动交易"
  # Each order's keys are typed once the broker takes it; its fill and booking follow.
  account_matches "^fill $code B " 180 || fail "the buy did not fill"
  on_window wait-text messbox "价格 $buy 方向 B  全部成交" 180 || fail "the buy was not booked"
  on_window wait-text duokongnum_txt 100 30 || fail "净仓 is not 100 after the buy"
  on_window wait-text jijia_txt "$buy" 30 || fail "基价 is not the buy's price"
  account_holds "$9" 30 || fail "the account does not show the buy"
  account_holds "${11}" 30 || fail "the account does not hold the bought shares"
  ask "path $code $up"
  account_matches "^fill $code S " 180 || fail "the sell did not fill"
  on_window wait-text messbox "价格 $sell 方向 S  全部成交" 180 || fail "the sell was not booked"
  on_window wait-text duokongnum_txt 0 30 || fail "净仓 is not 0 after the sell"
  on_window wait-text jijia_txt "$sell" 30 || fail "基价 is not the sell's price"
  account_holds "${10}" 30 || fail "the account does not show the sell"
  account_holds "${12}" 30 || fail "the account does not hold the shares left"
  log="$(on_window text messbox)" || fail "cannot read the log"
  case "$log" in
    *递交成功*) ;;
    *) fail "no order was proved: $log" ;;
  esac

  step "an order left unfilled is cancelled at its timeout by a click on its row"
  ask "fills never"
  ask "path $code $low"
  account_matches "^order $code B .* 100\$" 120 || fail "no buy stands in the account"
  # The price leaves the buy level, so that no buy follows the one cancelled.
  ask "path $code $between"
  # At the shipped settings' timeout, a minute.
  on_window wait-text messbox "未成交撤单" 150 || fail "the buy's timeout cancel was not logged"
  account_lacks "^order " 30 || fail "the unfilled buy was not cancelled"
  ask account
  grep -qx "row-cancels [1-9][0-9]*" <<<"$answer" || fail "no click on an order's row cancelled it"
  on_window click autotrade_btn || fail "cannot stop 自动交易"
  on_window look autotrade_btn "$(windows_path "$work/autotrade.bmp")" \
    "$(windows_path "$work/autotrade-after.bmp")" 60 ||
    fail "自动交易 did not stop: its button does not say 自动交易 again"

  step "撤本代码"
  ask "place $code B $low 100"
  account_matches "^order $code B .* 100\$" 30 || fail "the order placed outside did not stand"
  on_window click liuyidan_btn || fail "cannot click 撤本代码"
  account_lacks "^order " 60 || fail "撤本代码 left the code's order standing"

  step "the order list covered by another window: no second order beside the one it cannot cancel"
  on_window click autotrade_btn || fail "cannot click 自动交易"
  ask "path $code $low"
  account_matches "^order $code B .* 100\$" 120 || fail "no buy stands in the account"
  ask "cover on"
  ask "path $code $between"
  # Its timeout cancel reads the cover's pixels, not the order's row: the buy stays tracked.
  on_window wait-text messbox "委托列表" 150 || fail "the covered list's cancel logged nothing"
  ask account
  [ "$(grep -c "^order " <<<"$answer")" = 1 ] || fail "not one order stands: $answer"
  ask "cover off"
  account_lacks "^order " 150 || fail "the buy was not cancelled once the list showed again"
  # 自动交易 stops by itself on an order it could not find in the list; else it is stopped.
  if ! on_window look autotrade_btn "$(windows_path "$work/autotrade.bmp")" \
    "$(windows_path "$work/autotrade-after.bmp")" 5; then
    on_window click autotrade_btn || fail "cannot stop 自动交易"
    on_window look autotrade_btn "$(windows_path "$work/autotrade.bmp")" \
      "$(windows_path "$work/autotrade-after.bmp")" 60 ||
      fail "自动交易 did not stop: its button does not say 自动交易 again"
  fi
  ask account
  ! grep -q "^order " <<<"$answer" || fail "an order stands after 自动交易 stopped: $answer"
}

nothing_more() { :; }
market=A股
after_query=nothing_more
# The A-share client's boxes take posted keys and pastes, whatever window is in front.
query_typed=nothing_more
step "the A-share client"
start vizezaz "$(windows_path "$folder")"
ask "cash 100000"
ask "holding 600000 1000 1000"
road 600000 10 9.94 9.94 10.1 10.11 10.11 10.04 \
  "cash 99001.00 frozen 0.00" "cash 100012.00 frozen 0.00" \
  "holding 600000 1100 1000" "holding 600000 1000 900"
finish
market=港股
step "the HK/US client"
start huasheng
ask "cash 1000000"
ask "holding 00700 1000 1000"
on_window choose quanshang_combox 1 || fail "cannot choose the HK/US client"
# The buying power of the long limit over the price: raised so that it buys 100 at 300.
long_limit() {
  on_window type duonum 100000 || fail "cannot set the long limit"
}
after_query=long_limit
# Its trade panel takes typed keys: the query has typed them once the panel loaded the code.
code_loaded() {
  for _ in $(seq 120); do
    ask loaded
    grep -qxF "loaded $1" <<<"$answer" && return 0
    sleep 0.5
  done
  fail "the trade panel did not load $1"
}
query_typed=code_loaded
road 00700 300 298.2 298.0 300 300.2 300.2 298.2 \
  "cash 970200.00 frozen 0.00" "cash 1000220.00 frozen 0.00" \
  "holding 00700 1100 1100" "holding 00700 1000 1000"
finish
step "passed"
