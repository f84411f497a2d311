# What the scripts that play the game in a real window under Xvfb share, sourced by them. Each sets `log` (the game's
# log) and starts its game with `game_launched`, which sets `game` (its process), and those that click set `window`
# (its window, once shown) and `place X Y`, which prints the window's point for a point of the reference picture.

# Reads the fields of the game's /proc/PID/stat into `stat`, from its state on: they follow the name, in brackets,
# which may hold anything. The state is the first of them, the parent the second and the start, in clock ticks since
# the machine booted, the twentieth.
read_game_stat() {
    local line
    [[ -n ${game:-} ]] && read -r line 2>/dev/null <"/proc/$game/stat" || return 1
    read -ra stat <<<"${line##*) }"
}

# Takes the process last started in the background as the game, and the moment it started with it. Usage: COMMAND &
# then game_launched.
game_launched() {
    local stat
    game=$! game_start=
    read_game_stat && game_start=${stat[19]}
}

# Whether the game still runs: the child of the script's own shell that started when the game did and has not ended.
# `kill -0` alone finds one that has ended but has not yet been waited for, a zombie, and once it has been, whichever
# process has taken its number since, even a later child of the same shell. No number comes round again within a tick.
game_lives() {
    local stat
    [[ -n ${game_start:-} ]] && read_game_stat &&
        [[ ${stat[0]} != Z && ${stat[1]} == "$$" && ${stat[19]} == "$game_start" ]]
}

# Repeats a command until it succeeds, for `patience` seconds at most (a minute unless set), while the game runs.
eventually() {
    local deadline=$((SECONDS + ${patience:-60}))
    until "$@"; do
        game_lives && ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# Ends the run with a failure if the game has ended or logged an error: whatever the run measured next would be of no
# game, or of one gone wrong. Usage: game_runs WHEN, which ends "the game ended ...".
game_runs() {
    if ! game_lives; then
        tail -20 "$log" >&2
        echo "FAILED: the game ended $1" >&2
        game=
        exit 1
    fi
    no_error_logged || exit 1
}

# Prints the errors that the game logged, if any, and then fails, as it does if the log cannot be read: a figure from
# a game that logged an error is no figure of the game.
no_error_logged() {
    local status=0
    grep '^error: ' "$log" >&2 || status=$?
    ((status != 1)) || return 0
    if ((status == 0)); then
        echo "FAILED: the game logged an error" >&2
    else
        echo "FAILED: $log cannot be read" >&2
    fi
    return 1
}

has_logged() { grep -q "$1" "$log"; }
count() { grep -c "$1" "$log" || true; }

click() { xdotool mousemove --window "$window" $(place "$1" "$2") click 1; }

# Drags from one point to another, through the point between them, as a finger would, holding each step for the
# seconds given (a tenth unless given). Usage: drag FROM_X FROM_Y TO_X TO_Y [SECONDS].
drag() {
    local hold=${5:-0.1}
    xdotool mousemove --window "$window" $(place "$1" "$2") mousedown 1 sleep "$hold" \
        mousemove --window "$window" $(place $((($1 + $3) / 2)) $((($2 + $4) / 2))) sleep "$hold" \
        mousemove --window "$window" $(place "$3" "$4") sleep "$hold" mouseup 1
}

# Clicks the title's start button, or the close button of the banner that the title may show over it, and tells
# whether the game has started. Input is ignored while a screen opens or a transition runs, so it is repeated until it
# has worked. Usage: eventually click_start START_X START_Y CLOSE_X CLOSE_Y.
click_start() {
    has_logged "GameScene.Construct" && return
    if (($(count "Open view : SelfBannerView") > $(count "Close view : SelfBannerView"))); then
        click "$3" "$4"
    else
        click "$1" "$2"
    fi
    sleep 1
    has_logged "GameScene.Construct"
}
