#!/bin/sh
# Installs the Debian packages the build, the program and the tests need.
# Idempotent: asks apt only for what is missing, so a second run installs nothing.
set -eu

PACKAGES="
build-essential cmake pkg-config clang clang-format
libsdl1.2-compat-dev libsdl-mixer1.2-dev libsdl-ttf2.0-dev
librsvg2-dev libcairo2-dev libimagequant-dev libfreetype-dev
espeak-ng sox
fonts-liberation2 fonts-sil-andika fonts-comic-neue
libgtest-dev libgmock-dev libbenchmark-dev
xvfb xauth xdotool imagemagick x11-utils python3
libxtst-dev libxdamage-dev openbox xinit
locales appstream desktop-file-utils
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
