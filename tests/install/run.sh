#!/usr/bin/env bash
# Installs the built project into a temporary prefix, then builds and runs the outside consumer, and
# starts the installed program from another folder with no --data-dir: it finds its content in the
# prefix.
set -euo pipefail
build_dir="$1"
source_dir="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/build" >/dev/null
"$work/build/consumer"

mkdir "$work/elsewhere"
output="$(cd "$work/elsewhere" && VELMORA_DATA_DIR="$work/user-data" "$work/prefix/bin/velmora" --headless 2>&1)" || {
    echo "the installed program failed:"; echo "$output"; exit 1; }
grep -q "ran 10 frames of scene 'Start' headless" <<<"$output" || { echo "$output"; exit 1; }
grep -q "open menu Velmora.WebLoginMenu" <<<"$output" || { echo "$output"; exit 1; }
echo "installed program ok"
