#!/usr/bin/env bash
# check-windows-trading.sh FOLDER TOOLS WORK: the whole trading road of FOLDER/zolvane.exe under
# Wine (the caller's WINEPREFIX and DISPLAY, as scripts/test-windows.sh sets them up), through
# the Win32 layer against a broker-shaped client of real windows (TOOLS/zolvane-test-client.exe,
# the simulated client's logic behind them, and the quote server of its market), for A股 and
# then for 港股: 查仓位 finds every control (no "没有找到" line); 校验数据 reads the shares held;
# 自动交易 over a price path that crosses a buy level and then a sell level enters both orders and
# books each fill once (基价, 净仓, and the account agreeing), proved (递交成功) or found filled after it
# was judged failed; an order the broker takes only after the time the program gives its proof, as
# a loaded machine may show it (the first buy of each market, and its first buy left unfilled), is
# judged failed (递交失败), its fill found and booked once, or it is cancelled, nothing of it booked,
# and the road goes on with another: an order the broker leaves unfilled, proved, is cancelled at
# its timeout by a click on its row (wherever a step needs an order proved, one judged failed is
# checked so and followed by another, a few at most); 撤本代码 cancels an order of the code; with the
# order list covered by another window, the list reads as not read, the order stays tracked with
# nothing entered beside it and is cancelled once the list shows again; a client that hangs inside an
# order's paste gets the order given up, shown as failed, and nothing of it left standing once the
# client answers; for 港股, a foreground taken after a paste stops the keys; and closing the window
# ends the program with status 0, the data files as they were. TOOLS holds the probe and the
# client of the cross build; WORK is a scratch folder. Every wait is for an event, each with a
# limit.
set -euo pipefail
folder="$(cd "$1" && pwd)"
tools="$(cd "$2" && pwd)"
work="$(cd "$3" && pwd)"
# shellcheck source=scripts/window-probe.sh
source "$(dirname "$0")/window-probe.sh"
title=zolvane
ui_file="$folder/my.ui"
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
  # Kept for a look after the run; a run that logged nothing since its start copies nothing.
  on_window text messbox >"$work/$market.log" || true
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

