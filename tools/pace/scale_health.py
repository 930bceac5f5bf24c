#!/usr/bin/env python3
"""Raises the monsters' health of the later normal stages, compounding stage by stage.

    tools/pace/scale_health.py FIRST_STAGE RATE [content/tables/t_mapBean.csv]

Each stage from FIRST_STAGE on has its monsters' health multiplied by RATE ** (stage - FIRST_STAGE + 1). The other
fields of the spawn records, and every other column, stay as they are.
"""
import csv
import io
import sys


def scale_spawns(spawns, factor):
    records = []
    for record in spawns.split("|"):
        fields = record.split("+")
        # start ms + monster + count + interval ms + path + health + gold
        fields[5] = str(round(int(fields[5]) * factor))
        records.append("+".join(fields))
    return "|".join(records)


def main():
    first, rate = int(sys.argv[1]), float(sys.argv[2])
    path = sys.argv[3] if len(sys.argv) > 3 else "content/tables/t_mapBean.csv"
    with open(path, newline="", encoding="utf-8") as file:
        text = file.read()
    lines = text.splitlines(keepends=True)
    # Four header lines: the title, the names, the kinds and the comments.
    head, rows = lines[:4], lines[4:]
    names = next(csv.reader([lines[1]]))
    spawn = names.index("t_spaw_monster")
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    for line in rows:
        row = next(csv.reader([line]))
        stage = int(row[0])
        if stage >= first:
            row[spawn] = scale_spawns(row[spawn], rate ** (stage - first + 1))
        writer.writerow(row)
    with open(path, "w", newline="", encoding="utf-8") as file:
        file.write("".join(head) + out.getvalue())


if __name__ == "__main__":
    main()
