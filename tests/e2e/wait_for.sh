# wait_for SECONDS COMMAND...: polls COMMAND every 0.1 s for at most SECONDS; false when it never succeeded,
# after a line on standard error that names what was waited for. Shared by the end-to-end tests of both
# systems.
wait_for() {
  local seconds=$1; shift
  local until=$((SECONDS + seconds))
  until "$@"; do
    if [ $SECONDS -ge $until ]; then
      echo "wait_for: gave up after $seconds s waiting for: $*" >&2
      return 1
    fi
    sleep 0.1
  done
}