# 自动交易 is off again: its button looks as it did before the run (the picture taken then). A
# look reads pixels: no click, no key.
trading_stops_within() {
  on_window look autotrade_btn "$(windows_path "$work/autotrade.bmp")" \
    "$(windows_path "$work/autotrade-after.bmp")" "$1"
}
# 自动交易 runs: its button no longer looks as it did before the run. A picture taken while it
# runs could catch it before it repainted, or stopped by a failed order's cancel.
trading_runs() {
  local seen difference
  seen="$(on_window look autotrade_btn "$(windows_path "$work/autotrade.bmp")" \
    "$(windows_path "$work/autotrade-now.bmp")" 0 || true)"
  difference="$(sed -n 's/^ink difference //p' <<<"$seen" | tr -d '\r')"
  [ -n "$difference" ] && awk -v d="$difference" 'BEGIN { exit !(d >= 0.3) }'
}
trading_runs_within() {
  local deadline=$((SECONDS + $1))
  until trading_runs; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.5
  done
}
stop_trading() {
  on_window click autotrade_btn || fail "cannot stop 自动交易"
  trading_stops_within 60 || fail "自动交易 did not stop: its button does not say 自动交易 again"
}
# The log, read into $log, and tests of it: a line of it holds TEXT, or none does.
# On a loaded machine its copy may reach the clipboard only after the probe stopped looking: it
# is copied again until it does, for at most 30 s.
read_log() {
  local deadline=$((SECONDS + 30))
  until log="$(on_window text messbox)"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "cannot read the log"
  done
  # The clipboard's text ends its lines with CR LF.
  log="$(tr -d '\r' <<<"$log")"
}
log_has() {
  grep -qF -- "$1" <<<"$log" || fail "$2: the log has no \"$1\": $log"
}
# The number of the first line of the log that books a fill of SIDE at PRICE, and fails unless
# exactly one does: its text is 全部成交, or says how the fill of an order the program could not
# prove in time was found: by the sweep after it ("递交失败后已经全部成交") or by its own cancel
# ("...递交失败,撤单,但是来不及撤单就已经成交").
booked_once() {
  local pattern="价格 ${1//./\\.} 方向 $2  (([^ ]*已经)?全部成交|[^ ]*已经成交)\$"
  [ "$(grep -cE -- "$pattern" <<<"$log")" = 1 ] || return 1
  grep -nE -- "$pattern" <<<"$log" | cut -d: -f1
}
log_lacks() {
  ! grep -qF -- "$1" <<<"$log" || fail "$2: the log has \"$1\": $log"
}
# Reads the log into $log until a line of it matches the extended PATTERN, for at most SECONDS.
log_until() {
  local pattern="$1" deadline=$((SECONDS + $2))
  for (( ; ; )); do
    read_log
    grep -qE -- "$pattern" <<<"$log" && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.5
  done
}
# The proof of the last order entered since 自动交易 started (its start clears the log), in
# $proof: the line that follows its keys, before any cancel of it, and ends in 递交成功 or
# 递交失败. Read once 自动交易 is off.
read_proof() {
  log_until '递交(成功|失败)$' 30 || fail "no line gives the proof of the order entered: $log"
  proof="$(grep -E '递交(成功|失败)$' <<<"$log" | tail -n 1)"
}
# A loaded machine may show an order to the program only after the time it gives the order's
# proof: the program judges it failed and cancels it, by its own cancel or by the sweep that
# finds it listed late. What the trader sees then: no 递交成功 for it, its cancel, and the
# account (its cash line $1, holding line $2 and fills, $3 of them), 净仓 and 基价 ($4) as they
# were. A step that needs an order proved enters another.
failed_order_settled() {
  local cash="$1" held="$2" fills="$3" base="$4"
  step "the order was judged failed ($proof): it is cancelled, nothing of it booked"
  case "$proof" in
    *递交失败) ;;
    *) fail "the order was not judged failed: $proof" ;;
  esac
  log_until '递交失败,撤单|撤销未跟踪的委托' 60 || fail "the failed order's cancel was not logged: $log"
  ask account
  if grep -q "^order " <<<"$answer"; then
    # Listed too late for its own cancel, it is swept once 自动交易 runs: its start sweeps the
    # code's orders, at a price that enters nothing new.
    on_window click autotrade_btn || fail "cannot click 自动交易"
    account_lacks "^order " 60 || fail "the order judged failed stands"
    stop_trading
  fi
  account_holds "$cash" 5 || fail "the account moved on the order judged failed"
  account_holds "$held" 5 || fail "the holding moved on the order judged failed"
  [ "$(grep -c "^fill " <<<"$answer")" = "$fills" ] || fail "the order judged failed filled: $answer"
  on_window wait-text duokongnum_txt 0 5 || fail "净仓 moved on the order judged failed"
  on_window wait-text jijia_txt "$base" 5 || fail "基价 moved on the order judged failed"
}
# How many times a step enters an order to have one proved.
tries=4

# Waits until the client's output has a line LINE after its first FROM lines.
client_says() {
  local line="$1" from="$2" seconds="$3"
  for _ in $(seq $((seconds * 10))); do
    tail -n +"$((from + 1))" "$work/client.out" | tr -d '\r' | grep -qxF -- "$line" && return 0
    sleep 0.1
  done
  return 1
}
client_lines() { wc -l <"$work/client.out"; }

