# What the window benches that preload tools/Bench/FrameProbe.c share, sourced by them.

# Builds the probe into FILE, to be preloaded, or ends the bench: a game started without it would time no frame and
# count no fsync, and the figures would read as a run with none. Usage: build_probe FILE.
build_probe() {
    local sdl
    read -ra sdl < <(pkgconf --cflags --libs sdl2) &&
        clang-19 -O2 -shared -fPIC "$(dirname "${BASH_SOURCE[0]}")/FrameProbe.c" "${sdl[@]}" -o "$1" && return
    echo "FAILED: the frame probe could not be built" >&2
    exit 1
}

# With FSYNCS=FILE, empties FILE and hands FSYNCS on to the game, whose preloaded probe then writes there each fsync and
# fdatasync of any of its threads. A FILE that cannot be written ends the bench, which would count none.
count_fsyncs() {
    [[ -n ${FSYNCS:-} ]] || return 0
    if ! : >"$FSYNCS"; then
        echo "FAILED: $FSYNCS cannot be written" >&2
        exit 1
    fi
    export FSYNCS
}

# What each thread of the game waited on its fsyncs and fdatasyncs, from FSYNCS once the game has ended, the game's own
# thread first (the one whose id is the process's), and the file or folder that each synced most often, which tells the
# threads apart. Usage: print_fsyncs GAME_PID.
print_fsyncs() {
    [[ -n ${FSYNCS:-} ]] || return 0
    awk -v game="$1" '
        / = / {
            time = $NF
            gsub(/[<>]/, "", time)
            count[$1]++
            total[$1] += time
            if (time > most[$1]) most[$1] = time
            # The last name of the path, from the first < to the >) before the result.
            path = $0
            sub(/^[^<]*</, "", path)
            sub(/>\) = .*/, "", path)
            sub(/.*\//, "", path)
            if (++synced[$1, path] > synced[$1, often[$1]]) often[$1] = path
        }
        function show(name, thread) {
            printf "%s %s: %d calls, %.3f s in all, at most %.1f ms", name, thread, count[thread], total[thread],
                most[thread] * 1000
            if (count[thread]) printf "; %s the most often (%d calls)", often[thread], synced[thread, often[thread]]
            printf "\n"
        }
        END {
            show("fsync and fdatasync, game thread", game)
            for (thread in count) if (thread != game) show("Thread", thread)
        }' "$FSYNCS"
}
