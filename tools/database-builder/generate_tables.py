#!/usr/bin/env python3
"""Authoring aid for the component database.

Writes assets/tables/normal/<Kind>.csv and assets/tables/long/<Kind>.csv from
the level lists and cost curves below. The tables are the source the game's
database builder reads (`database-builder assets/tables/normal
assets/Database`); this script only spares typing thousands of cells by hand.
Edit the curves here, run the script, then run the builder for both lengths.

Long games have every level of a normal game plus further levels on top, and
every shared level costs LONG_RESEARCH_FACTOR times its normal research
points and money, so the technology race lasts longer and is never cheaper.

Curve tuples are (amount at the first level, amount added per level, growth
exponent), f(i) = a + b * i^e: `price` in dollars of the part's cost, `heat`
in watts of heat release, `rate` in technology-rate points. spread() makes a
tuple from the amounts at the first and the last normal level.

Ladders. Level 0 is what everyone has in 2012; a normal game's levels run
to about 26 years of steady research (2037), a long game's further. Each
ladder follows the real parts of its kind to today and extrapolates the same
steps past it:
- memory (modules, and the fastest a processor or board takes, from
  DDR3-2133 as 2012's boards did): the rates modules are sold at, DDR3-800
  to 2133, DDR4 to 3200 and its fast kits to 4800, DDR5 4800 to 8400, then
  DDR6 and later in 400-800 steps (MHz); module sizes 4 GB in 2012, 16 GB
  in 2016, 32-48 GB in 2020;
- graphics memory: 4000 to 40000 MHz effective in a normal game, about 6000
  by the first year's research, 11000 by 2016 and 19000 by 2020 (GDDR5,
  GDDR5X, GDDR6X), GDDR7's 28000 to 32000 after;
- hard disks spin at 5400, 5900, 7200, 10000 or 15000 RPM and never faster;
  an SSD's first eight speeds are SATA drives, within SATA III's ~550 MB/s,
  then NVMe on each PCIe generation (3500, 7450, 14800, ~28000 MB/s), each
  later generation doubling. A disk's type is its interface, and the
  designer and the rivals keep its speeds within what that interface
  carries (src/designer/creation_tables.h), so a normal game's speeds end
  at PCIe 5.0's 14800 MB/s, its newest type;
- a motherboard's M.2 slots start at none (M.2 came in 2014-2015);
- a laptop has its own panels (to 3840x2400 today, 5K, 6K and 8K after),
  refresh rates (to 480 Hz today), webcams of 0.3 to 16 MP (monitors share
  them) and batteries of 30 Wh up (see BATTERY_WH for the review's rule).

Research prices. A long ladder (STEADY_STEPS steps or more) spends its
weight's share of the kind's RESEARCH_BUDGET, growing RESEARCH_GROWTH (8)
times from its first step to its last. That sets the kind's research points
per technology-rate point; a short ladder's step is priced by what it gives,
the rate a step of it adds at that same price per rate, and grows at the
long ladders' per-step rate (about 1.26), so an on/off feature like ray
tracing or water cooling costs what the same rate costs on a long ladder,
and no short ladder's last step jumps eightfold. Money per point grows the
same way from MONEY_PER_POINT[0] to MONEY_PER_POINT[1].

Operating systems ask for levels a share of the way up each part's ladder
(src/os/os_utility.cpp), so what a top OS asks stays on levels the parts of
its years have, with a disk many times the memory it asks for.

Heat and cooling scale. The market's heat limits are 500 W for a processor
and 850 W for a graphics card, and a rival's laptop takes processors of at
most 450 W and cards of at most 750 W. A smaller tech process divides a
chip's heat by the ratio of its process to the oldest one (32 nm for
processors, 28 nm for cards), so the parts that grow with research (cores,
clocks, shaders, units, memory) carry the heat: each level adds enough watts
to outgrow the shrinking process. The rivals' research shrinks the process
once a chip with half its cores passes about 150 W (a card about 250 W), so
the first levels stay below that: a processor at every first level gives off
about 130 W, a card about 150 W. With the levels a steady research pace buys
by 2012, 2016 and 2020 (measured by tests/integration/heat_scale_test.cpp):
- a processor with every level at its best comes to about 210 W in 2012 and
  435 W from 2016, near the 500 W limit; one with its cores and clocks about
  a third lower to 130 to 210 W, well under it;
- a graphics card pushed to its best comes to about 275 W in 2012 and 750 to
  760 W from 2016, near the 850 W limit; a balanced one (clock, shaders and
  units about a third lower) to 190 to 385 W;
- the limits bind from the first year for a company that pushes: its first
  year's processor research spent on cores and clocks alone makes a 660 W
  chip at 32 nm, which needs two process shrinks (460 W) to come under the
  500 W limit; a card's on clocks, shaders and units a 1040 W one, which
  needs one (760 W). Those shrinks cost the research the speed then lacks.
Cooling follows the same watts. A card's cooler holds fans x watts per fan,
160 W per fan at the first level and 12 W more per level (448 W at the end
of a normal game, so even three fans carry only about one and a half times
the heat limit): the smallest cooler holds only the first card, two fans
carry a balanced card of its year, a pushed card needs the third. A PC's
processor cooler is rated for a tower cooler, 200 W plus 20 W a level (a box cooler holds a third of it,
liquid cooling twice); a case fan carries 200 W plus 25 W a level. A laptop's
cooling and its power supply both start at 200 W and add 40 W a level, since
a laptop draws what it heats: a pushed processor and card together exceed
what a laptop of the same years carries, so a laptop lowers its parts' heat
caps.
"""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Research spending of each kind in research points over all levels of the
# normal length; spread over the kind's characteristics.
RESEARCH_BUDGET = {
    "Cpu": 26000, "Gpu": 40000, "Motherboard": 9000, "RAM": 5000, "PowerSupply": 5000,
    "Disk": 9000, "OS": 12000, "Laptop": 22000, "Monitor": 8000, "PC": 15000,
}
LONG_RESEARCH_FACTOR = 1.6
# Dollars of research money per research point, at the first step and at the
# last step of a long ladder.
MONEY_PER_POINT = (4000, 20000)
# A ladder of this many steps or more grows RESEARCH_GROWTH times in price
# from its first step to its last; a shorter one grows at the same rate per
# step, so no short ladder jumps eightfold at its end.
STEADY_STEPS = 10
RESEARCH_GROWTH = 8.0
# A step that adds (almost) no technology rate still costs this much rate's
# worth of research.
MIN_RATE_GAIN = 0.25


