#!/usr/bin/env python3
"""Measures what the bot's board can do on arriving at each normal stage.

    tools/pace/measure.py [--seeds 1 2 3] [--playtest build/bin/playtest] [--into tools/pace/board.csv]

The bot plays a new save stage by stage, following the tutorial first as a new player does, (`bot N`, then `state`), and on its arrival at each stage the board is read
from the save: its fighting towers' damage a second, by the towers' own formula of star and level (without pieces,
tech, masters or criticals, which the ratio below takes in), the build level, the gold and supplies on hand, and what
the board's towers would cost at the build level's price, which a replay's gold adds to. Beside
it stands what the stage asks: its monsters' total health and the seconds of the board's whole fire that it takes,
the ratio that `generate.py` sets.
"""
import argparse
import concurrent.futures
import csv
import io
import json
import math
import os
import subprocess
import sys
import tempfile

TABLES = "content/tables"
# Build positions from this id on fight; those below it are idle.
FIRST_FIGHT_POSITION = 17


def read_table(name):
    with open(os.path.join(TABLES, name + ".csv"), newline="", encoding="utf-8") as file:
        rows = list(csv.reader(file))
    names = rows[1]
    return {int(row[0]): dict(zip(names, row)) for row in rows[4:]}


def tower_damage(tower, star, level):
    """Damage a second of one tower, grown by star and level."""
    attack = int(tower["t_base_atk"]) * (1 + int(tower["t_add_atk_star"]) / 1e4) ** (star - 1)
    attack *= (1 + int(tower["t_add_atk"]) / 1e4) ** (level - 1)
    if star >= 5:
        attack *= 1 + int(tower["t_unlock_attr5"]) / 1e4
    return attack * int(tower["t_atk_speed"]) / 10


def board_damage(save, towers):
    stars = {int(k): v["m_Star"] for k, v in save["m_CardData"]["m_TowerLevelInfo"].items()}
    total = 0.0
    for placed in save["m_CardData"]["m_TowerSceneInfo"]:
        if placed["m_AreaId"] < FIRST_FIGHT_POSITION:
            continue
        cfg = placed["m_CfgId"]
        if cfg in towers:
            total += tower_damage(towers[cfg], max(stars.get(cfg, 1), 1), placed["m_Level"])
    return total


def board_worth(save, prices):
    """What the towers on the board would cost at today's price, the build level's: a tower stands for two of the
    level below it."""
    level = max(save["m_TowerResearch"]["m_TowerBuildLevel"], 1)
    price = prices[min(level, max(prices))]
    return sum(2.0 ** (placed["m_Level"] - level) * price for placed in save["m_CardData"]["m_TowerSceneInfo"])


def stage_health(row):
    total = 0
    for record in row["t_spaw_monster"].split("|"):
        fields = [int(f) for f in record.split("+")[:7]]
        total += fields[2] * fields[5]
    return total


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--playtest", default="build/bin/playtest")
    parser.add_argument("--now", type=int, default=1798500000)
    parser.add_argument("--no-tutorial", action="store_true", help="measure a player who skips the tutorial")
    parser.add_argument("--into", help="a model to bring halfway (geometrically) towards this measure, in place")
    args = parser.parse_args()
    stages = read_table("t_mapBean")
    towers = read_table("t_towerBean")
    prices = {cost: int(row["t_base_cost"]) for cost, row in read_table("t_towercostBean").items()}
    with concurrent.futures.ThreadPoolExecutor() as pool:
        seen = list(pool.map(lambda seed: play(args, seed, max(stages)), args.seeds))
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(["stage", "game_seconds", "build_level", "gold", "supplies", "board_damage", "health", "ratio",
                     "board_worth"])
    for stage in sorted(stages):
        saves = [by_stage[stage] for by_stage in seen if stage in by_stage]
        if not saves:
            continue
        mean = lambda values: sum(values) / len(values)
        damage = mean([board_damage(save, towers) for _, save in saves])
        health = stage_health(stages[stage])
        writer.writerow([stage, round(mean([time for time, _ in saves])),
                         round(mean([save["m_TowerResearch"]["m_TowerBuildLevel"] for _, save in saves]), 1),
                         round(mean([save["m_BattleData"]["m_Money"] for _, save in saves])),
                         round(mean([save["m_BattleData"]["m_Supplies"] for _, save in saves])), round(damage),
                         round(health), round(health / damage, 2) if damage else "",
                         round(mean([board_worth(save, prices) for _, save in saves]))])
    if args.into:
        blend_into(args.into, out.getvalue())
    else:
        sys.stdout.write(out.getvalue())


def blend_into(path, measured):
    """The model moves halfway to the measure, so that one round after another settles rather than swings: the
    board on arrival depends on the walls before, which the model sets."""
    with open(path, newline="", encoding="utf-8") as file:
        old = {int(row["stage"]): row for row in csv.DictReader(file)}
    rows = list(csv.DictReader(io.StringIO(measured)))
    for row in rows:
        before = old.get(int(row["stage"]))
        if before and float(before["board_damage"]) > 0 and float(row["board_damage"]) > 0:
            row["board_damage"] = str(round(math.sqrt(float(before["board_damage"]) * float(row["board_damage"]))))
    reached = max(int(row["stage"]) for row in rows)
    rows += [row for stage, row in sorted(old.items()) if stage > reached]
    with open(path, "w", newline="", encoding="utf-8") as file:
        writer = csv.DictWriter(file, fieldnames=list(rows[0].keys()), lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


def play(args, seed, last):
    """The game time and the save on arriving at each stage, by stage."""
    script = "enter\n" + "".join(f"bot {stage}\nstate\n" for stage in range(2, last + 1))
    with tempfile.TemporaryDirectory() as data:
        played = subprocess.run(
            ["nice", args.playtest, "--seed", str(seed), "--now", str(args.now), "--data-dir", data]
            + (["--no-tutorial"] if args.no_tutorial else []),
            input=script, capture_output=True, text=True, check=False)
    by_stage = {}
    for line in played.stdout.splitlines():
        if line.startswith("{"):
            state = json.loads(line)
            save = state["save"]
            by_stage.setdefault(save["m_BattleData"]["m_MaxStage"], (state["time"], save))
    if played.returncode:
        print(f"seed {seed}: playtest ended with {played.returncode}", file=sys.stderr)
    return by_stage


if __name__ == "__main__":
    main()
