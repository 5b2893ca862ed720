#!/usr/bin/env python3
"""Lengthens the component database's ladders so the rivals' market keeps
moving for decades (the game has no end date).

Levels are only ever added at the END of every array: saved games store
levels by index, so an existing level never moves or changes.

  1. Every open ladder of the long game grows by a share of its length
     (EXTRA), continued from its last steps: the value by its last step
     (sizes that grow by a share take the same share onto the next round
     number, and half as many new levels), the text in the same unit style
     (generations such as DDR9, PCIe 9.0, Wi-Fi 9 a few more numbers), prices
     and heat by their mean recent step, and the technology rate and research
     points by a share per level that makes the new top TECHNOLOGY_GROWTH
     times the old one; research money keeps its ratio to the points.
  2. A normal game's ladder follows the long one: it takes the long game's
     further levels and then its own share of the new ones, with the same
     texts and figures and its research at its own scale (never dearer than
     the long game's), so a normal ladder stays the first part of the long.

A ladder stays as it is when it has no natural next step or when other rules
count its levels (FIXED): yes/no ladders, named kinds (screen technology,
form factor, cooler type), design styles, the drawn sizes of laptops and
monitors (their pictures are shares of the top level), the disk type a series
is built on, counts of ports, slots and cables that are already generous,
webcams and the system's tuning ladders. Memory module sizes and memory
support end where the long game's end (LONG_ONLY).

Both the databases (assets/Database*/) and the builder's source tables
(assets/tables/) are written. The script rebuilds from the tables as they
were before it first ran (git BASE_COMMIT), so running it again gives the
same files. Run from the repository root:  scripts/extend-ladders.py [-v]
"""
import json
import math
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# The tables before any extension.
BASE_COMMIT = "442c8db"
KINDS = ["Cpu", "Gpu", "Motherboard", "RAM", "PowerSupply", "Disk", "OS", "Laptop", "Monitor", "PC"]
FOLDERS = {0: "assets/Database", 1: "assets/DatabaseLongMode"}
# The builder's source tables of the same databases (tools/database-builder).
TABLES = {0: "assets/tables/normal", 1: "assets/tables/long"}
ARRAYS = ["string_values", "values", "prices", "research_prices", "heat_release", "technology_rate", "research_money"]

# Levels added to every open ladder of a kind, as a share of its present
# length: (normal, long). A version ladder (DDR, PCIe, USB...) gets a fixed
# few generations instead (VERSIONS).
EXTRA = {
    "Cpu": (0.7, 0.7),
    "Gpu": (0.6, 0.7),
    "Motherboard": (2.0, 2.2),
    "RAM": (2.6, 2.6),
    "PowerSupply": (2.4, 2.4),
    # Disks never stand still: a series' disk type caps its solid-state speeds.
    "Disk": (0.0, 0.0),
    "OS": (3.0, 3.5),
    "Laptop": (0.4, 0.5),
    "Monitor": (2.2, 2.6),
    "PC": (2.8, 2.8),
}
VERSIONS = (2, 3)
# A board's buses and radios, whose generations carry most of its
# technology, and a case's USB go a generation further, so boards and PCs
# keep changing as long as the memory they hold.
VERSIONS_OF = {("Motherboard", key): (3, 4)
               for key in ("m2_pcie_version", "pcie_version", "usb_version", "wifi", "bluetooth")}
VERSIONS_OF[("PC", "usb_version")] = (3, 4)

