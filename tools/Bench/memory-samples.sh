# What tools/Bench/window-play uses to sample the game's resident memory every 5 ms, sourced by it: a moment of a
# frame or two, as the store's return makes, shows among the samples, where a figure read once a stage misses it and
# the kernel's `VmHWM`, brought up to date only now and then, may read it low. `samples` names the file, each line the
# wall clock's milliseconds and the resident KiB, with lines that begin with # marking moments between them.

# Builds the sampler into FILE and starts it on PID as `sampler`, writing to `samples` until PID ends, or ends the
# bench: a run without it would tell no highest moment. Usage: sample_memory FILE PID.
sample_memory() {
    if ! clang-19 -O2 "$(dirname "${BASH_SOURCE[0]}")/MemorySamples.c" -o "$1" || ! : >"$samples"; then
        echo "FAILED: the memory's sampler could not be built, or $samples written" >&2
        exit 1
    fi
    "$1" "$2" 5 "$samples" &
    sampler=$!
}

# Waits for the sampler, which ends with its process, and ends the bench with a failure if it could not write every
# sample: the highest moments told would be of a part of the run only.
samples_written() {
    if ! wait "$sampler"; then
        echo "FAILED: the memory's samples could not all be written to $samples" >&2
        exit 1
    fi
}

# The lines of `samples` so far, from which a later call can count.
samples_so_far() { wc -l <"$samples"; }

# Marks a moment among the samples. Usage: mark WHAT.
mark() {
    local now=${EPOCHREALTIME/./}
    echo "# ${now::-3} $*" >>"$samples"
}

# The highest of the samples after the first SKIP lines, in MiB to a tenth. Usage: highest_sampled SKIP.
highest_sampled() {
    awk -v skip="$1" 'NR > skip && $1 != "#" && $2 > most { most = $2 } END { printf "%.1f", most / 1024 }' "$samples"
}

# The median, 95th percentile and highest of the samples after the first SKIP lines, and the second of the highest,
# counted from STARTED, in the samples' milliseconds. Usage: sampled_through_play SKIP STARTED.
sampled_through_play() {
    awk -v skip="$1" 'NR > skip && $1 != "#" { print $2, $1 }' "$samples" | sort -n |
        awk -v started="$2" '{ kib[++n] = $1; at = $2 } END {
            if (n == 0) exit
            printf "Sampled every 5 ms from the first stage on, %d samples: median %.1f MiB, 95th percentile %.1f, " \
                "highest %.1f, %d s into the game\n", n, kib[int((n + 1) / 2)] / 1024, kib[int(n * 0.95) + 1] / 1024,
                kib[n] / 1024, (at - started) / 1000 }'
}
