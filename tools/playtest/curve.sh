#!/usr/bin/env bash
# Prints the bot's curve as docs/curve.md shows it: a row a stage, over seeds 1 to 3 (or those in SEEDS), the normal
# stages from a new save and then every elite stage, which the bot plays a day's tickets at a time, coming back each day.
# The bot follows the tutorial first, as a new player does.
# Run from the top of the checkout after a release build and a bake: tools/playtest/curve.sh > /tmp/curve.md
set -euo pipefail

playtest=${PLAYTEST:-build/bin/playtest}
days=8
start=1798500000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play_seed() {
    local seed=$1 data=$work/data$seed now=$start
    mkdir -p "$data"
    printf 'enter\nbot all\nbot elites\ncurve\n' |
        "$playtest" --seed "$seed" --now "$now" --data-dir "$data" >"$work/curve$seed" 2>>"$work/log$seed"
    for ((day = 1; day < days; ++day)); do
        now=$((now + 24 * 60 * 60))
        printf 'enter\nbot elites\ncurve\n' |
            "$playtest" --seed "$seed" --now "$now" --data-dir "$data" 2>>"$work/log$seed" |
            grep '^elite' >>"$work/curve$seed" || true
    done
}

seeds=(${SEEDS:-1 2 3})
for seed in "${seeds[@]}"; do
    play_seed "$seed" &
done
wait

# "normal 12 81.5 s 1 of 2 lost, tries 33.0 to 58.5 s" lines; an elite stage played on several days adds up.
awk '
    $1 == "normal" || $1 == "elite" {
        key = ($1 == "elite" ? "elite " : "") $2
        if (!(key in order)) { order[key] = ++count; keys[count] = key }
        seconds[key, FILENAME] += $3; losses[key, FILENAME] += $5; tries[key, FILENAME] += $7
        total[$1, FILENAME] += $3
        # The battle: the shortest won try and the longest try, over every seed and day.
        if ($7 > $5 && (!(key in shortest) || $10 < shortest[key])) shortest[key] = $10
        if ($12 > longest[key]) longest[key] = $12
    }
    END {
        n = ARGC - 1
        for (j = 1; j <= n; ++j) names[j] = ARGV[j]
        seeds = ""
        for (j = 1; j <= n; ++j) { seed = names[j]; sub(/.*curve/, "", seed); seeds = seeds (j > 1 ? " / " : "") seed }
        print "| Stage | Seconds (seeds " seeds ") | Losses | Tries | Battle (shortest win to longest try) |"
        print "|---|---|---|---|---|"
        for (i = 1; i <= count; ++i) {
            k = keys[i]; s = l = t = ""
            for (j = 1; j <= n; ++j) {
                sep = j > 1 ? " / " : ""
                s = s sep sprintf("%.0f", seconds[k, names[j]])
                l = l sep losses[k, names[j]] + 0
                t = t sep tries[k, names[j]] + 0
            }
            printf "| %s | %s | %s | %s | %.0f to %.0f s |\n", k, s, l, t, shortest[k], longest[k]
        }
        for (kind = 1; kind <= 2; ++kind) {
            name = kind == 1 ? "normal" : "elite"; line = ""
            for (j = 1; j <= n; ++j) line = line (j > 1 ? " / " : "") sprintf("%.0f min", total[name, names[j]] / 60)
            printf "\n%s stages in all: %s", (kind == 1 ? "Normal" : "Elite"), line
        }
        line = ""
        for (j = 1; j <= n; ++j)
            line = line (j > 1 ? " / " : "") sprintf("%.1f h", (total["normal", names[j]] + total["elite", names[j]]) / 3600)
        printf "\nThe campaign in all: %s", line
        print ""
    }' "${seeds[@]/#/$work/curve}"