# Ladders never lengthened (see the docstring).
FIXED = {
    ("Disk", "disk_type"), ("Disk", "hdd_speed"),
    ("Gpu", "fans_number"), ("Gpu", "hdmi_ports_number"), ("Gpu", "display_port_number"),
    ("Laptop", "laptop_thickness"), ("Laptop", "speakers"), ("Laptop", "screen_angles"),
    ("Laptop", "screen_resolution"), ("Laptop", "camera_resolution"), ("Monitor", "camera_resolution"),
    ("Monitor", "screen_width"), ("Monitor", "screen_height"), ("Monitor", "side_border"),
    ("Monitor", "bottom_border"), ("Monitor", "monitor_angles"), ("Monitor", "screen_technology"),
    ("Monitor", "screen_resolution"), ("Monitor", "curved_screen"), ("Monitor", "speakers"),
    ("Motherboard", "memory_slots"), ("Motherboard", "memory_channels"), ("Motherboard", "sata_ports"),
    ("Motherboard", "m2_slots"), ("Motherboard", "pcie_x16_slots"), ("Motherboard", "pcie_x1_slots"),
    ("Motherboard", "usb_a"), ("Motherboard", "usb_c"), ("Motherboard", "hdmi_ports_number"),
    ("Motherboard", "display_port_number"), ("Motherboard", "sata_version"),
    ("OS", "widgets"),
    # The system requirements ease by these levels counted outright
    # (200 - performance - resource use, 100 - storage use).
    ("OS", "performance"), ("OS", "resource_intensity"), ("OS", "storage_usage"),
    ("PC", "usb_a"), ("PC", "usb_c"), ("PC", "corpus_fans_number"),
    ("PowerSupply", "sata_cabels"), ("PowerSupply", "pcie_cabels"), ("PowerSupply", "molex_cabels"),
    ("PowerSupply", "floppy_cabels"),
}
# The technology rate (and the research cost) of a long ladder's new top
# against its old one; a normal ladder takes the long one's first new levels,
# with their figures. The market's technology grows by about a tenth with
# each of a rival's releases, so a kind stops changing once its ladders' tops
# add up to what its rivals reach: a kind whose open ladders are few
# (monitors, power supplies, boards) needs more from each of them.
TECHNOLOGY_GROWTH = {
    "Cpu": 12.0,
    "Gpu": 12.0,
    "Motherboard": 1000.0,
    "RAM": 400.0,
    "PowerSupply": 1000.0,
    "Disk": 12.0,
    "OS": 12.0,
    "Laptop": 12.0,
    "Monitor": 400.0,
    "PC": 300.0,
}
# Ladders whose growth differs from their kind's:
#  - a memory generation is forced on every rival as soon as one reaches it,
#    so it must not carry most of its kind's technology, or the first rival
#    to reach it lifts the whole market past every other ladder in one step;
#  - a system's languages carry its growth because they weigh least in its
#    hardware requirements (which compare a system with the top of every
#    ladder), so systems of today keep asking for today's hardware.
TECHNOLOGY_GROWTH_OF = {
    ("RAM", "memory_type"): 3.0,
    ("Motherboard", "memory_type"): 3.0,
    ("OS", "localization"): 100.0,
}
# Steps of ladders that would otherwise grow too fast for belief.
STEPS = {("PowerSupply", "power"): 200, ("Monitor", "screen_refresh_rate"): 60, ("Laptop", "screen_refresh_rate"): 60,
         ("Monitor", "screen_brightness"): 500}
# Ladders that end where the long game's ends: a board's and a processor's
# memory support would otherwise run far past any module (the module sizes
# stay as they are, see FIXED).
LONG_ONLY = {("Cpu", "max_memory_size"), ("Motherboard", "max_memory_size"),
             # A top system asks for modules half way up this ladder and a disk to match.
             ("RAM", "memory_size")}
# Caps of values that cannot grow without end.
CAPS = {("OS", "compatibility"): 99}
# The smallest value a shrinking ladder may reach (tech processes in tenths of a nanometre).
FLOORS = {("Cpu", "tech_process"): 3, ("Gpu", "tech_process"): 3}
# Numbered steps that name a design (drawn looks), not a quantity.
DESIGNS = ("Style ", "Size ", "Level ")
# Growing ladders whose steps grow faster than this are sizes that double
# every few levels; they take fewer new levels so the figures stay believable.
GEOMETRIC = 1.2

NUMBER = re.compile(r"^(\d+(?:\.\d+)?)( ?)([^\d]*)$")
VERSION = re.compile(r"^(\D*?)(\d+(?:\.\d+)?)$")


def base_table(folder, kind):
    text = subprocess.run(["git", "show", f"{BASE_COMMIT}:{folder}/{kind}.json"], cwd=ROOT, check=True,
                          capture_output=True, text=True).stdout
    return json.loads(text)


def recent_ratio(a, lo, hi, window=4):
    """The mean growth per level over the last steps, held to lo..hi."""
    n = min(window, len(a) - 1)
    if n <= 0 or a[-1 - n] <= 0 or a[-1] <= 0:
        return lo
    return min(max((a[-1] / a[-1 - n]) ** (1.0 / n), lo), hi)


def nice_above(v, power_of_two):
    """The next round number above v: 2^k x (1, 1.25, 1.5, 1.75) for binary
    sizes, 10^k x (1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8) otherwise."""
    if power_of_two:
        k = int(math.floor(math.log2(v)))
        cands = [m * 2 ** e for e in (k - 1, k, k + 1) for m in (1, 1.25, 1.5, 1.75)]
    else:
        k = int(math.floor(math.log10(v)))
        cands = [m * 10 ** e for e in (k - 1, k, k + 1) for m in (1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8)]
    return min(c for c in cands if c > v)


