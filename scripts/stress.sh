#!/usr/bin/env bash
# Runs test suites again and again on a busy machine, to catch tests that pass only when
# it is idle: a wait that is too short, a worker that outlives the test, an order of events
# the test took for granted. Each suite runs --runs times, --copies at once, beside --busy
# loops that keep every core busy (at --nice, 0 by default; 19 takes only what the tests
# and everything else on the machine leave over).
# Prints, per suite, the runs and the failed ones, and per failing test how often it
# failed and where a log of it is; exits non-zero when anything failed. Builds nothing:
# build the preset first.
#
#   scripts/stress.sh [--runs N] [--copies N] [--busy N] [--nice N] [--timeout SECONDS]
#                     [--preset default|debug] [--shuffle] [suite...]
#
# A suite is a test executable's name (scenes_collection_tests). Without names every
# suite runs: most wait for worker threads, timers, child processes or the stand-in
# backend, and the few that do not take little time.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=20
copies=$(nproc)
busy=$(($(nproc) * 3 / 2))
niceness=0
timeout=300
preset=default
shuffle=()
suites=()
while (($#)); do
    case "$1" in
    --runs) runs=$2 && shift ;;
    --copies) copies=$2 && shift ;;
    --busy) busy=$2 && shift ;;
    --nice) niceness=$2 && shift ;;
    --timeout) timeout=$2 && shift ;;
    --preset) preset=$2 && shift ;;
    --shuffle) shuffle=(--gtest_shuffle) ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' && exit 0 ;;
    -*) echo "stress: unknown option $1" >&2 && exit 2 ;;
    *) suites+=("$1") ;;
    esac
    shift
done

build="build/$preset"
if ((${#suites[@]} == 0)); then
    mapfile -t suites < <(find "$build/tests" -type f -name '*_tests' -perm -u+x -printf '%f\n' | sort)
fi
if ((${#suites[@]} == 0)); then
    echo "stress: no test executables in $build/tests; build the preset first" >&2
    exit 2
fi
declare -A executable
for suite in "${suites[@]}"; do
    executable[$suite]=$(find "$build/tests" -type f -name "$suite" -perm -u+x | head -n 1)
    if [[ -z "${executable[$suite]}" ]]; then
        echo "stress: no test executable $suite in $build/tests" >&2
        exit 2
    fi
done

results="$build/stress/$(date -u +%Y%m%dT%H%M%SZ)"
mkdir -p "$results"

busy_pids=()
stop_busy_loops() {
    ((${#busy_pids[@]})) && kill "${busy_pids[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap stop_busy_loops EXIT
trap 'exit 130' INT TERM
for _ in $(seq "$busy"); do
    nice -n "$niceness" bash -c 'while :; do :; done' &
    busy_pids+=($!)
done

# One run of a suite: its log is kept only when it failed; a line per failed test goes to
# the suite's failure list ("crashed" or "hung" when the run ended inside that test).
run_once() {
    local suite=$1 run=$2
    local log="$results/$suite.$run.log"
    local status=0
    QT_QPA_PLATFORM=offscreen timeout --kill-after=10 "$timeout" \
        "${executable[$suite]}" "${shuffle[@]}" >"$log" 2>&1 || status=$?
    if ((status == 0)); then
        rm -f "$log"
        return
    fi
    echo "$run" >>"$results/$suite.failed-runs"
    local ending=crashed
    if ((status == 124 || status == 137)); then
        ending=hung
    fi
    awk -v ending="$ending" -v file="$log" '
        /^\[ RUN      \] / { running = $4 }
        /^\[       OK \] / { running = "" }
        /^\[  FAILED  \] .* \([0-9]+ ms\)$/ { print $4 "\t" file; running = ""; failed = 1 }
        END { if (running != "") print running " (" ending ")\t" file
              else if (!failed) print "(" ending " outside a test)\t" file }
    ' "$log" >>"$results/$suite.failures"
}

printf 'stress: %d runs of each of %d suites, %d at once, beside %d busy loops (nice %d); logs in %s\n' \
    "$runs" "${#suites[@]}" "$copies" "$busy" "$niceness" "$results"
failed_suites=0
all_failed_runs=0
for suite in "${suites[@]}"; do
    started=$SECONDS
    for run in $(seq "$runs"); do
        while (($(jobs -rp | wc -l) >= copies + busy)); do
            wait -n || true
        done
        run_once "$suite" "$run" &
    done
    # Only the runs: the busy loops go on until the end.
    while (($(jobs -rp | wc -l) > busy)); do
        wait -n || true
    done
    failed_runs=0
    [[ -f "$results/$suite.failed-runs" ]] && failed_runs=$(wc -l <"$results/$suite.failed-runs")
    printf '%-34s %4d runs %4d failed %6ds\n' "$suite" "$runs" "$failed_runs" $((SECONDS - started))
    if ((failed_runs)); then
        failed_suites=$((failed_suites + 1))
        all_failed_runs=$((all_failed_runs + failed_runs))
        sort "$results/$suite.failures" | awk -F'\t' '
            { count[$1]++; last[$1] = $2 }
            END { for (test in count) printf "    %4d  %s  (%s)\n", count[test], test, last[test] }'
    fi
done
if ((failed_suites)); then
    echo "stress: $all_failed_runs of $((runs * ${#suites[@]})) runs failed, in $failed_suites of ${#suites[@]} suites"
    exit 1
fi
echo "stress: no failures in $((runs * ${#suites[@]})) runs"
