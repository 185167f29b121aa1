#!/usr/bin/env bash
# ./build.sh run    build the program, install it into ./run through the installer's steps and start it there
# ./build.sh test   build with sanitizers and run every test through CTest
# ./build.sh tsan   build the book's tests with ThreadSanitizer and run those of the history
# ./build.sh bench  build optimised and print the benchmark figures
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)

packages=(cmake g++ make pkg-config qt6-base-dev libxcb1-dev libsqlite3-dev libsodium-dev libxlsxwriter-dev
          sqlite3 python3 python3-openpyxl xvfb xauth fonts-dejavu-core fonts-liberation2
          poppler-utils xdg-user-dirs qt6-l10n-tools qt6-tools-dev libglib2.0-bin)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

configure_and_build() {   # dir, build type, extra cmake args...; ORV_TARGET: one target only
    local dir=$1 type=$2; shift 2
    # ccache, where the machine has it, makes a rebuild in a second folder cheap.
    command -v ccache >/dev/null && set -- -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache "$@"
    cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)" ${ORV_TARGET:+--target "$ORV_TARGET"}
}

case "${1:-}" in
run)
    install_missing
    configure_and_build "$top/build" RelWithDebInfo
    mkdir -p "$top/run"
    if [ -f "$top/run/Orvitane.mem" ] && [ -f "$top/run/Orvitane.db" ]; then
        # An installed folder keeps its data; only the program is the one just built.
        cp --remove-destination "$top/build/app/Orvitane" "$top/run/Orvitane"
    else
        # A folder without its settings file or its database is installed afresh by the
        # installer's own steps; a database already there stays as it is.
        rm -f "$top/run/Orvitane.mem" "$top/run/Orvitane"
        "$top/build/app/orvitane-prepare" "$top/run"
    fi
    cd "$top/run"
    exec ./Orvitane
    ;;
test)
    install_missing
    configure_and_build "$top/build-test" Debug -DORV_SANITIZE=ON
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    cd "$top/build-test"
    ctest --output-on-failure -j"$(nproc)"
    ;;
tsan)
    install_missing
    ORV_TARGET=tst_book configure_and_build "$top/build-tsan" Debug -DORV_TSAN=ON
    export QT_QPA_PLATFORM=offscreen
    # Qt's own memory traffic is not instrumented and is not checked; the kill test's child is
    # forked from a process with threads and execs at once.
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:ignore_noninstrumented_modules=1:suppressions=$top/tests/tsan.supp"
    cd "$top/build-tsan"
    # The history check's worker thread: its tests, the chain and the check in batches.
    ctest --output-on-failure -j"$(nproc)" -R '^book\.History'
    ;;
bench)
    install_missing
    configure_and_build "$top/build-bench" Release
    bench="$top/build-bench/bench/orvitane-bench"
    # One process per figure: a figure's peak memory and heap are its own, not what the one
    # before it left. The floors register before their figures, so they print first.
    mapfile -t names < <("$bench" --list)
    failed=()
    for name in "${names[@]}"; do
        QT_QPA_PLATFORM=offscreen "$bench" "$name" </dev/null || failed+=("$name")
    done
    if [ ${#failed[@]} -gt 0 ]; then
        echo "failed: ${failed[*]}" >&2
        exit 1
    fi
    ;;
*)
    echo "usage: $0 run|test|tsan|bench" >&2
    exit 2
    ;;
esac