class Steps:
    """The last steps of a ladder as it stood before this script added to
    it, continued level by level without compounding: the value by its last
    step (or, for sizes that grow by a share, by the same share onto the next
    round number), prices, technology rate, heat and research points by their
    mean step over the last four levels, research money at its present ratio
    to the research points."""

    def __init__(self, kind, c, count):
        self.c = c
        # Spread over the new levels so that the new top is worth
        # TECHNOLOGY_GROWTH times the old one, however fine the ladder.
        key = (kind, c["key"])
        growth = TECHNOLOGY_GROWTH_OF.get(key, TECHNOLOGY_GROWTH[kind])
        self.growth = growth ** (1.0 / max(count, 1))
        v = c["values"]
        self.rising = v[-1] > v[-2]
        self.step = STEPS.get(key, v[-1] - v[-2])
        self.geometric = self.rising and v[-1] / v[-2] >= GEOMETRIC and key not in STEPS
        self.ratio = recent_ratio(v, 1.15, 1.25)
        self.binary = all(is_binary(x) for x in v[-3:])
        self.shrink = (v[-1] / v[-2]) if v[-2] > 0 and not self.rising else 1.0
        self.start = {n: c[n][-1] for n in ("prices", "heat_release", "technology_rate", "research_prices")}
        self.mean = {n: max(mean_step(c[n]), 0.0) for n in ("prices", "heat_release")}
        rp, rm = c["research_prices"][-1], c["research_money"][-1]
        self.money_per_point = rm / rp if rp > 0 else 0
        self.added = 0

    def next_value(self):
        last = self.c["values"][-1]
        if not self.rising:
            return last - max(1, round(last * (1 - self.shrink)))
        if not self.geometric:
            return last + self.step
        return int(nice_above(last * self.ratio * 0.97, self.binary))

    def append(self, text, value):
        c = self.c
        self.added += 1
        c["string_values"].append(text)
        c["values"].append(value)
        for n in ("prices", "heat_release"):
            c[n].append(max(round(self.start[n] + self.mean[n] * self.added), c[n][-1]))
        # The technology rate grows by a share per level, so that a decade of
        # the rivals' yearly tenth more technology takes a believable number
        # of levels; research costs grow with it.
        growth = self.growth ** self.added
        c["technology_rate"].append(max(round(self.start["technology_rate"] * growth), c["technology_rate"][-1] + 1))
        c["research_prices"].append(max(round(self.start["research_prices"] * growth), c["research_prices"][-1] + 1))
        c["research_money"].append(
            max(round(c["research_prices"][-1] * self.money_per_point / 1000) * 1000, c["research_money"][-1]))
        c["max_level"] = len(c["values"]) - 1


def mean_step(a, window=4):
    n = min(window, len(a) - 1)
    return (a[-1] - a[-1 - n]) / n if n > 0 else 0.0


def is_binary(v):
    """Whether v is 2^k x (1, 1.25, 1.5 or 1.75), the steps of binary sizes."""
    if v < 4:
        return False
    k = 2 ** int(math.floor(math.log2(v)))
    return any(v == m * k for m in (1, 1.25, 1.5, 1.75))


def format_like(template, number, value_scale, value):
    m = NUMBER.match(template)
    decimals = len(m.group(1).split(".")[1]) if "." in m.group(1) else 0
    shown = value / value_scale
    if decimals == 0 and abs(shown - round(shown)) > 1e-6:
        decimals = 1
    text = f"{shown:.{decimals}f}"
    if decimals and text.endswith(".0") and "." not in m.group(1):
        text = text[:-2]
    return text + m.group(2) + m.group(3)


def numeric_scale(c):
    """value = number x scale over the last two levels, or None when the
    ladder is not a plain quantity (an index, a version, a name)."""
    scales = []
    for s, v in zip(c["string_values"][-2:], c["values"][-2:]):
        m = NUMBER.match(s)
        if not m or float(m.group(1)) == 0:
            return None
        scales.append(v / float(m.group(1)))
    if abs(scales[0] - scales[1]) > 1e-6 * max(abs(scales[0]), 1):
        return None
    # A ladder whose values are its level numbers is a drawn size or an index.
    if c["values"][-1] == len(c["values"]) - 1 and scales[0] != 1:
        return None
    return scales[1]


def version_step(c):
    """(prefix, number step, value step) of a generation ladder such as
    "DDR9", "PCIe 9.0", "Wi-Fi 9", or None."""
    a, b = c["string_values"][-2:]
    ma, mb = VERSION.match(a), VERSION.match(b)
    if not ma or not mb or ma.group(1) != mb.group(1) or not mb.group(1).strip():
        return None
    if mb.group(1) in DESIGNS and c["key"] != "security":
        return None
    step = float(mb.group(2)) - float(ma.group(2))
    if step <= 0:
        return None
    return mb.group(1), step, c["values"][-1] - c["values"][-2]


