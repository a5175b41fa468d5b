# shellcheck shell=bash disable=SC2154
# Sourced by the Windows checks: the window probe of the cross build ($tools) under Wine.
# Wine hands the probe its arguments converted from this locale.
export LC_ALL=C.UTF-8

probe() {
  wine "$tools/zolvane-window-probe.exe" "$@"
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
