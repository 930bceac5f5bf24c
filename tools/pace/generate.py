#!/usr/bin/env python3
"""Writes the campaign's pace into the tables from a measured model of the board and a few named knobs.

    tools/pace/generate.py [--board tools/pace/board.csv] [--knobs tools/pace/knobs.json]

Every tower's attack grows by `tower_growth` ten-thousandths for each level. The model, `board.csv`, is what
`measure.py` saw the bot's board do on arriving at each normal stage: its damage a second, and what its towers are
worth. A stage's monsters get together the health that this board burns through in `fire` seconds of its whole fire;
a boss stands `wall` times above that, from the first boss that is to be a wall on (`walls.py` finds each factor);
the stage after a boss dips by `dip`. Its last monster comes out `spawn_seconds` after the stage begins (a boss's,
`boss_spawn_seconds`, by the length of the map's road), the rows' starts and intervals stretched alike, on every
stage. Stages before `first_stage` keep the health they have, as the first lessons are set by hand. Within a stage
every spawn record keeps its share of the health, its timing, its monsters and its gold. The stage before a boss pays
`rich` times what the model's board is worth there, so that replaying it grows the board.

Every boss from `first_reward_stage` on gets reward lists of its own, the lists of the last hand-set boss grown by
(stage / that stage) ** `reward_growth` in every count, and ** `supplies_growth` in the supplies, which the build
levels wait for. Every boss box from `positions_from` on ends with what one more idle build position costs, until
`positions_bought` are paid for.

After a change of the knobs, generate, bake, and run `measure.py --into tools/pace/board.csv` (three seeds, averaged,
brought halfway into the model) a few times over, until the model settles: the board the bot has on arrival depends
on the walls it had to get past. Then size the walls (`walls.py`) and look at the curve (tools/playtest/curve.sh).
"""
import argparse
import csv
import io
import json
import os
import sys

TABLES = "content/tables"
MOST_HEALTH = 2**31 - 1
# Milliseconds by which a stage's last monster may miss its time, as its rows' intervals are whole milliseconds.
SPAWN_SLACK = 50
HERE = os.path.dirname(os.path.abspath(__file__))


def read_rows(name):
    with open(os.path.join(TABLES, name + ".csv"), newline="", encoding="utf-8") as file:
        text = file.read()
    lines = text.splitlines(keepends=True)
    # Four header lines: the title, the names, the kinds and the comments.
    head = lines[:4]
    names = next(csv.reader([lines[1]]))
    rows = [next(csv.reader([line])) for line in lines[4:]]
    return head, names, rows


def write_rows(name, head, rows):
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(rows)
    with open(os.path.join(TABLES, name + ".csv"), "w", newline="", encoding="utf-8") as file:
        file.write("".join(head) + out.getvalue())


def spawn_health(spawns):
    return sum(int(r.split("+")[2]) * float(r.split("+")[5]) for r in spawns.split("|"))


def scale_spawns(spawns, factor):
    records = []
    for record in spawns.split("|"):
        fields = record.split("+")
        # start ms + monster + count + interval ms + path + health + gold
        fields[5] = str(max(1, round(float(fields[5]) * factor)))
        records.append("+".join(fields))
    return "|".join(records)


def spawn_end(spawns):
    """Milliseconds at which the last monster of a stage comes out."""
    end = 0
    for record in spawns.split("|"):
        fields = [int(f) for f in record.split("+")[:4]]
        end = max(end, fields[0] + (fields[2] - 1) * fields[3])
    return end


def stretch_spawns(spawns, seconds):
    """The same monsters coming out until `seconds` after the stage begins, over a time stretched alike; the first
    row still starts when it did."""
    records = [record.split("+") for record in spawns.split("|")]
    first = min(int(fields[0]) for fields in records)
    factor = (seconds * 1000 - first) / (spawn_end(spawns) - first)
    for fields in records:
        fields[0] = str(first + round((int(fields[0]) - first) * factor))
        fields[3] = str(round(int(fields[3]) * factor))
    return "|".join("+".join(fields) for fields in records)


def read_board(path):
    with open(path, newline="", encoding="utf-8") as file:
        board = {int(row["stage"]): float(row["board_damage"]) for row in csv.DictReader(file)}
    # The board never shrinks from one stage to the next: a dip in the measure is a tower on its way to a merge.
    best = 0.0
    for stage in sorted(board):
        best = board[stage] = max(board[stage], best)
    return board


def read_worth(path):
    """What the model's board is worth on arrival at each stage, where it was measured."""
    with open(path, newline="", encoding="utf-8") as file:
        return {int(row["stage"]): float(row["board_worth"]) for row in csv.DictReader(file)
                if row.get("board_worth")}


def extend_board(board, last):
    """Stages that the bot did not reach in the measure grow on at the rate of its last few stages, so that one
    measure after another reaches further."""
    known = sorted(board)
    span = known[-6:]
    rate = (board[span[-1]] / board[span[0]]) ** (1 / max(len(span) - 1, 1)) if len(span) > 1 else 1.0
    for stage in range(known[-1] + 1, last + 1):
        board[stage] = board[stage - 1] * max(rate, 1.0)
    return board


