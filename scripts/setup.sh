#!/usr/bin/env bash
# Installs everything Vesk needs to build, run and test on Debian 12.
# Idempotent: it asks apt for an update only when a package is missing.
set -euo pipefail

packages=(
  cmake g++ clang ninja-build pkg-config
  # libFuzzer, for the fuzz target the Clang build makes.
  libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-httpserver-dev qt6-websockets-dev
  qt6-multimedia-dev qt6-l10n-tools qt6-translations-l10n libqt6svg6 qt6-qpa-plugins
  # WebP, among the reply pictures the app keeps and shows.
  qt6-image-formats-plugins
  qtkeychain-qt6-dev librlottie-dev libtesseract-dev tesseract-ocr-eng
  # Qt Multimedia's camera runs on GStreamer: the V4L2 source (good), conversion and
  # sinks (base), and the JPEG muxer of its still capture (bad).
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  libgtest-dev libgmock-dev libbenchmark-dev
  # A well-known fast JSON encoder, only for the storage benchmark's floor.
  rapidjson-dev
  fonts-inter fonts-noto-core
  xvfb xauth curl
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}" >&2
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
