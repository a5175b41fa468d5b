#!/usr/bin/env bash
# Builds the parts of Qt 5.15.8 that the program uses (Core, Gui, Widgets with the Windows
# platform and style plugins, Charts, and the form loader QtUiTools) for 64-bit Windows with
# mingw-w64, once per machine, and prints the folder it is installed in. The folder lies outside
# the repository, keyed by the Qt version and a hash of this script (which holds every option
# and step), and is reused while it is there; ZOLVANE_QT_CACHE moves it. Sources: Debian's
# source packages of qtbase and qtcharts, and the qttools source in third_party/ for the form
# loader.
# Everything it says goes to stderr; stdout is the folder alone.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
version=5.15.8
qttools_tarball="$repo/third_party/qttools-everywhere-src-$version.tar.xz"
jobs=${ZOLVANE_QT_JOBS:-8}

key="$( (cat "$0"; sha256sum <"$qttools_tarball") | sha256sum | cut -c1-12)"
cache="${ZOLVANE_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zolvane}"
prefix="$cache/qt-$version-mingw-$key"
mkdir -p "$cache"

# One build at a time per folder; a second caller waits and then finds it done.
exec 9>"$prefix.lock"
flock 9
if [ -e "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

echo "build-qt-windows: building Qt $version for mingw-w64 into $prefix" >&2
started=$SECONDS
# A folder left by a build that did not finish is never used: start again.
build="$prefix.build"
rm -rf "$prefix" "$build"
mkdir -p "$build"
log="$build/build.log"
trap 'echo "build-qt-windows: failed, the end of $log:" >&2; tail -n 40 "$log" >&2' ERR

bash "$repo/scripts/fetch-debian-sources.sh" "$build" qtbase-opensource-src qtcharts-opensource-src
tar -C "$build" -xf "$qttools_tarball"
qtbase=("$build"/qtbase-opensource-src-*/)
qtcharts=("$build"/qtcharts-opensource-src-*/)
qttools="$build/qttools-$version"

# Qt needs the posix-threads compilers (std::thread, and Qt's own threads on top of them), but
# CROSS_COMPILE names the unsuffixed tools, which are Debian's win32-threads ones: a folder of
# the mingw-w64 tools under their plain names, the compilers the -posix ones. It stays in the
# prefix, since the installed mkspec names it for the modules built on top.
tools="$prefix/mingw-posix"
mkdir -p "$tools"
for tool in /usr/bin/x86_64-w64-mingw32-*; do
  ln -sf "$tool" "$tools/$(basename "$tool")"
done
for tool in gcc g++ c++ cpp; do
  ln -sf "/usr/bin/x86_64-w64-mingw32-$tool-posix" "$tools/x86_64-w64-mingw32-$tool"
done

qtbase_options=(
  -prefix "$prefix"
  -xplatform win32-g++ -device-option "CROSS_COMPILE=$tools/x86_64-w64-mingw32-"
  -release -shared -opensource -confirm-license -nomake examples -nomake tests -no-pch
  # The program draws with the raster engine; no OpenGL on Wine's virtual display either.
  -no-opengl
  # Neither D-Bus nor ICU exist for Windows here; Windows converts text itself.
  -no-dbus -no-icu
  # No database, TLS, network, XML, test or concurrency module: the program uses none (the web
  # quotes go through its own HTTP client).
  -no-sql-sqlite -no-sql-odbc -no-feature-sql -no-openssl -no-feature-network -no-feature-xml
  -no-feature-testlib -no-feature-concurrent -no-feature-printer
  # Qt's bundled copies, since nothing is installed for Windows to link against.
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
  # Debian's repacked source lacks src/3rdparty/wintab, which the Windows plugin's tablet
  # support needs.
  -no-feature-tabletevent
)
# Configure's own inner builds (qmake, the tests of the compilers) run serially without this.
export MAKEFLAGS="-j$jobs"
step() {
  echo "build-qt-windows: $1" >&2
}

step "qtbase"
mkdir -p "$build/qtbase-build"
(cd "$build/qtbase-build" && "${qtbase[0]}/configure" "${qtbase_options[@]}" &&
  make -j"$jobs" && make install) >"$log" 2>&1
qmake="$prefix/bin/qmake"

step "qtcharts"
mkdir -p "$build/qtcharts-build"
(cd "$build/qtcharts-build" && "$qmake" "${qtcharts[0]}/qtcharts.pro" && make -j"$jobs" &&
  make install) >>"$log" 2>&1

# The form loader: the vendored tree has no generated module headers, and qmake makes them
# (syncqt) only for a module source folder with a .git entry, as in Qt's own repository.
step "the form loader"
touch "$qttools/.git"
for module in uiplugin uitools; do
  (cd "$qttools/src/designer/src/$module" && "$qmake" && make -j"$jobs" && make install) \
    >>"$log" 2>&1
done

rm -rf "$build"
touch "$prefix/.complete"
echo "build-qt-windows: done in $((SECONDS - started)) s" >&2
echo "$prefix"
