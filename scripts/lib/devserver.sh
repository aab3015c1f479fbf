# For scripts that need a development server for as long as they run.

# start_devserver PROGRAMS: starts the one in that folder on free ports, and sets devserver_url once it answers.
start_devserver() {
    local output
    exec {output}< <(exec "$1/qiv-devserver" --web-port 0)
    devserver_pid=$!
    read -r _ devserver_url <&"$output" || { echo "The development server did not start." >&2; return 1; }
}

stop_devserver() {
    [[ -z ${devserver_pid:-} ]] || { kill "$devserver_pid" && wait "$devserver_pid"; } 2>/dev/null || true
}
