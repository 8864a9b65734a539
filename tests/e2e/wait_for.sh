# wait_for SECONDS COMMAND...: polls COMMAND every 0.1 s for at most SECONDS; false when it never succeeded.
# Shared by the end-to-end tests of both systems.
wait_for() {
  local seconds=$1; shift
  local until=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $until ] || return 1
    sleep 0.1
  done
}