# The road for one market. $1 the code; $2 its first price; $3 the price that crosses the buy
# level, $4 the buy's price in the log; $5 the price that crosses the sell level from the base
# the buy leaves, $6 the sell's price; $7 a price between the levels after the sell, $8 one that
# crosses the buy level below it; $9 and ${10} the account after the buy and after the sell
# (its cash line); ${11} and ${12} its holding lines then.
#
# While 自动交易 runs the program types into the client, puts its texts on the clipboard, and
# stops its keys when the client's window leaves the foreground: the check then waits on the
# client alone (its account, orders, fills, row cancels and what it says it did) and on the
# pixels of the 自动交易 button. It reads the program's fields, which takes the foreground and
# the clipboard, once 自动交易 is off and the client's last order is settled.
road() {
  local code="$1" first="$2" down="$3" buy="$4" up="$5" sell="$6" between="$7" low="$8"
  local cash_sold="${10}" held_sold="${12}"
  ask "path $code $first"
  step "查仓位"
  on_window click fristquery || fail "cannot click 查仓位"
  # Reading the program's widgets takes the foreground for a moment: not while it types into
  # the client.
  "$query_typed" "$code"
  on_window wait-text jijia_txt "$first" 60 || fail "查仓位 showed no base price"
  # A query that found everything may leave the log empty, which copies nothing.
  log="$(on_window text messbox || true)"
  log_lacks "没有找到" "查仓位 did not find every control"

  # What the market's settings need after the query, which sets the limits afresh.
  "$after_query"

  step "校验数据"
  on_window click jiaoyanshuju_btn || fail "cannot click 校验数据"
  on_window wait-text messbox "余额:1000" 60 || fail "校验数据 did not read the 1000 shares held"

  step "自动交易: a buy and a sell filled and booked, then a buy left unfilled cancelled at its" \
    "timeout by a click on its row"
  ask "fills after 2"
  # The button as it shows while 自动交易 is off, to see it off again.
  on_window shot autotrade_btn "$(windows_path "$work/autotrade.bmp")" ||
    fail "cannot take the 自动交易 button"
  # One price a path: the HK/US client shows the market's price, which no quote moves on.
  ask "path $code $down"
  # The buy the broker takes only after the time the program gives its proof, as a loaded
  # machine may show it: judged failed, its fill is found by the sweep after it and booked.
  ask "accept after 5"
  on_window click autotrade_btn || fail "cannot click 自动交易"
  account_matches "^\(order\|fill\) $code B " 60 || fail "no buy reached the account"
  ask "accept after 0"
  # Each order's keys are typed once the broker takes it; its fill and booking follow.
  account_matches "^fill $code B " 180 || fail "the buy did not fill"
  account_holds "$9" 30 || fail "the account does not show the buy"
  account_holds "${11}" 30 || fail "the account does not hold the bought shares"
  ask "path $code $up"
  account_matches "^fill $code S " 180 || fail "the sell did not fill"
  account_holds "$cash_sold" 30 || fail "the account does not show the sell"
  account_holds "$held_sold" 30 || fail "the account does not hold the shares left"
  ask "fills never"
  # The first buy the broker takes only after the time the program gives its proof, as a loaded
  # machine may show it: the program judges it failed, and the road goes on with another.
  ask "accept after 5"
  ask "path $code $low"
  local try rows
  for ((try = 1; ; try++)); do
    # The program holds one order at a time: a buy entered now follows the sell's booking.
    account_matches "^order $code B .* 100\$" 120 || fail "no buy stands in the account"
    ask "accept after 0"
    ask account
    rows="$(sed -n 's/^row-cancels //p' <<<"$answer")"
    # The price leaves the buy level, so that no buy follows the one cancelled.
    ask "path $code $between"
    # At the shipped settings' timeout, a minute.
    account_lacks "^order " 150 || fail "the unfilled buy was not cancelled"
    stop_trading
    read_proof
    if [ "$try" = 1 ]; then
      # Each fill booked once, the buy's first: 净仓 went to 100 and back to 0, 基价 to each
      # price. Read before 自动交易 starts again, which clears the log.
      local bought sold
      bought="$(booked_once "$buy" B)" || fail "the buy was not booked once: $log"
      step "the buy booked: $(sed -n "${bought}p" <<<"$log")"
      sold="$(booked_once "$sell" S)" || fail "the sell was not booked once: $log"
      [ "$bought" -lt "$sold" ] || fail "the sell was booked before the buy: $log"
      on_window wait-text duokongnum_txt 0 5 || fail "净仓 is not 0 after the sell"
      on_window wait-text jijia_txt "$sell" 5 || fail "基价 is not the sell's price"
    fi
    case "$proof" in
      *递交成功) break ;;
    esac
    failed_order_settled "$cash_sold" "$held_sold" 2 "$sell"
    [ "$try" -lt "$tries" ] || fail "no buy was proved in $tries tries"
    step "another buy left unfilled, to be cancelled at its timeout"
    on_window click autotrade_btn || fail "cannot click 自动交易"
    ask "path $code $low"
  done
  ask account
  [ "$(sed -n 's/^row-cancels //p' <<<"$answer")" -gt "$rows" ] ||
    fail "no click on the order's row cancelled it"
  # The cancel's line follows its click, once it has read the total again.
  on_window wait-text messbox "未成交撤单" 30 || fail "the buy's timeout cancel was not logged"

  step "撤本代码"
  ask "place $code B $low 100"
  account_matches "^order $code B .* 100\$" 30 || fail "the order placed outside did not stand"
  on_window click liuyidan_btn || fail "cannot click 撤本代码"
  account_lacks "^order " 60 || fail "撤本代码 left the code's order standing"

  step "the order list covered by another window: not read, the order tracked, nothing beside it"
  for ((try = 1; ; try++)); do
    on_window click autotrade_btn || fail "cannot click 自动交易"
    ask "path $code $low"
    account_matches "^order $code B .* 100\$" 120 || fail "no buy stands in the account"
    ask "path $code $between"
    # Its proof, read with 自动交易 off: a buy proved stays pending, to be cancelled at its
    # timeout, a minute after its keys.
    stop_trading
    read_proof
    case "$proof" in
      *递交成功)
        # 自动交易 again with the buy pending, and the list covered before its timeout: a
        # capture of the covered list is none, so its timeout cancel reads the list as not
        # read, never as a list without the order. With the order pending nothing is entered
        # and nothing typed: the log can be read while 自动交易 runs.
        on_window click autotrade_btn || fail "cannot click 自动交易"
        trading_runs_within 60 || fail "自动交易 did not start again with the buy pending"
        ask account
        rows="$(sed -n 's/^row-cancels //p' <<<"$answer")"
        ask "cover on"
        log_until "委托列表读不出,未撤单|未成交撤单" 150 ||
          fail "the buy's timeout cancel logged nothing: $log"
        grep -qF "委托列表读不出,未撤单" <<<"$log" && break
        # Its timeout came before the cover did, on a loaded machine: cancelled by its row.
        ask "cover off"
        account_lacks "^order " 30 || fail "the buy cancelled at its timeout stands"
        stop_trading
        ;;
      *) failed_order_settled "$cash_sold" "$held_sold" 2 "$sell" ;;
    esac
    [ "$try" -lt "$tries" ] || fail "no buy was covered while pending in $tries tries"
    step "another buy, for the list covered"
  done
  step "the covered list read as not read: $(grep -F "委托列表读不出,未撤单" <<<"$log" | head -n 1)"
  # The watcher tries again on its later passes, the order still pending: the line once more,
  # past the 10 s its repeats are held to.
  local deadline=$((SECONDS + 60))
  until [ "$(grep -cF "委托列表读不出,未撤单" <<<"$log")" -ge 2 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the covered list's cancel did not try again: $log"
    sleep 1
    read_log
  done
  log_lacks "委托列表中找不到委托" "the covered list was read as a list without the order"
  log_lacks "网格挂单已撤单" "the order was released while the list could not be read"
  log_lacks "停止自动交易" "the covered list stopped 自动交易 as if the order were not listed"
  trading_runs || fail "自动交易 stopped while the list could not be read"
  ask account
  [ "$(grep -c "^order " <<<"$answer")" = 1 ] || fail "not one order stands: $answer"
  [ "$(sed -n 's/^row-cancels //p' <<<"$answer")" = "$rows" ] ||
    fail "a row of the covered list was clicked: $answer"
  # Uncovered, the next pass finds its row and cancels it by a click on it.
  ask "cover off"
  account_lacks "^order " 60 || fail "the buy was not cancelled once the list showed again"
  ask account
  [ "$(sed -n 's/^row-cancels //p' <<<"$answer")" -gt "$rows" ] ||
    fail "no click on the order's row cancelled it once the list showed again"
  log_until "未成交撤单" 30 || fail "the cancel once the list showed again was not logged: $log"
  stop_trading
  account_holds "$cash_sold" 5 || fail "the account moved on the buy the covered list hid"
  account_holds "$held_sold" 5 || fail "the holding moved on the buy the covered list hid"
  [ "$(grep -c "^fill " <<<"$answer")" = 2 ] || fail "the buy the covered list hid filled: $answer"
  on_window wait-text duokongnum_txt 0 5 || fail "净仓 moved on the buy the covered list hid"
  on_window wait-text jijia_txt "$sell" 5 || fail "基价 moved on the buy the covered list hid"

  step "the client stops answering inside the paste of an order: a failure, and no order left" \
    "standing"
  ask "fills never"
  ask "path $code $between"
  on_window click autotrade_btn || fail "cannot click 自动交易"
  local from
  from=$(client_lines)
  ask "hang after-paste"
  ask "path $code $low"
  client_says hung "$from" 180 || fail "no order was entered: the client never hung"
  # The log box is read-only: its keys type nothing, whatever becomes of their Ctrl. Read while
  # the client hangs, as a trader looks at it then, once the program gave the order up.
  on_window wait-text messbox "没有响应" 60 || fail "the log does not say the client did not answer"
  # Its sends to the client end at their time limit: the program gives the order up, unproved,
  # and holds the code until its orders are checked, all while the client still hangs.
  on_window wait-text messbox "核对委托前不再自动下单" 150 ||
    fail "the program did not give up the order entered into the hung client"
  # The window answers the trader while the client does not.
  stop_trading
  read_log
  log_lacks "递交成功" "an order to a client that did not answer was shown as proved"
  on_window wait-text duokongnum_txt 0 5 || fail "净仓 moved on an order that failed"
  on_window wait-text jijia_txt "$sell" 5 || fail "基价 moved on an order that failed"
  # The client takes what was queued for it; what it made of that is swept at the next start,
  # at a price that enters nothing new.
  ask answer
  ask "path $code $between"
  on_window click autotrade_btn || fail "cannot click 自动交易"
  account_lacks "^order " 150 || fail "an order entered into the hung client stands"
  stop_trading
  account_holds "$cash_sold" 5 || fail "the account moved on the order that failed: $answer"
  account_holds "$held_sold" 5 || fail "the holding moved on the order that failed: $answer"
  on_window wait-text duokongnum_txt 0 5 || fail "净仓 moved after the client answered again"

  "$focus_taken" "$code" "$low" "$between" "$cash_sold" "$held_sold" "$sell"
}

