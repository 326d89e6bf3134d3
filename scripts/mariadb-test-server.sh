#!/usr/bin/env bash
# A private MariaDB server on loopback for the kind-3 tests; leaves the system server alone.
#   mariadb-test-server.sh start DIR PORT   prints the environment the tests read
#   mariadb-test-server.sh stop DIR
set -euo pipefail
cmd="$1"; dir="$2"
case "$cmd" in
start)
  port="$3"
  mkdir -p "$dir"
  if [ ! -d "$dir/data/mysql" ]; then
    mariadb-install-db --user=root --datadir="$dir/data" --auth-root-authentication-method=normal \
      >"$dir/install.log" 2>&1
  fi
  # The buffer pool of a server that holds a company of some years (the benchmarks' one), not
  # the packaged default of 128 MB; it is taken as pages are read.
  mariadbd --user=root --datadir="$dir/data" --socket="$dir/sock" --port="$port" \
    --bind-address=127.0.0.1 --pid-file="$dir/pid" --skip-log-bin \
    --innodb-flush-log-at-trx-commit=2 --innodb-buffer-pool-size=2G >"$dir/server.log" 2>&1 &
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
  if [ -f "$dir/pid" ]; then
    kill "$(cat "$dir/pid")" 2>/dev/null || true
    for _ in $(seq 1 30); do [ -f "$dir/pid" ] || break; sleep 1; done
  fi
  ;;
esac
