#!/usr/bin/env bash
# Installs the Debian packages the given purpose needs, when any of them is missing.
# Usage: scripts/install-deps.sh run|package|test
# Works without a terminal or standard input (CI).
set -euo pipefail

run_packages=(cmake ninja-build g++ qt6-base-dev libxcb1-dev fonts-dejavu-extra fonts-liberation
              nlohmann-json3-dev help2man librsvg2-bin gzip libboost-dev qt6-translations-l10n
              qt6-charts-dev qt6-svg-dev locales)
# The Debian package: dpkg-shlibdeps (dpkg-dev) and file, which CPack uses to find the programs.
package_packages=("${run_packages[@]}" dpkg-dev file)
test_packages=("${package_packages[@]}" lintian desktop-file-utils appstream man-db groff-base
               libgtest-dev libgmock-dev googletest libbenchmark-dev
               nlohmann-json3-dev xvfb xauth openbox x11-utils xdotool python3 clang libclang-rt-14-dev
               libxml2-dev clang-format clang-tidy
               dbus-daemon dbus-bin at-spi2-core python3-pyatspi poppler-utils)

case "${1:-test}" in
  run) wanted=("${run_packages[@]}") ;;
  package) wanted=("${package_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  *) echo "usage: $0 run|package|test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q < /dev/null
"${sudo[@]}" apt-get install -y -q "${missing[@]}" < /dev/null
