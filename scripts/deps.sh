#!/bin/sh
# Installs what the build needs from Debian's packages (when missing).
set -e
PKGS="cmake g++ make qtbase5-dev libgtest-dev libgmock-dev libbenchmark-dev libmimalloc-dev poppler-utils fonts-dejavu-core clang libclang-rt-dev"
missing=""
for p in $PKGS; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -q
$SUDO apt-get install -y -q $missing
