# shellcheck shell=bash disable=SC2154
# Sourced by the Windows checks: the window probe of the cross build ($tools) under Wine.
# Wine hands the probe its arguments converted from this locale.
export LC_ALL=C.UTF-8

# The probe's own statuses (see the head of window_probe.cpp) become 0, 1 and 2. Any other is
# Wine's, for a probe it did not start or that did not live to its end: such a probe runs once
# more, with a line on standard error (a click it made before it died would then be made twice,
# which the check sees and fails on).
probe() {
  local status
  for _ in 1 2; do
    status=0
    wine "$tools/zolvane-window-probe.exe" "$@" || status=$?
    case "$status" in
      0) return 0 ;;
      101) return 1 ;;
      102) return 2 ;;
    esac
    echo "window-probe: Wine ended the probe's $1 with status $status" >&2
  done
  return "$status"
}
# A file of this machine as a Windows program under Wine names it: on drive Z:.
windows_path() {
  echo "Z:$1"
}
# The probe finds a widget by the place $ui_file (the my.ui it is built from) gives it in the
# window titled $title.
on_window() {
  local command="$1"
  shift
  probe "$command" "$(windows_path "$ui_file")" "$title" "$@"
}