# The HK/US trade panel takes typed keys: another window that takes the foreground after a paste
# leaves the next keys unsent, and the order with them. A client that takes its keys late (a
# loaded machine) may paste only after the program has sent them all, having found the client
# in front before each: the keys after the paste then reach the other window, and the order's
# proof finds nothing entered. Whichever way, no key is typed after the foreground was taken,
# and the trader sees the order given up, nothing of it proved, standing or booked.
keys_stop_when_focus_taken() {
  local code="$1" low="$2" between="$3" cash="$4" held="$5" sell="$6"
  step "another window takes the foreground after a paste: the keys stop, no order stands"
  ask "fills never"
  ask "path $code $between"
  ask "steal-focus on"
  on_window click autotrade_btn || fail "cannot click 自动交易"
  local from
  from=$(client_lines)
  ask "path $code $low"
  client_says "focus taken" "$from" 180 || fail "no order was entered: no paste reached the client"
  # No second entry: each would lose the foreground the same way.
  ask "path $code $between"
  stop_trading
  ask "steal-focus off"
  # What follows from the order given up, to its last line.
  on_window wait-text messbox "核对委托前不再自动下单" 60 ||
    fail "the program did not give up the order whose keys stopped"
  # Each key the program typed after the other window took the foreground reached that window:
  # none, whatever the log says.
  ask taken-keys
  [ "$answer" = "taken-keys 0" ] || fail "the program typed on with another window in front: $answer"
  read_log
  if grep -qF "不在最前,停止按键" <<<"$log"; then
    step "the keys stopped at the foreground taken"
  else
    step "the client pasted only after the program's last key: its keys could not stop"
    read_proof
    failed_order_settled "$cash" "$held" 2 "$sell"
  fi
  log_lacks "递交成功" "an order whose keys stopped was shown as proved"
  account_lacks "^order " 60 || fail "an order whose keys stopped stands"
  account_holds "$cash" 5 || fail "the account moved on the order whose keys stopped"
  account_holds "$held" 5 || fail "the holding moved on the order whose keys stopped"
  on_window wait-text duokongnum_txt 0 5 || fail "净仓 moved on the order whose keys stopped"
  on_window wait-text jijia_txt "$sell" 5 || fail "基价 moved on the order whose keys stopped"
}

nothing_more() { :; }
market=A股
after_query=nothing_more
# The A-share client's boxes take posted keys and pastes, whatever window is in front.
query_typed=nothing_more
focus_taken=nothing_more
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
focus_taken=keys_stop_when_focus_taken
road 00700 300 298.2 298.0 300 300.2 300.2 298.2 \
  "cash 970200.00 frozen 0.00" "cash 1000220.00 frozen 0.00" \
  "holding 00700 1100 1100" "holding 00700 1000 1000"
finish
step "passed"