def knob(knobs, name, stage):
    """A knob is one number, or a list of [from stage, value] pairs of which the last one reached holds."""
    value = knobs[name]
    if not isinstance(value, list):
        return value
    held = value[0][1]
    for first, number in value:
        if stage >= first:
            held = number
    return held


def fire_seconds(knobs, stage, bosses):
    seconds = knob(knobs, "fire", stage)
    if stage in bosses and stage >= knobs["first_wall"]:
        seconds *= knob(knobs, "wall", stage)
    if stage - 1 in bosses:
        seconds *= knob(knobs, "dip", stage)
    return seconds


def generate_growth(knobs):
    """Every tower grows alike for each level; the growth it had before, by tower."""
    head, names, rows = read_rows("t_towerBean")
    growth = names.index("t_add_atk")
    before = {}
    for row in rows:
        before[int(row[0])] = int(row[growth])
        row[growth] = str(knobs["tower_growth"])
    write_rows("t_towerBean", head, rows)
    return before


def follow_elite_growth(knobs, before):
    """An elite stage hands out its towers at set levels and the player merges them on from there, so its health
    follows a change of the growth: by the change at each given tower's level and `elite_merges` levels more."""
    head, names, rows = read_rows("t_elitelevelBean")
    spawn, towers = names.index("t_spaw_monster"), names.index("t_use_towers")
    now = 1 + knobs["tower_growth"] / 1e4
    for row in rows:
        # tower + level + star + position
        given = [[int(f) for f in record.split("+")] for record in row[towers].split("|")]
        factors = [(now / (1 + before[cfg] / 1e4)) ** (level - 1 + knobs["elite_merges"]) for cfg, level, *_ in given]
        factor = sum(factors) / len(factors)
        if abs(factor - 1) > 1e-9:
            row[spawn] = scale_spawns(row[spawn], factor)
    write_rows("t_elitelevelBean", head, rows)


def stretch_elite_stages(knobs):
    """An elite stage's last monster comes out `elite_spawn_seconds` after it begins, a boss's
    `elite_boss_spawn_seconds`, as a normal stage's on the longest road."""
    head, names, rows = read_rows("t_elitelevelBean")
    spawn, boss = names.index("t_spaw_monster"), names.index("t_boss")
    for row in rows:
        seconds = knobs["elite_boss_spawn_seconds"] if row[boss] == "1" else knobs["elite_spawn_seconds"]
        if abs(seconds * 1000 - spawn_end(row[spawn])) > SPAWN_SLACK:
            row[spawn] = stretch_spawns(row[spawn], seconds)
    write_rows("t_elitelevelBean", head, rows)


def generate_health(knobs, board):
    head, names, rows = read_rows("t_mapBean")
    spawn, boss = names.index("t_spaw_monster"), names.index("t_boss")
    bosses = {int(row[0]) for row in rows if row[boss] == "1"}
    board = extend_board(board, max(int(row[0]) for row in rows))
    for row in rows:
        stage = int(row[0])
        # Stretched back to the length that the knob asks from the length that it had, so that running again
        # changes nothing. The first lessons' stages too: their health is set by hand, their length is the pace's.
        seconds = knob(knobs, "boss_spawn_seconds" if stage in bosses else "spawn_seconds", stage)
        if abs(seconds * 1000 - spawn_end(row[spawn])) > SPAWN_SLACK:
            row[spawn] = stretch_spawns(row[spawn], seconds)
        if stage < knobs["first_stage"] or stage not in board:
            continue
        target = board[stage] * fire_seconds(knobs, stage, bosses)
        factor = target / spawn_health(row[spawn])
        # A spawn record's health is a 32-bit number: a stage that would pass it keeps its monsters' shares below.
        strongest = max(float(record.split("+")[5]) for record in row[spawn].split("|"))
        if strongest * factor > MOST_HEALTH:
            print(f"stage {stage}: health held at {MOST_HEALTH} for its strongest monster", file=sys.stderr)
            factor = MOST_HEALTH / strongest
        # Health rounded to whole points is left alone, so that running again changes nothing.
        if abs(factor - 1) > 0.001:
            row[spawn] = scale_spawns(row[spawn], factor)
    write_rows("t_mapBean", head, rows)
    return bosses


def spawn_gold(spawns):
    return sum(int(r.split("+")[2]) * int(r.split("+")[6]) for r in spawns.split("|"))


