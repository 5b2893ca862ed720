#!/usr/bin/env python3
"""Tunes the component tables (assets/tables/<length>/<Kind>.csv), then
rebuilds the game's databases (assets/Database*/<Kind>.json) from them with
the database builder.

Research that keeps up with the market must stay affordable: a level's
research money is capped at MONEY_PER_RESEARCH_POINT for each of its
research points, the rate the first levels of every ladder already charge
(the dearer levels charged up to five times as much, so a company that
researches paid most of its profit for it). Only figures above the cap
change; every other column stays as it is.

Production costs are left alone on purpose. Capping the dearer levels'
costs so that newer technology is cheaper per technology point was
measured: the reviewers then rate old technology lower, but the market
counts its demand in copies, so cheaper new products earn less per copy
and a researching company ends up poorer, while a company selling old
technology earns slightly more.

The script works on each characteristic's columns by its key, whatever the
ladders' lengths (levels appended at the end of a ladder are capped too),
and running it again changes nothing.

Usage: scripts/tune-database.py [--builder PATH] [--tables-only]
The builder defaults to the first database-builder found in build/*/.
"""
import argparse
import subprocess
import sys
from pathlib import Path

MONEY_PER_RESEARCH_POINT = 4000
LENGTHS = {"normal": "Database", "long": "DatabaseLongMode"}
# Each characteristic is a group of these columns, headed by its key.
GROUP = ["key", "text", "value", "price", "research_price", "heat_release", "technology_rate", "research_money"]

ROOT = Path(__file__).resolve().parent.parent


def number(cell):
    try:
        return int(cell)
    except ValueError:
        return None


def tune_group(rows, start):
    """Caps one characteristic's research money in place; answers how many cells changed."""
    col = {name: start + i for i, name in enumerate(GROUP)}
    changed = 0
    for row in rows[1:]:
        if len(row) <= col["research_money"] or row[col["value"]] == "":
            continue
        points = number(row[col["research_price"]])
        money = number(row[col["research_money"]])
        if money is None or points is None or points <= 0:
            continue
        cheaper = min(money, points * MONEY_PER_RESEARCH_POINT)
        if cheaper != money:
            row[col["research_money"]] = str(cheaper)
            changed += 1
    return changed


def tune_table(path):
    text = path.read_text(encoding="utf-8")
    newline = text.endswith("\n")
    rows = [line.split(",") for line in text.splitlines()]
    header = rows[0]
    changed = 0
    for start in range(0, len(header), len(GROUP)):
        if header[start + 1 : start + len(GROUP)] != GROUP[1:]:
            raise SystemExit(f"tune-database: {path}: unexpected columns at {start}")
        changed += tune_group(rows, start)
    if changed:
        path.write_text("\n".join(",".join(r) for r in rows) + ("\n" if newline else ""), encoding="utf-8")
    return changed


def find_builder():
    for candidate in sorted(ROOT.glob("build/*/database-builder")):
        if candidate.is_file():
            return candidate
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--builder", type=Path, help="the database-builder executable")
    parser.add_argument("--tables-only", action="store_true", help="tune the tables, do not rebuild the databases")
    args = parser.parse_args()
    assets = ROOT / "assets"
    for length in LENGTHS:
        for path in sorted((assets / "tables" / length).glob("*.csv")):
            changed = tune_table(path)
            if changed:
                print(f"tables/{length}/{path.name}: {changed} figures capped")
    if args.tables_only:
        return
    builder = args.builder or find_builder()
    if builder is None:
        raise SystemExit("tune-database: build the database-builder target first, or pass --builder")
    for length, folder in LENGTHS.items():
        subprocess.run([str(builder), str(assets / "tables" / length), str(assets / folder)], check=True)


if __name__ == "__main__":
    sys.exit(main())
