#!/usr/bin/env python3
"""Tunes the component tables (assets/tables/<length>/<Kind>.csv) so that
newer technology is cheaper per point of technology than older technology,
then rebuilds the game's databases (assets/Database*/<Kind>.json) from them
with the database builder.

The reviewers judge a product by its price per technology point against the
market's, and the market's figure follows the rivals as they climb the
ladders. Where a ladder's production cost grows faster than its technology,
the oldest levels stay the best buy for ever, and a company selling them
never falls behind. Each characteristic's production cost at a level is
therefore capped at

    price[0] * (technology_rate[level] / technology_rate[0]) ** EXPONENT

and never goes below the cost of the level before it. Research that keeps
up with the market must also be affordable: a level's research money is
capped at MONEY_PER_RESEARCH_POINT for each of its research points, the
rate the first levels of every ladder already charge. Only figures above
their caps change; every other column stays as it is.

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

# Below 1.1 (the power the product formulas give the summed technology), a
# product's cost per technology point falls as its levels rise.
EXPONENT = 1.0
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
    """Caps one characteristic's costs in place; answers how many cells changed."""
    col = {name: start + i for i, name in enumerate(GROUP)}
    levels = [r for r in rows[1:] if len(r) > col["research_money"] and r[col["value"]] != ""]
    if not levels:
        return 0
    price0 = number(levels[0][col["price"]])
    rate0 = number(levels[0][col["technology_rate"]])
    changed = 0
    previous = None
    for row in levels:
        price = number(row[col["price"]])
        rate = number(row[col["technology_rate"]])
        if price is None:
            continue
        tuned = price
        if price0 and rate0 and price0 > 0 and rate0 > 0 and rate and rate > 0:
            tuned = min(tuned, round(price0 * (rate / rate0) ** EXPONENT))
        if previous is not None:
            tuned = max(tuned, previous)
        previous = tuned
        points = number(row[col["research_price"]])
        money = number(row[col["research_money"]])
        cheaper = money
        if money is not None and points is not None and points > 0:
            cheaper = min(money, points * MONEY_PER_RESEARCH_POINT)
        for name, old, new in (("price", price, tuned), ("research_money", money, cheaper)):
            if new != old:
                row[col[name]] = str(new)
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
