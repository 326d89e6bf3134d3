#!/usr/bin/env bash
# A private MariaDB server on loopback for the kind-3 tests; leaves the system server alone.
#   mariadb-test-server.sh start DIR PORT   prints the environment the tests read
#   mariadb-test-server.sh stop DIR         stops the server, keeps its data for the next start
#   mariadb-test-server.sh remove DIR       stops the server and removes its data and DIR
# The data lives on a memory file system (ORMO_TEST_MARIADB_MEMORY, default /dev/shm; set it
# empty to keep the data in DIR on disk), DIR/data naming it. The server is tuned for tests, not
# for safety: one shared tablespace instead of a file per table, no doublewrite and no sync at
# commit, so a test that creates and drops a company's tables spends no time on the disk; and
# without persistent index statistics, which would add rows to the statistics tables for every
# table made and take them out again at its drop (about half the server's work of making a company).
set -euo pipefail
cmd="$1"; dir="$2"

data_root() {
  local memory="${ORMO_TEST_MARIADB_MEMORY-/dev/shm}"
  if [ -n "$memory" ] && [ -d "$memory" ] && [ -w "$memory" ]; then
    echo "$memory"
  fi
}

stop_server() {
  if [ -f "$dir/pid" ]; then
    kill "$(cat "$dir/pid")" 2>/dev/null || true
    for _ in $(seq 1 30); do [ -f "$dir/pid" ] || break; sleep 1; done
  fi
}

case "$cmd" in
start)
  port="$3"
  mkdir -p "$dir"
  # A data folder whose memory file system went away with a restart is made anew.
  if [ -L "$dir/data" ] && [ ! -d "$dir/data" ]; then
    rm -f "$dir/data"
  fi
  if [ ! -e "$dir/data" ]; then
    root="$(data_root)"
    if [ -n "$root" ]; then
      ln -s "$(mktemp -d "$root/ormo-mariadb-data.XXXXXX")" "$dir/data"
    fi
  fi
  if [ ! -d "$dir/data/mysql" ]; then
    mariadb-install-db --user=root --datadir="$dir/data" --auth-root-authentication-method=normal \
      --skip-test-db >"$dir/install.log" 2>&1
  fi
  # The buffer pool of a server that holds a company of some years (the benchmarks' one), not
  # the packaged default of 128 MB; it is taken as pages are read. Its temporary tables live in
  # a folder of its own: in the shared /tmp another program's clean-up could take them mid-query.
  mkdir -p "$dir/tmp"
  mariadbd --user=root --datadir="$dir/data" --socket="$dir/sock" --port="$port" \
    --bind-address=127.0.0.1 --pid-file="$dir/pid" --tmpdir="$dir/tmp" --skip-log-bin --skip-name-resolve \
    --innodb-buffer-pool-size=2G --innodb-file-per-table=0 --innodb-doublewrite=0 \
    --innodb-flush-log-at-trx-commit=0 --innodb-flush-method=nosync \
    --innodb-use-native-aio=0 --innodb-stats-persistent=0 >"$dir/server.log" 2>&1 &
  for _ in $(seq 1 60); do
    if mariadb -uroot --socket="$dir/sock" -e 'select 1' >/dev/null 2>&1; then
      mariadb -uroot --socket="$dir/sock" -e \
        "CREATE USER IF NOT EXISTS 'ormotest'@'localhost' IDENTIFIED BY 'ormotest';
         CREATE USER IF NOT EXISTS 'ormotest'@'127.0.0.1' IDENTIFIED BY 'ormotest';
         GRANT ALL ON *.* TO 'ormotest'@'localhost' WITH GRANT OPTION;
         GRANT ALL ON *.* TO 'ormotest'@'127.0.0.1' WITH GRANT OPTION;"
      echo "export ORMO_TEST_MARIADB_SOCKET=$dir/sock ORMO_TEST_MARIADB_USER=ormotest ORMO_TEST_MARIADB_PASSWORD=ormotest"
      exit 0
    fi
    sleep 1
  done
  echo "MariaDB test server did not start; see $dir/server.log" >&2
  exit 1
  ;;
stop)
  stop_server
  ;;
remove)
  stop_server
  if [ -L "$dir/data" ]; then
    rm -rf "$(readlink "$dir/data")"
  fi
  rm -rf "$dir"
  ;;
*)
  echo "usage: $0 start DIR PORT | stop DIR | remove DIR" >&2
  exit 2
  ;;
esac