def enrich_before_bosses(knobs, bosses, worth):
    """The stage before a boss, where a player held back by the boss replays, pays `rich` times what the model's
    board is worth on arriving there (its towers at the build level's price), or as much as the stage before it with
    a stage's growth when that is more: so each replay adds a set share to the board, early in the campaign as late,
    where a stage's kills alone buy a small part of one tower. Within the stage every record keeps its share."""
    head, names, rows = read_rows("t_mapBean")
    spawn = names.index("t_spaw_monster")
    by_stage = {int(row[0]): row for row in rows}
    for boss in bosses:
        rich, before = by_stage.get(boss - 1), by_stage.get(boss - 2)
        if boss < knobs["first_wall"] or not rich or not before or boss - 1 in bosses or boss - 2 in bosses:
            continue
        target = max(knob(knobs, "rich", boss) * worth.get(boss - 1, 0),
                     knobs["gold_growth"] * spawn_gold(before[spawn]))
        factor = target / spawn_gold(rich[spawn])
        if abs(factor - 1) > 0.001:
            records = []
            for record in rich[spawn].split("|"):
                fields = record.split("+")
                # A kill's gold is a 32-bit number, as bake reads it.
                fields[6] = str(min(max(1, round(int(fields[6]) * factor)), MOST_HEALTH // int(fields[2])))
                records.append("+".join(fields))
            rich[spawn] = "|".join(records)
    write_rows("t_mapBean", head, rows)


SUPPLIES = "9003"
# The material of an idle build position.
POSITION = "100001"


def grown(records, factor, supplies):
    """Item + count records, or item + count + weight ones, with every count grown by `factor`, and the supplies'
    by `supplies`."""
    out = []
    for record in records.split("|"):
        fields = record.split("+")
        fields[1] = str(max(1, round(int(fields[1]) * (supplies if fields[0] == SUPPLIES else factor))))
        out.append("+".join(fields))
    return "|".join(out)


def position_rank(knobs, bosses, stage):
    """Which of the build positions that are bought a boss's box pays for, counted from 1, or 0 for none."""
    if stage not in bosses or stage < knobs["positions_from"]:
        return 0
    rank = sum(1 for boss in bosses if knobs["positions_from"] <= boss <= stage)
    return rank if rank <= knobs["positions_bought"] else 0


def with_position(fixed, knobs, bosses, stage):
    """A boss box's fixed part, ending with what one more idle build position costs: its materials, and the supplies
    of the step (the positions bought before it, a new save's one included, times `position_supplies`), so that
    every boss from `positions_from` on opens a position until `positions_bought` are bought and the gold of a
    replay has room to become towers. What an earlier run put at the end is taken off first."""
    records = fixed.split("|")
    ends = [i for i, record in enumerate(records) if record.split("+")[0] == POSITION]
    records = records[:ends[0]] if ends else records
    rank = position_rank(knobs, bosses, stage)
    if rank:
        records += [f"{POSITION}+{knobs['position_materials']}", f"{SUPPLIES}+{rank * knobs['position_supplies']}"]
    return "|".join(records)


def generate_rewards(knobs, bosses):
    first = knobs["first_reward_stage"]
    base = knobs["reward_base_stage"]
    head, names, rows = read_rows("t_rewardBean")
    by_id = {int(row[0]): row for row in rows}
    fixed = names.index("t_fixed_reward")
    groups = [names.index(f"t_reward_group{n}") for n in (1, 2, 3)]
    kept = [row for row in rows if not (int(row[0]) // 1000 in (1, 2, 3) and int(row[0]) % 1000 >= first)]
    made = []
    for stage in sorted(b for b in bosses if b >= first):
        factor = (stage / base) ** knobs["reward_growth"]
        supplies = (stage / base) ** knobs["supplies_growth"]
        for kind in (1, 2, 3):
            row = list(by_id[kind * 1000 + base])
            row[0] = str(kind * 1000 + stage)
            row[fixed] = grown(with_position(row[fixed], knobs, bosses, 0), factor, supplies)
            for group in groups:
                if row[group]:
                    row[group] = grown(row[group], factor, supplies)
            made.append(row)
    # The box's fixed part comes from the first list of the stage, or from the list that the better drop takes.
    for row in kept + made:
        kind, stage = divmod(int(row[0]), 1000)
        if kind in (1, 3) and stage in bosses:
            row[fixed] = with_position(row[fixed], knobs, bosses, stage)
    # Boss reward ids stay in order: 1xxx, 2xxx and 3xxx, each by stage, ahead of the other boxes.
    rewards = sorted([r for r in kept if int(r[0]) < 4000] + made, key=lambda r: (int(r[0]) // 1000, int(r[0]) % 1000))
    write_rows("t_rewardBean", head, rewards + [r for r in kept if int(r[0]) >= 4000])

    head, names, rows = read_rows("t_mapBean")
    award, tech = names.index("t_award"), names.index("t_award_tech")
    for row in rows:
        stage = int(row[0])
        if stage in bosses and stage >= first:
            row[award] = f"{1000 + stage}|{2000 + stage}"
            row[tech] = str(3000 + stage)
    write_rows("t_mapBean", head, rows)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--board", default=os.path.join(HERE, "board.csv"))
    parser.add_argument("--knobs", default=os.path.join(HERE, "knobs.json"))
    args = parser.parse_args()
    with open(args.knobs, encoding="utf-8") as file:
        knobs = json.load(file)
    follow_elite_growth(knobs, generate_growth(knobs))
    stretch_elite_stages(knobs)
    bosses = generate_health(knobs, read_board(args.board))
    enrich_before_bosses(knobs, bosses, read_worth(args.board))
    generate_rewards(knobs, bosses)


if __name__ == "__main__":
    main()
