# Sourced by the build and test scripts: `phase NAME COMMAND...` runs the command and prints how
# long it took, in wall time and in the processor time of everything it started, whether it
# succeeded or not. With ORMO_PHASE_LOG naming a file, the line is added there too, for a
# closing summary.
phase() {
  local name="$1"
  shift
  local TIMEFORMAT="time of $name: %0R s (processors: %0U s user, %0S s system)"
  local line status=0
  line="$(mktemp)"
  exec 3>&2
  { time "$@" 2>&3; } 2>"$line" || status=$?
  exec 3>&-
  cat "$line"
  [ -z "${ORMO_PHASE_LOG:-}" ] || cat "$line" >>"$ORMO_PHASE_LOG"
  rm -f "$line"
  return $status
}
