#!/usr/bin/env bash
# Installs what the build and the tests need, when it is not there yet (Debian, as root).
set -euo pipefail
packages=(qt6-base-dev libqt6sql6-sqlite libqt6sql6-mysql qt6-charts-dev libsqlite3-dev
  ninja-build mold cmake g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libxlsxwriter-dev mdbtools-dev libshp-dev libzint-dev libsodium-dev libcups2-dev cups-daemon
  cups-client mariadb-server libqt6sql6-odbc unixodbc-dev tdsodbc odbc-mariadb odbc-mdbtools
  poppler-utils fonts-dejavu-core ccache clang-format qt6-translations-l10n locales
  libfreexl-dev zlib1g-dev libmariadb-dev python3-openpyxl python3-dbfread python3-xlwt unrtf)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# The Turkish locale most users run under: the tests of exports, number and date text run in it
# as well as in C.UTF-8.
if ! locale -a 2>/dev/null | grep -qix 'tr_TR.utf8'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO localedef -i tr_TR -f UTF-8 tr_TR.UTF-8
fi