def extend(kind, c, length):
    key = c["key"]
    if (kind, key) in FIXED or (kind, key) in LONG_ONLY or len(c["values"]) < 3:
        return 0
    vs = c["values"]
    version = version_step(c)
    scale = numeric_scale(c) if version is None else None
    if version is None and scale is None:
        return 0
    count = math.ceil(len(vs) * EXTRA[kind][length])
    if version is not None:
        prefix, step, vstep = version
        number = VERSION.match(c["string_values"][-1]).group(2)
        last, decimals = float(number), (1 if "." in number else 0)
        if key != "security":
            count = VERSIONS_OF.get((kind, key), VERSIONS)[length]
        steps = Steps(kind, c, count)
        for _ in range(count):
            last += step
            steps.append(f"{prefix}{last:.{decimals}f}", vs[-1] + vstep)
        return steps.added
    cap = CAPS.get((kind, key))
    floor = FLOORS.get((kind, key), 1)
    if vs[-1] > vs[-2] and vs[-1] / vs[-2] >= GEOMETRIC and (kind, key) not in STEPS:
        count = math.ceil(count / 2)
    steps = Steps(kind, c, count)
    for _ in range(count):
        v = steps.next_value()
        if (cap is not None and v > cap) or (not steps.rising and v < floor):
            break
        steps.append(format_like(c["string_values"][-1], None, scale, v), v)
    return steps.added


def follow_long_ladder(c, long_c, count):
    """A normal ladder takes the next `count` levels of the long game's
    ladder past its own top (the same texts and figures), its research
    points and money at its own scale."""
    n = len(c["values"])
    count = min(count, len(long_c["values"]) - n)
    if count <= 0 or c["string_values"] != long_c["string_values"][:n]:
        return 0
    scale_p = c["research_prices"][-1] / long_c["research_prices"][n - 1] if long_c["research_prices"][n - 1] else 0
    scale_m = c["research_money"][-1] / long_c["research_money"][n - 1] if long_c["research_money"][n - 1] else 0
    for i in range(n, n + count):
        for name in ("string_values", "values", "prices", "heat_release", "technology_rate"):
            c[name].append(long_c[name][i])
        # Never dearer than the long game's, never cheaper than the level below.
        c["research_prices"].append(
            min(max(round(long_c["research_prices"][i] * scale_p), c["research_prices"][-1] + 1),
                long_c["research_prices"][i]))
        c["research_money"].append(
            min(max(round(long_c["research_money"][i] * scale_m / 1000) * 1000, c["research_money"][-1] + 1000),
                long_c["research_money"][i]))
    c["max_level"] = len(c["values"]) - 1
    return count


def normal_count(kind, c, long_base_len):
    """How many levels a normal ladder takes from the long one: the long
    game's own further levels, then its share of the new ones."""
    n = len(c["values"])
    if EXTRA[kind][0] == 0:
        return 0
    if version_step(c) is not None and c["key"] != "security":
        return long_base_len - n + VERSIONS_OF.get((kind, c["key"]), VERSIONS)[0]
    count = math.ceil(n * EXTRA[kind][0])
    v = c["values"]
    if v[-1] > v[-2] and v[-1] / v[-2] >= GEOMETRIC and (kind, c["key"]) not in STEPS:
        count = math.ceil(count / 2)
    return long_base_len - n + count


def write_json(path, table):
    # One line, as the tables have always been stored.
    path.write_text(json.dumps(table, ensure_ascii=False, separators=(",", ":")))


def write_csv(path, table):
    """The builder's source table: per characteristic a key column and its
    seven figures, one row per level, empty cells below a shorter ladder."""
    chars = table["value"]
    header = []
    for c in chars:
        header += [c["key"], "text", "value", "price", "research_price", "heat_release", "technology_rate",
                   "research_money"]
    rows = [",".join(header)]
    for level in range(max(len(c["values"]) for c in chars)):
        cells = []
        for c in chars:
            cells += [""] + ([str(c[k][level]) for k in ARRAYS] if level < len(c["values"]) else [""] * 7)
        rows.append(",".join(cells))
    path.write_text("\n".join(rows) + "\n")


def main():
    report = []
    for kind in KINDS:
        normal = base_table(FOLDERS[0], kind)
        long_t = base_table(FOLDERS[1], kind)
        for c, lc in zip(normal["value"], long_t["value"]):
            long_base = len(lc["values"])
            grown_long = extend(kind, lc, 1)
            taken = 0
            if (kind, c["key"]) not in FIXED and len(c["values"]) >= 3:
                taken = follow_long_ladder(c, lc, normal_count(kind, c, long_base))
            if taken or grown_long:
                report.append(f"{kind:12} {c['key']:24} normal +{taken} -> {len(c['values'])}, "
                              f"long +{grown_long} -> {len(lc['values'])}  ({c['string_values'][-1]} / "
                              f"{lc['string_values'][-1]})")
        for length, table in ((0, normal), (1, long_t)):
            write_json(ROOT / FOLDERS[length] / f"{kind}.json", table)
            write_csv(ROOT / TABLES[length] / f"{kind}.csv", table)
    if "-v" in sys.argv:
        print("\n".join(report))


if __name__ == "__main__":
    main()
