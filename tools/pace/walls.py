#!/usr/bin/env python3
"""Sizes each boss's wall by the replays it costs, as the bot plays it.

    tools/pace/walls.py [--seeds 1 2 3 4 5] [--from 15] [--to 100] [--playtest build/bin/playtest]

A wall is the factor by which a boss stands above the health that the model's board burns through in `fire`
seconds. The factor is not guessed: boss by boss, in order, the bot plays new saves of every seed up to the stage
after the boss with the walls found so far, and counts the tries it lost there and the seconds that the wall took:
those of the boss and of the stage before it, where the replays are. The wall is raised while too few seeds
(`seeds_losing`) lose to it, and lowered while a seed takes longer than `most_wall_seconds` to get past it or cannot
get past it at all. What a seed gains by one replay differs from seed to seed, so the wall that is kept is
the highest one that every seed passes in time, once enough seeds lose to it, and at least `wall_margin` below the
lowest one that a seed did not pass, so that the weakest seed does not stand at its edge. The walls go into
`knobs.json` as [stage, factor] pairs; bosses before `--from` keep theirs.

Each try generates the tables into a copy of the content and bakes it there, so the checkout is left alone until the
end; then run generate.py and bake as after any change of the knobs.
"""
import argparse
import concurrent.futures
import csv
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from generate import knob

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
CURVE_LINE = re.compile(r"^normal (\d+) ([\d.]+) s (\d+) of (\d+) lost")


def bosses():
    with open(os.path.join(TOP, "content/tables/t_mapBean.csv"), newline="", encoding="utf-8") as file:
        rows = list(csv.reader(file))
    names = rows[1]
    boss = names.index("t_boss")
    return sorted(int(row[0]) for row in rows[4:] if row[boss] == "1")


def bake(knobs, work):
    """The tables that `knobs` generate, baked into `work`; the folder of the assets."""
    content = os.path.join(work, "content")
    shutil.rmtree(content, ignore_errors=True)
    shutil.copytree(os.path.join(TOP, "content"), content)
    with open(os.path.join(work, "knobs.json"), "w", encoding="utf-8") as file:
        json.dump(knobs, file)
    subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), "--board", os.path.join(HERE, "board.csv"),
                    "--knobs", os.path.join(work, "knobs.json")], cwd=work, check=True, stderr=subprocess.DEVNULL)
    assets = os.path.join(work, "assets")
    subprocess.run([os.path.join(TOP, "build/bin/bake"), "--content", content, "--out",
                    os.path.join(assets, "windows")], check=True, stdout=subprocess.DEVNULL)
    return assets


def play(args, assets, seed, stage, last):
    """Losses on `stage` for one seed and the seconds that the wall took, those of the stage before it (where the
    replays are) and its own; or None when it never got past it. Past the `last` stage is its win."""
    with tempfile.TemporaryDirectory() as data:
        played = subprocess.run(
            ["nice", args.playtest, "--assets", assets, "--seed", str(seed), "--now", str(args.now), "--data-dir",
             data], input=f"enter\nbot {'all' if stage == last else stage + 1}\ncurve\n", capture_output=True,
            text=True, check=False)
    seconds, result = 0.0, None
    for line in played.stdout.splitlines():
        found = CURVE_LINE.match(line)
        if found and int(found[1]) in (stage - 1, stage):
            seconds += float(found[2])
        if found and int(found[1]) == stage and int(found[4]) > int(found[3]) and not played.returncode:
            result = int(found[3])
    return None if result is None else (result, seconds)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3, 4, 5])
    parser.add_argument("--from", dest="first", type=int, default=15)
    parser.add_argument("--to", dest="last", type=int, default=100)
    parser.add_argument("--playtest", default=os.path.join(TOP, "build/bin/playtest"))
    parser.add_argument("--now", type=int, default=1798500000)
    parser.add_argument("--knobs", default=os.path.join(HERE, "knobs.json"))
    args = parser.parse_args()
    with open(args.knobs, encoding="utf-8") as file:
        knobs = json.load(file)
    walls = {stage: factor for stage, factor in knobs["wall"]} if isinstance(knobs["wall"], list) else {}
    most = knobs["most_wall_seconds"]
    with tempfile.TemporaryDirectory() as work, concurrent.futures.ThreadPoolExecutor(len(args.seeds)) as pool:
        stages = bosses()
        for boss in [b for b in stages if args.first <= b <= args.last]:
            before = [factor for stage, factor in sorted(walls.items()) if stage < boss]
            wall = walls.get(boss) or (before[-1] if before else knobs["first_wall_factor"])
            passed, failed, cleared = None, None, []
            losing = knob(knobs, "seeds_losing", boss)
            for _ in range(knobs["tries_per_wall"]):
                # As it is kept: a factor rounded otherwise would give other health, and the seeds another game.
                wall = round(wall, 2)
                walls[boss] = wall
                knobs["wall"] = sorted([stage, factor] for stage, factor in walls.items())
                assets = bake(knobs, work)
                seen = list(pool.map(lambda seed: play(args, assets, seed, boss, stages[-1]), args.seeds))
                slow = [s for s in seen if s is None or s[1] > most]
                lost = sum(1 for s in seen if s and s[0] > 0)
                print(f"stage {boss} wall {wall:.2f}: " +
                      " ".join("stuck" if s is None else f"{s[0]}/{s[1]:.0f}s" for s in seen), file=sys.stderr)
                if slow:
                    failed = wall if failed is None else min(failed, wall)
                else:
                    cleared.append(wall)
                    passed = wall if passed is None else max(passed, wall)
                    if lost >= losing:
                        break
                # Halfway between what every seed passed and what one did not, geometrically; by the step before
                # the two are known.
                if passed is not None and failed is not None:
                    wall = (passed * failed) ** 0.5
                else:
                    wall = wall * knobs["wall_step"] if failed is None else wall / knobs["wall_step"]
            # A wall that every seed passed close below one that a seed did not pass stands at that seed's edge, and
            # any change before it may push the seed over: the highest wall that every seed passed at least
            # `wall_margin` below the lowest that one did not, or that far below it when none was played there.
            highest = failed / knobs["wall_margin"] if failed is not None else float("inf")
            kept = [w for w in cleared if w <= highest]
            if kept:
                walls[boss] = max(kept)
            else:
                walls[boss] = round(min(highest, passed if passed is not None else wall), 2)
            print(f"stage {boss}: wall {walls[boss]}", file=sys.stderr)
            knobs["wall"] = sorted([stage, factor] for stage, factor in walls.items())
            with open(args.knobs, "w", encoding="utf-8") as file:
                json.dump(knobs, file, indent=4)
                file.write("\n")


if __name__ == "__main__":
    main()