class Char:
    """One characteristic: its levels (text, value) for the long length, how many
    of them a normal game has, and per-level curves f(i) = a + b * i^e for the
    price (dollars), heat release (watts) and technology rate (rate points)."""

    def __init__(self, key, levels, normal, price=(1, 0, 1), heat=(0, 0, 1), rate=(1, 1, 1), weight=1.0):
        self.key = key
        self.levels = levels
        self.normal = normal
        self.price = price
        self.heat = heat
        self.rate = rate
        self.weight = weight  # share of the kind's research budget
        assert 1 <= normal <= len(levels), key


def spread(first, last, steps, e=1):
    """A curve tuple from `first` at level 0 to `last` at level `steps`, so a
    ladder with real (fewer or more) steps keeps the total it had."""
    return (first, (last - first) / float(steps ** e), e)


def curve(params, i):
    a, b, e = params
    return int(round(a + b * (i ** e)))


def toggle():
    return [("X", 0), ("V", 1)]


def series(values, fmt):
    return [(fmt(v), v) for v in values]


def ghz(mhz):
    return "%.1f GHz" % (mhz / 1000.0)


def size_gb(gb):
    if gb >= 1000 and gb % 1000 == 0 and gb not in (1024, 2048, 4096, 8192, 16384):
        return "%d TB" % (gb // 1000)
    if gb >= 1024 and gb % 1024 == 0:
        return "%d TB" % (gb // 1024)
    if gb >= 1536 and gb % 512 == 0:
        return "%.1f TB" % (gb / 1024.0)
    return "%d GB" % gb


def disk_gb(gb):
    if gb >= 1000:
        t = gb / 1000.0
        return ("%d TB" % t) if gb % 1000 == 0 else ("%.1f TB" % t)
    return "%d GB" % gb


def nm(tenths):
    return ("%d nm" % (tenths // 10)) if tenths % 10 == 0 else ("%.1f nm" % (tenths / 10.0))


def plain(unit):
    return lambda v: "%d %s" % (v, unit) if unit else str(v)


def count():
    return lambda v: str(v)


# Memory transfer rates in MT/s ("MHz" as the modules are sold): DDR3
# 800-2133, DDR4 2133-3200 and its overclocked 3600-4800 kits, DDR5
# 4800-8400, then the same 400-800 steps extrapolated for DDR6 and later.
MEMORY_CLOCKS = [800, 1066, 1333, 1600, 1866, 2133, 2400, 2666, 2933, 3200, 3600, 4000, 4400, 4800, 5200, 5600, 6000,
                 6400, 6800, 7200, 7600, 8000, 8400, 8800, 9600, 10400, 11200, 12000, 12800, 13600, 14400, 15200,
                 16000, 17600, 19200]
MEMORY_TYPES = [("DDR3", 3), ("DDR4", 4), ("DDR5", 5), ("DDR6", 6), ("DDR7", 7), ("DDR8", 8), ("DDR9", 9)]
PCIE = [("PCIe 2.0", 2), ("PCIe 3.0", 3), ("PCIe 4.0", 4), ("PCIe 5.0", 5), ("PCIe 6.0", 6), ("PCIe 7.0", 7),
        ("PCIe 8.0", 8), ("PCIe 9.0", 9)]
USB = [("USB 2.0", 2), ("USB 3.0", 3), ("USB 3.1", 4), ("USB 3.2", 5), ("USB4", 6), ("USB4 v2", 7), ("USB5", 8),
       ("USB6", 9)]
SCREEN_TECH = [("TN", 0), ("IPS", 1), ("VA", 2), ("OLED", 3), ("Mini-LED", 4), ("Micro-LED", 5),
               ("Quantum OLED", 6), ("Holo-LED", 7)]
RESOLUTIONS = [("1366x768", 1), ("1600x900", 2), ("1920x1080", 3), ("2560x1440", 4), ("2880x1800", 5),
               ("3200x1800", 6), ("3840x2160", 7), ("5120x2880", 8), ("6016x3384", 9), ("7680x4320", 10),
               ("10240x5760", 11), ("15360x8640", 12)]
REFRESH = series([60, 75, 90, 120, 144, 165, 200, 240, 300, 360, 480, 540, 600, 720, 1000], plain("Hz"))
# A laptop's panel, refresh rate and webcam: laptop panels stop at 4K-class
# (3840x2400) today and go to 5K, 6K and 8K past it; 240 Hz arrived in 2019 and
# 480 Hz in 2024; webcams went from VGA and 720p (0.3 and 0.9 MP) to 1080p,
# 5 MP and 4K (8 MP) and are extrapolated to 12 and 16 MP.
LAPTOP_RESOLUTIONS = [("1366x768", 1), ("1600x900", 2), ("1920x1080", 3), ("2560x1440", 4), ("2880x1800", 5),
                      ("3200x1800", 6), ("3840x2160", 7), ("3840x2400", 8), ("5120x3200", 9), ("6016x3384", 10),
                      ("7680x4320", 11)]
LAPTOP_REFRESH = series([60, 75, 90, 120, 144, 165, 240, 300, 360, 480, 540, 600, 720], plain("Hz"))
# Webcams of laptops and monitors alike.
CAMERA_MP = [("0.3 MP", 3), ("0.9 MP", 9), ("2 MP", 20), ("5 MP", 50), ("8 MP", 80), ("12 MP", 120), ("16 MP", 160),
             ("24 MP", 240)]


def cpu():
    cores = [2, 4, 6, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 256]
    base = [2000 + 100 * i for i in range(71)]
    boost = [2200 + 100 * i for i in range(76)]
    process = [320, 280, 220, 200, 160, 140, 120, 100, 80, 70, 60, 50, 40, 30, 25, 20, 18, 16, 14, 12, 10, 8, 7, 6, 5]
    mem_size = [16, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536, 2048, 3072, 4096, 6144, 8192, 12288,
                16384, 24576, 32768, 49152, 65536]
    mem_clock = MEMORY_CLOCKS[5:]  # 2012 processors and boards took DDR3-2133 modules
    return [
        Char("cores_number", series(cores, lambda v: "%d" % v), 20, price=(4, 3, 1.3), heat=(15, 9, 1), rate=(10, 6, 1.1),
             weight=2.0),
        Char("base_frequency", series(base, ghz), 51, price=(2, 0.25, 1), heat=(18, 2.7, 1), rate=(4, 0.4, 1), weight=1.5),
        Char("max_frequency", series(boost, ghz), 56, price=(2, 0.3, 1), heat=(24, 2.7, 1), rate=(4, 0.4, 1), weight=1.5),
        Char("tech_process", series(process, nm), 21, price=(3, 1.5, 1.2), heat=(0, 0, 1), rate=(8, 5, 1.1), weight=2.0),
        Char("memory_type", MEMORY_TYPES, 5, price=(2, 3, 1), heat=(1, 0.5, 1), rate=(6, 8, 1), weight=0.8),
        Char("memory_channels", series([1, 2, 3, 4, 6, 8, 12, 16], count()), 6, price=(1, 2, 1), heat=(1, 1, 1),
             rate=(4, 4, 1), weight=0.6),
        Char("max_memory_size", series(mem_size, size_gb), 20, price=(1, 1, 1), heat=(0, 0, 1), rate=(3, 1.5, 1),
             weight=0.6),
        Char("max_memory_clock", series(mem_clock, plain("MHz")), 20, price=spread(1, 8, 19), heat=spread(1, 4.5, 19),
             rate=spread(2, 12.5, 19), weight=0.8),
        Char("l1_cache", series([32, 48, 64, 80, 96, 128, 160, 192, 256, 320, 384, 512, 640, 768, 1024], plain("KB")),
             12, price=(1, 0.5, 1), heat=(1, 0.3, 1), rate=(3, 1.5, 1), weight=0.6),
        Char("l2_cache", series([256, 512, 768, 1024, 1280, 1536, 2048, 2560, 3072, 4096, 5120, 6144, 8192, 10240,
                                 12288, 16384, 20480, 24576], plain("KB")), 15, price=(1, 0.6, 1), heat=(2, 0.3, 1),
             rate=(3, 1.5, 1), weight=0.7),
        Char("l3_cache", series([2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536,
                                 2048], plain("MB")), 18, price=(2, 0.8, 1), heat=(3, 0.4, 1), rate=(3, 1.5, 1),
             weight=0.8),
    ]


def anchored(points, n, step):
    """n values through (level, value) anchors, straight between them,
    rounded to `step`."""
    out = []
    for i in range(n):
        for (l0, v0), (l1, v1) in zip(points, points[1:]):
            if l0 <= i <= l1:
                out.append(int(round((v0 + (v1 - v0) * (i - l0) / float(l1 - l0)) / step)) * step)
                break
    return out


# Graphics memory's effective clock: GDDR5 at 6 Gbps by the first year's
# research, GDDR5X's 10-11 by 2016, GDDR6X's 19-21 by 2020, GDDR7's 28-32
# after, then on at the same pace.
GPU_MEMORY_CLOCK = anchored([(0, 4000), (6, 6000), (23, 11000), (33, 19000), (45, 30000), (56, 40000), (80, 60000)],
                            81, 250)


def gpu():
    mem = [1, 2, 3, 4, 6, 8, 10, 12, 16, 20, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024]
    shaders = [256, 384, 512, 640, 768, 1024, 1280, 1536, 1792, 2048, 2560, 3072, 3584, 4096, 5120, 6144, 7168, 8192,
               10240, 12288, 14336, 16384, 20480, 24576, 32768, 40960, 49152, 65536, 81920, 98304, 131072]
    tmu = [16, 24, 32, 48, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 448, 512, 640, 768, 1024, 1280, 1536,
           2048, 2560]
    rop = [8, 16, 24, 32, 48, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 448, 512, 640, 768]
    rt = [0, 8, 16, 24, 32, 48, 64, 80, 96, 128, 160, 192, 256, 320, 384, 512, 640, 768, 1024]
    tensor = [0, 32, 64, 96, 128, 192, 256, 320, 384, 512, 640, 768, 1024, 1280, 1536, 2048, 2560, 3072, 4096]
    process = [280, 200, 160, 140, 120, 100, 80, 70, 60, 50, 40, 30, 25, 20, 18, 16, 14, 12, 10, 8, 7, 6, 5]
    return [
        Char("memory_size", series(mem, plain("GB")), 18, price=(8, 2, 1.3), heat=(12.5, 8, 1), rate=(10, 5, 1.1),
             weight=1.5),
        Char("memory_clock", series(GPU_MEMORY_CLOCK, plain("MHz")), 57, price=(4, 0.15, 1),
             heat=(15, 1.6, 1), rate=(5, 0.5, 1), weight=1.2),
        Char("memory_type", [(t, i + 5) for i, t in enumerate(["GDDR5", "GDDR5X", "GDDR6", "GDDR6X", "GDDR7",
                                                                 "GDDR7X", "GDDR8", "GDDR9"])], 6, price=(4, 3, 1), heat=(7.5, 8, 1), rate=(6, 7, 1), weight=1.0),
        Char("memory_bus_width", series([64, 128, 192, 256, 320, 384, 448, 512, 768, 1024, 2048], plain("bit")), 9,
             price=(4, 2, 1), heat=(10, 16, 1), rate=(6, 5, 1), weight=1.0),
        Char("core_frequency", series([500 + 50 * i for i in range(91)], plain("MHz")), 61, price=(6, 0.2, 1),
             heat=(37.5, 4, 1), rate=(8, 0.4, 1), weight=1.5),
        Char("unified_processors", series(shaders, count()), 25, price=(12, 3, 1.3), heat=(75, 64, 1.2),
             rate=(12, 6, 1.1), weight=2.0),
        Char("texture_mapping_units", series(tmu, count()), 20, price=(3, 1, 1.2), heat=(20, 16, 1.1), rate=(5, 3, 1.1),
             weight=1.0),
        Char("raster_operation_units", series(rop, count()), 16, price=(3, 1, 1.2), heat=(15, 16, 1.1),
             rate=(5, 3, 1.1), weight=1.0),
        Char("ray_tracing_support", toggle(), 2, price=(0, 6, 1), heat=(0, 40, 1), rate=(0, 20, 1), weight=0.8),
        Char("ray_tracing_units", series(rt, count()), 16, price=(0, 2, 1.2), heat=(0, 24, 1.1), rate=(0, 4, 1.1),
             weight=1.2),
        Char("tensor_processing_units", series(tensor, count()), 16, price=(0, 2, 1.2), heat=(0, 24, 1.1),
             rate=(0, 4, 1.1), weight=1.2),
        Char("shaders_version", [("Shader Model " + v, int(float(v) * 10)) for v in ["5.0", "5.1", "6.0", "6.5",
                                                                                     "6.7", "7.0", "7.5", "8.0",
                                                                                     "9.0"]], 7, price=(2, 1, 1), heat=(5, 4, 1),
             rate=(4, 4, 1), weight=0.6),
        Char("hdmi_ports_number", series([0, 1, 2, 3, 4], count()), 5, price=(0, 1, 1), heat=(0, 0, 1),
             rate=(1, 2, 1), weight=0.3),
        Char("display_port_number", series([0, 1, 2, 3, 4], count()), 5, price=(0, 1, 1), heat=(0, 0, 1),
             rate=(1, 2, 1), weight=0.3),
        Char("fans_number", series([1, 2, 3, 4], count()), 3, price=(3, 2, 1), heat=(0, 0, 1), rate=(2, 2, 1),
             weight=0.5),
        Char("cooling", series([160 + 12 * i for i in range(37)], plain("W")), 25, price=spread(3, 10.2, 24),
             heat=(0, 0, 1), rate=spread(2, 9.2, 24), weight=0.8),
        Char("tech_process", series(process, nm), 19, price=(5, 2, 1.2), heat=(0, 0, 1), rate=(8, 5, 1.1),
             weight=2.0),
    ]


def motherboard():
    mem_size = [8, 16, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536, 2048, 3072, 4096, 6144, 8192, 12288,
                16384, 24576, 32768]
    return [
        Char("form_factor", [("Mini-ITX", 0), ("Micro-ATX", 1), ("ATX", 2), ("E-ATX", 3)], 4, price=(5, 2, 1.1),
             rate=(4, 3, 1), weight=0.6),
        Char("memory_slots", series([1, 2, 4, 8], count()), 4, price=(1, 2, 1), rate=(3, 3, 1), weight=0.8),
        Char("memory_type", MEMORY_TYPES, 5, price=(2, 2, 1), rate=(3, 4, 1), weight=1.0),
        Char("memory_channels", series([1, 2, 4, 8], count()), 4, price=(1, 2, 1), rate=(3, 3, 1), weight=0.6),
        Char("max_memory_size", series(mem_size, size_gb), 21, price=(2, 0.5, 1), rate=(3, 1, 1), weight=0.8),
        Char("max_memory_clock", series(MEMORY_CLOCKS[5:], plain("MHz")), 20, price=spread(1, 4.5, 19),
             rate=spread(1, 8, 19), weight=0.8),
        Char("sata_ports", series([2, 3, 4, 5, 6, 7, 8], count()), 7, price=(2, 1, 1), rate=(2, 1, 1), weight=0.4),
        Char("sata_version", [("SATA 2.0", 2), ("SATA 3.0", 3), ("SATA 3.2", 4), ("SATA 3.5", 5), ("SATA 4.0", 6),
                              ("SATA 5.0", 7)], 5, price=(1, 1, 1), rate=(1, 1, 1), weight=0.4),
        Char("m2_slots", series([0, 1, 2, 3, 4, 5, 6], count()), 6, price=(2, 1, 1), rate=(2, 2, 1), weight=0.5),
        Char("m2_pcie_version", PCIE, 6, price=(2, 1, 1), rate=(2, 2, 1), weight=0.6),
        Char("pcie_x16_slots", series([1, 2, 3, 4, 5, 6], count()), 6, price=(3, 1, 1), rate=(3, 2, 1), weight=0.5),
        Char("pcie_x1_slots", series([0, 1, 2], count()), 3, price=(0, 1, 1), rate=(1, 1, 1), weight=0.3),
        Char("pcie_version", PCIE, 6, price=(3, 2, 1), rate=(3, 3, 1), weight=0.8),
        Char("usb_a", series([2, 4, 6, 8, 10, 12], count()), 6, price=(1, 1, 1), rate=(1, 1, 1), weight=0.3),
        Char("usb_c", series([0, 1, 2, 3, 4, 6, 8], count()), 7, price=(0, 1, 1), rate=(1, 1, 1), weight=0.3),
        Char("usb_version", USB, 7, price=(1, 0.5, 1), rate=(1, 1, 1), weight=0.5),
        Char("hdmi_ports_number", series([0, 1, 2, 3], count()), 4, price=(0, 1, 1), rate=(1, 1, 1), weight=0.2),
        Char("display_port_number", series([0, 1, 2, 3], count()), 4, price=(0, 1, 1), rate=(1, 1, 1), weight=0.2),
        Char("mini_jack", toggle(), 2, price=(0, 1, 1), rate=(0, 2, 1), weight=0.1),
        Char("wifi", [("X", 0), ("Wi-Fi 4", 4), ("Wi-Fi 5", 5), ("Wi-Fi 6", 6), ("Wi-Fi 6E", 7), ("Wi-Fi 7", 8),
                      ("Wi-Fi 8", 9), ("Wi-Fi 9", 10)], 7, price=(0, 2, 1), rate=(0, 3, 1), weight=0.4),
        Char("bluetooth", [("X", 0), ("Bluetooth 4.0", 40), ("Bluetooth 4.2", 42), ("Bluetooth 5.0", 50),
                           ("Bluetooth 5.2", 52), ("Bluetooth 5.4", 54), ("Bluetooth 6.0", 60),
                           ("Bluetooth 7.0", 70)], 7, price=(0, 1, 1), rate=(0, 2, 1), weight=0.3),
    ]


def ram():
    # Module sizes: 4 GB common in 2012, 16 GB in 2016, 32 GB in 2020, 48-64 GB
    # DDR5 today, doubling every few years after.
    sizes = [1, 2, 3, 4, 6, 8, 10, 12, 16, 20, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536, 2048,
             3072]
    return [
        Char("memory_type", MEMORY_TYPES, 5, price=(3, 2, 1), heat=(1, 0.5, 1), rate=(10, 10, 1), weight=2.0),
        Char("memory_size", [(size_gb(v), v) for v in sizes], 21, price=(1, 0.6, 1.3), heat=(1, 0.15, 1),
             rate=(6, 3, 1.1), weight=1.5),
        Char("memory_clock", series(MEMORY_CLOCKS, plain("MHz")), 23, price=spread(1, 8, 22), heat=spread(0, 2.1, 22),
             rate=spread(4, 32, 22), weight=1.5),
        Char("ecc_memory", toggle(), 2, price=(0, 2, 1), heat=(0, 0, 1), rate=(0, 6, 1), weight=0.2),
    ]


def power_supply():
    watts = [300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600,
             1800, 2000, 2250, 2500, 2750, 3000, 3500, 4000]
    return [
        Char("power", series(watts, plain("W")), 22, price=(4, 1, 1.1), rate=(10, 4, 1.05), weight=2.5),
        Char("sata_cabels", series([2, 4, 6, 8, 10, 12], count()), 6, price=(1, 1, 1), rate=(2, 2, 1), weight=0.5),
        Char("pcie_cabels", series([1, 2, 3, 4, 5, 6, 8], count()), 7, price=(1, 1, 1), rate=(2, 2, 1), weight=0.7),
        Char("molex_cabels", series([0, 1, 2, 3, 4], count()), 5, price=(0, 1, 1), rate=(1, 1, 1), weight=0.3),
        Char("floppy_cabels", series([0, 1, 2], count()), 3, price=(0, 1, 1), rate=(1, 1, 1), weight=0.2),
        Char("detachable_cabels", toggle(), 2, price=(0, 2, 1), rate=(0, 5, 1), weight=0.3),
        Char("80_plus", [("X", 0), ("80 Plus", 1), ("80 Plus Bronze", 2), ("80 Plus Silver", 3), ("80 Plus Gold", 4),
                         ("80 Plus Platinum", 5), ("80 Plus Titanium", 6), ("80 Plus Diamond", 7)], 7,
             price=(0, 2, 1), rate=(0, 5, 1), weight=1.0),
    ]


def disk():
    hdd = [250, 320, 500, 750, 1000, 1500, 2000, 3000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 16000, 18000, 20000,
           24000, 28000, 32000, 40000, 50000, 60000]
    ssd = [32, 64, 128, 256, 512, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 512000]
    # SATA III tops out near 550 MB/s, so the first eight steps are SATA drives;
    # then NVMe over PCIe 3.0 (to 3500), 4.0 (to 7450), 5.0 (to 14800), 6.0
    # (about 28000) and, past today, each PCIe generation doubling again.
    write = [200, 250, 300, 350, 400, 450, 480, 520, 1000, 1800, 3000, 4400, 6000, 6900, 9500, 11800, 14000, 19000,
             26000, 38000, 52000, 75000, 100000]
    read = [250, 300, 350, 400, 450, 500, 530, 550, 1500, 2500, 3500, 5000, 7000, 7450, 10000, 12400, 14800, 20000,
            28000, 40000, 56000, 80000, 110000]
    return [
        Char("disk_type", [("HDD", 0), ("SATA SSD", 1), ("M.2 SATA SSD", 2), ("M.2 NVMe SSD", 3),
                           ("NVMe PCIe 4.0 SSD", 4), ("NVMe PCIe 5.0 SSD", 5), ("NVMe PCIe 6.0 SSD", 6),
                           ("NVMe PCIe 7.0 SSD", 7)], 6, price=(1, 1, 1.1), rate=(6, 8, 1), weight=1.5),
        Char("hdd_size", [(disk_gb(v), v) for v in hdd], 21, price=(2, 0.6, 1.1), rate=(4, 2, 1.05), weight=1.0),
        Char("hdd_speed", series([5400, 5900, 7200, 10000, 15000], plain("RPM")), 5,
             price=spread(1, 8, 4), rate=spread(3, 24, 4), weight=0.6),
        Char("hdd_cache", series([8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096], plain("MB")), 8, price=(1, 0.5, 1),
             rate=(2, 2, 1), weight=0.5),
        Char("ssd_size", [(disk_gb(v), v) for v in ssd], 13, price=(2, 2, 1.2), rate=(5, 4, 1.05), weight=1.2),
        Char("ssd_writing", series(write, plain("MB/s")), 17, price=spread(1, 8, 16), rate=spread(3, 31, 16),
             weight=0.8),
        Char("ssd_reading", series(read, plain("MB/s")), 17, price=spread(1, 8, 16), rate=spread(3, 31, 16),
             weight=0.8),
    ]


def os_kind():
    names = ["Basic", "Standard", "Advanced"]
    apps_core = [(n, i) for i, n in enumerate(names)]
    apps_extra = [("None", 0)] + [(n, i + 1) for i, n in enumerate(names)]

    def design(n, label):
        return [("%s %d" % (label, i + 1), i) for i in range(n)]

    score = [(str(100 + 10 * i), 100 + 10 * i) for i in range(45)]
    security = [("Level %d" % (i + 1), i + 1) for i in range(45)]
    ram_use = [("%d MB" % int(2048 * (0.96 ** i)), int(2048 * (0.96 ** i))) for i in range(45)]
    storage = [("%.1f GB" % (32 * (0.95 ** i)), int(round(320 * (0.95 ** i)))) for i in range(45)]
    compat = [("%d%%" % (50 + i), 50 + i) for i in range(45)]
    languages = [("%d" % (5 + 3 * i), 5 + 3 * i) for i in range(45)]
    services = [("%d" % (i + 1), i + 1) for i in range(45)]
    # Apps, design and the other look levels are bounded by what the simulated
    # desktop can show, so both lengths have the same levels there.
    app_price = (0, 0.4, 1)
    chars = [
        Char("apps_design", design(3, "Style"), 3, price=(0, 0.5, 1), rate=(1, 8, 1), weight=1.0),
        Char("window_design", design(3, "Style"), 3, price=(0, 0.5, 1), rate=(1, 8, 1), weight=1.0),
        Char("taskbar_design", design(7, "Style"), 7, price=(0, 0.3, 1), rate=(1, 3, 1), weight=1.2),
        Char("widgets", series([0, 1, 2, 3, 4, 5], count()), 6, price=(0, 0.3, 1), rate=(1, 3, 1), weight=0.8),
        Char("dark_theme", toggle(), 2, price=(0, 0, 1), rate=(1, 8, 1), weight=0.4),
        Char("integrated_wallpapers", series(list(range(1, 17)), count()), 12, price=(0, 0.1, 1), rate=(1, 1.5, 1),
             weight=0.6),
        Char("animations", design(3, "Level"), 3, price=(0, 0.5, 1), rate=(1, 8, 1), weight=0.8),
        Char("installer", design(3, "Style"), 3, price=(0, 0.5, 1), rate=(1, 6, 1), weight=0.6),
        Char("login_screen", design(3, "Style"), 3, price=(0, 0.5, 1), rate=(1, 6, 1), weight=0.6),
        Char("performance", score, 30, price=(0, 0.07, 1), rate=(1, 0.7, 1), weight=2.0),
        Char("security", security, 30, price=(0, 0.07, 1), rate=(1, 0.7, 1), weight=1.5),
        Char("resource_intensity", ram_use, 30, price=(0, 0.07, 1), rate=(1, 0.7, 1), weight=1.5),
        Char("storage_usage", storage, 30, price=(0, 0.07, 1), rate=(1, 0.6, 1), weight=1.0),
        Char("compatibility", compat, 30, price=(0, 0.07, 1), rate=(1, 0.6, 1), weight=1.0),
        Char("localization", languages, 30, price=(0, 0.07, 1), rate=(1, 0.6, 1), weight=1.0),
        Char("web_services", services, 30, price=(0, 0.07, 1), rate=(1, 0.6, 1), weight=1.0),
    ]
    for key in ["clock_app", "file_explorer", "web_browser", "settings_app"]:
        chars.append(Char(key, apps_core, 3, price=app_price, rate=(2, 8, 1), weight=0.5))
    for key in ["email", "calendar", "apps_market", "music_app", "antivirus", "calculator", "movies", "weather"]:
        chars.append(Char(key, apps_extra, 4, price=app_price, rate=(0, 6, 1), weight=0.5))
    return chars


# Laptop batteries in watt-hours: 40-60 Wh in 2012, the 99 Wh a plane allows
# by the late 2010s, then denser cells past today. Their value is the
# minutes of light use (3 W, an idle screen) they give, Wh x 20; a review
# praises the battery when those minutes are more than three times the
# laptop's heat, so a laptop of middling heat earns it with a large battery
# of its years (60 Wh carries 400 W, 99 Wh 660 W), and a review faults it
# when they are fewer than half its heat.
BATTERY_WH = [30, 35, 40, 45, 50, 56, 60, 66, 72, 80, 86, 90, 99, 110, 120, 135, 150, 170, 190, 220]


def laptop():
    def steps(n, first, step, unit, fmt="%.1f %s"):
        return [(fmt % (first + step * i, unit), i) for i in range(n)]

    def styles(n, label):
        return [("%s %d" % (label, i + 1), i) for i in range(n)]

    # The chassis' size and shape levels are as many as the laptop's drawing
    # knows, so both lengths share them.
    return [
        Char("laptop_width", steps(8, 30.0, 1.0, "cm"), 8, price=(4, 1, 1), heat=(0, 0, 1), rate=(3, 1, 1), weight=0.5),
        Char("laptop_height", steps(8, 21.0, 0.8, "cm"), 8, price=(4, 1, 1), heat=(0, 0, 1), rate=(3, 1, 1),
             weight=0.5),
        Char("laptop_angles", [("%d mm" % (2 + 2 * i), i) for i in range(10)], 10, price=(1, 0.3, 1), rate=(1, 1, 1),
             weight=0.3),
        Char("laptop_thickness", [("%d mm" % (30 - 2 * i), 30 - 2 * i) for i in range(10)], 10, price=(3, 1.5, 1.1),
             heat=(1, 0.3, 1), rate=(3, 2, 1), weight=1.0),
        Char("side_angles", [("%d mm" % (1 + i), i) for i in range(10)], 10, price=(1, 0.3, 1), rate=(1, 1, 1),
             weight=0.3),
        Char("screen_width", steps(10, 27.0, 0.8, "cm"), 10, price=(6, 2, 1), heat=(1, 0.2, 1), rate=(3, 1.5, 1),
             weight=0.6),
        Char("screen_height", steps(10, 15.5, 0.5, "cm"), 10, price=(6, 2, 1), heat=(1, 0.2, 1), rate=(3, 1.5, 1),
             weight=0.6),
        Char("screen_angles", [("%d mm" % i, i) for i in range(10)], 10, price=(0, 0.5, 1), rate=(1, 1, 1), weight=0.3),
        Char("screen_border", [("%d mm" % (14 - 3 * i), i) for i in range(5)], 5, price=(1, 2, 1), rate=(2, 3, 1),
             weight=0.6),
        Char("screen_technology", SCREEN_TECH[:6], 6, price=(6, 8, 1.1), heat=(2, 0.5, 1), rate=(8, 8, 1), weight=1.5),
        Char("screen_resolution", LAPTOP_RESOLUTIONS, 9, price=(5, 4, 1.1), heat=(1, 1, 1), rate=(6, 5, 1), weight=1.5),
        Char("screen_refresh_rate", LAPTOP_REFRESH, 11, price=(2, 2, 1.1), heat=(1, 1, 1), rate=(4, 3, 1), weight=1.0),
        Char("camera", [("X", 0), ("Single", 1), ("Dual", 2)], 3, price=(0, 3, 1), rate=(0, 4, 1), weight=0.4),
        Char("camera_style", styles(5, "Style"), 5, price=(0, 1, 1), rate=(0, 1, 1), weight=0.3),
        Char("camera_resolution", CAMERA_MP, 7, price=spread(1, 11, 6, 1.1), rate=spread(2, 20, 6),
             weight=0.6),
        Char("keypad_size", styles(5, "Size"), 5, price=(3, 1, 1), rate=(2, 1, 1), weight=0.3),
        Char("trackpad_size", styles(5, "Size"), 5, price=(2, 1, 1), rate=(2, 1, 1), weight=0.3),
        Char("keypad_backlight", [("X", 0), ("One color", 1), ("Multicolor", 2)], 3, price=(0, 2, 1), rate=(0, 4, 1),
             weight=0.4),
        Char("touchbar", toggle(), 2, price=(0, 10, 1), heat=(0, 1, 1), rate=(0, 8, 1), weight=0.4),
        Char("speakers", [("%d W" % w, w) for w in [1, 2, 4, 6, 8]], 5, price=(1, 2, 1), rate=(1, 2, 1), weight=0.4),
        Char("touchscreen", toggle(), 2, price=(0, 15, 1), heat=(0, 1, 1), rate=(0, 10, 1), weight=0.5),
        Char("waterproof", toggle(), 2, price=(0, 8, 1), rate=(0, 6, 1), weight=0.4),
        Char("touch_id", toggle(), 2, price=(0, 6, 1), rate=(0, 6, 1), weight=0.4),
        Char("face_id", toggle(), 2, price=(0, 10, 1), rate=(0, 8, 1), weight=0.5),
        Char("battery_capacity", [("%d Wh" % wh, wh * 20) for wh in BATTERY_WH], 14, price=(4, 1.2, 1.1),
             rate=(3, 2, 1), weight=1.0),
        Char("laptop_power_supply", series([200 + 40 * i for i in range(45)], plain("W")), 31, price=(3, 0.5, 1),
             rate=(2, 0.5, 1), weight=1.0),
        Char("cooling", series([200 + 40 * i for i in range(45)], plain("W")), 31, price=(3, 0.6, 1), rate=(2, 0.6, 1),
             weight=1.0),
        Char("charger_power", series([45, 65, 90, 100, 120, 140, 180, 240, 300, 400, 500, 600], plain("W")), 9,
             price=(2, 1, 1), rate=(2, 2, 1), weight=0.5),
        Char("wireless_charger", toggle(), 2, price=(0, 6, 1), rate=(0, 6, 1), weight=0.3),
    ]


def monitor():
    return [
        Char("screen_width", [("%.1f cm" % (48 + 4 * i), i) for i in range(16)], 12, price=(12, 4, 1.1), rate=(4, 2, 1),
             weight=0.8),
        Char("screen_height", [("%.1f cm" % (27 + 2.4 * i), i) for i in range(16)], 12, price=(12, 4, 1.1),
             rate=(4, 2, 1), weight=0.8),
        Char("side_border", [("%d mm" % (24 - 2 * i), 24 - 2 * i) for i in range(12)], 10, price=(2, 1, 1),
             rate=(2, 2, 1), weight=0.5),
        Char("bottom_border", [("%d mm" % (34 - 3 * i), 34 - 3 * i) for i in range(12)], 10, price=(2, 1, 1),
             rate=(2, 2, 1), weight=0.5),
        Char("monitor_angles", [("%d mm" % (2 * i), i) for i in range(10)], 10, price=(1, 0.5, 1), rate=(1, 1, 1),
             weight=0.3),
        Char("screen_technology", SCREEN_TECH, 6, price=(8, 10, 1.1), rate=(8, 8, 1), weight=1.5),
        Char("screen_resolution", RESOLUTIONS, 10, price=(10, 6, 1.1), rate=(6, 5, 1), weight=1.5),
        Char("screen_refresh_rate", REFRESH, 12, price=(5, 3, 1.1), rate=(4, 3, 1), weight=1.0),
        Char("screen_brightness", series([250, 300, 350, 400, 500, 600, 800, 1000, 1200, 1400, 1600, 2000, 2500, 3000,
                                          4000], plain("nits")), 12, price=(5, 2, 1.1), rate=(3, 2, 1), weight=0.8),
        Char("hdr_support", [("X", 0), ("HDR 400", 400), ("HDR 600", 600), ("HDR 1000", 1000), ("HDR 1400", 1400),
                             ("HDR 2000", 2000), ("HDR 3000", 3000), ("HDR 4000", 4000)], 6, price=(0, 4, 1),
             rate=(0, 5, 1), weight=0.8),
        Char("touchscreen", toggle(), 2, price=(0, 20, 1), rate=(0, 10, 1), weight=0.5),
        Char("curved_screen", [("X", 0), ("3000R", 3000), ("1800R", 1800), ("1500R", 1500), ("1000R", 1000),
                               ("800R", 800)], 5, price=(0, 4, 1), rate=(0, 4, 1), weight=0.5),
        Char("ambient_lightning", toggle(), 2, price=(0, 8, 1), rate=(0, 6, 1), weight=0.3),
        Char("vertical_mode", toggle(), 2, price=(0, 6, 1), rate=(0, 5, 1), weight=0.3),
        Char("speakers", [("X", 0)] + [("%d W" % w, w) for w in [2, 4, 6, 10, 16]], 6, price=(0, 3, 1),
             rate=(0, 3, 1), weight=0.4),
        Char("camera", [("X", 0), ("Single", 1), ("Dual", 2)], 3, price=(0, 5, 1), rate=(0, 4, 1), weight=0.4),
        Char("camera_resolution", CAMERA_MP, 7, price=spread(1, 11, 6, 1.1), rate=spread(2, 20, 6),
             weight=0.5),
    ]


def pc():
    return [
        Char("processor_cooler_type", [("Box cooler", 0), ("Tower cooler", 1), ("Liquid cooling", 2)], 3,
             price=(4, 8, 1), rate=(3, 6, 1), weight=1.0),
        Char("processor_cooling", series([200 + 20 * i for i in range(61)], plain("W")), 41, price=(2, 0.4, 1),
             rate=(2, 0.4, 1), weight=1.5),
        Char("gpu_water_cooling", toggle(), 2, price=(0, 20, 1), rate=(0, 10, 1), weight=0.8),
        Char("corpus_fans_number", series([1, 2, 3, 4, 5, 6, 7, 8, 9, 10], count()), 8, price=(2, 2, 1), rate=(2, 2, 1),
             weight=0.8),
        Char("corpus_fans_cooling", series([200 + 25 * i for i in range(46)], plain("W")), 31, price=(1, 0.25, 1),
             rate=(1, 0.3, 1), weight=1.2),
        Char("usb_a", series([2, 4, 6, 8, 10], count()), 5, price=(1, 1, 1), rate=(1, 1, 1), weight=0.3),
        Char("usb_c", series([0, 1, 2, 3, 4], count()), 5, price=(0, 1, 1), rate=(1, 1, 1), weight=0.3),
        Char("usb_version", USB, 7, price=(1, 0.5, 1), rate=(1, 1, 1), weight=0.5),
        Char("mini_jack", toggle(), 2, price=(0, 1, 1), rate=(0, 2, 1), weight=0.2),
        Char("led_panel", toggle(), 2, price=(0, 5, 1), rate=(0, 5, 1), weight=0.3),
        Char("corpus_window", toggle(), 2, price=(0, 6, 1), rate=(0, 6, 1), weight=0.4),
        Char("processor_cooling_backlight", toggle(), 2, price=(0, 3, 1), rate=(0, 4, 1), weight=0.3),
        Char("corpus_fans_backlight", toggle(), 2, price=(0, 3, 1), rate=(0, 4, 1), weight=0.3),
    ]


KINDS = [("Cpu", cpu), ("Gpu", gpu), ("Motherboard", motherboard), ("RAM", ram), ("PowerSupply", power_supply),
         ("Disk", disk), ("OS", os_kind), ("Laptop", laptop), ("Monitor", monitor), ("PC", pc)]


def fcurve(params, i):
    a, b, e = params
    return a + b * (i ** e)


def step_growth(steps, overall):
    """Growth of a ladder's price from one step to the next: `overall` from
    its first step to its last on a ladder of at least STEADY_STEPS steps, and
    the same per-step growth on a shorter one, so a short ladder's last step
    costs a little more than its first instead of `overall` times as much."""
    if steps <= 1:
        return 1.0
    return overall ** (1.0 / max(steps - 1, STEADY_STEPS - 1))


def research_shape(c, n):
    """What the research of each of the first n levels of `c` is worth before
    the kind's scale: the technology rate a step of the ladder adds on
    average over the normal length (what it gives), times
    a growth that makes later steps of a long ladder dearer, normalised so the
    normal length's steps of the ladder average 1. Level 0 is free."""
    steps = c.normal - 1
    g = step_growth(steps, RESEARCH_GROWTH)
    norm = sum(g ** k for k in range(steps)) / steps if steps > 0 else 1.0
    gain = max((fcurve(c.rate, c.normal - 1) - fcurve(c.rate, 0)) / max(steps, 1), MIN_RATE_GAIN)
    return [0.0] + [gain * g ** (level - 1) / norm for level in range(1, n)]


def steady(c):
    return c.normal - 1 >= STEADY_STEPS


def ladder_budget(chars, kind, c):
    """Research points of all the normal steps of a long ladder: its weight's
    share of the kind's RESEARCH_BUDGET."""
    return RESEARCH_BUDGET[kind] * c.weight / sum(x.weight for x in chars)


def research_scale(chars, kind):
    """Research points per technology-rate point of the kind: what its long
    ladders cost for the rate they give, over their normal steps."""
    points = sum(ladder_budget(chars, kind, c) for c in chars if steady(c))
    rate = sum(sum(research_shape(c, c.normal)) for c in chars if steady(c))
    return points / rate


def research_prices(c, n, chars, kind, factor=1.0):
    """Research points of levels 0..n-1 of `c`. A long ladder spends its
    weight's share of the kind's budget; a short one costs the kind's points
    per rate for the rate it gives. A long game passes LONG_RESEARCH_FACTOR,
    so every shared level costs that many times its normal price (never
    cheaper) and the levels on top continue the ladder."""
    shape = research_shape(c, n)
    if steady(c):
        scale = ladder_budget(chars, kind, c) / sum(shape[:c.normal])
    else:
        scale = research_scale(chars, kind)
    return [0] + [max(1, int(round(v * scale * factor))) for v in shape[1:]]


def research_money(c, points):
    """Dollars of research money of each level: its points at a dollar rate
    per point that starts at MONEY_PER_POINT[0] and grows per step as the
    points do (to MONEY_PER_POINT[1] at the end of a long ladder), so a level
    costs as much per point in either length."""
    g = step_growth(c.normal - 1, MONEY_PER_POINT[1] / float(MONEY_PER_POINT[0]))
    out = [0]
    for level in range(1, len(points)):
        per_point = MONEY_PER_POINT[0] * g ** (level - 1)
        out.append(max(1, int(round(points[level] * per_point / 1000.0))) * 1000)
    return out


def build_rows(chars, kind, long_mode):
    columns = []
    for c in chars:
        n = len(c.levels) if long_mode else c.normal
        rp = research_prices(c, n, chars, kind, LONG_RESEARCH_FACTOR if long_mode else 1.0)
        money = research_money(c, rp)
        rows = []
        for i in range(n):
            text, value = c.levels[i]
            assert "," not in text, text
            rows.append([text, str(value), str(curve(c.price, i)), str(rp[i]), str(curve(c.heat, i)),
                         str(curve(c.rate, i)), str(money[i])])
        columns.append((c.key, rows))
    depth = max(len(rows) for _, rows in columns)
    header = []
    for key, _ in columns:
        header += [key, "text", "value", "price", "research_price", "heat_release", "technology_rate",
                   "research_money"]
    lines = [",".join(header)]
    for r in range(depth):
        cells = []
        for _, rows in columns:
            cells += [""] + (rows[r] if r < len(rows) else [""] * 7)
        lines.append(",".join(cells))
    return "\n".join(lines) + "\n"


def main():
    for length in ("normal", "long"):
        folder = os.path.join(ROOT, "assets", "tables", length)
        os.makedirs(folder, exist_ok=True)
        for kind, make in KINDS:
            text = build_rows(make(), kind, length == "long")
            with open(os.path.join(folder, kind + ".csv"), "w", encoding="utf-8", newline="") as f:
                f.write(text)


if __name__ == "__main__":
    main()
