#!/usr/bin/env python3
"""Writes the made seeds of the fuzz corpora: the hostile shapes every reader
must survive (a member holding 30,000 nested arrays, counts and numbers far
out of range, a huge picture) beside small good texts of each reader's own
form. The hand-written seeds in corpus/ stay as they are; run this again
after changing it."""
import json
import struct
import zlib
from pathlib import Path

CORPUS = Path(__file__).resolve().parent / "corpus"
DEPTH = 30000


def nested(member):
    """An object whose member holds DEPTH nested arrays (60 KB of text)."""
    return '{"%s":%s%s}' % (member, "[" * DEPTH, "]" * DEPTH)


def write(target, name, text):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    data = text if isinstance(text, bytes) else text.encode("utf-8")
    (folder / name).write_bytes(data)


def table(entries):
    return json.dumps({"values": [{"id": i, "value": v} for i, v in entries]})


def settings(ints):
    return json.dumps({"IntSettings": {"keys": list(ints), "values": list(ints.values())}})


def png(width, height, depth, colour, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    head = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


# The save, settings and cloud-payload readers.
write("save_reader", "deep-nesting.json", nested("Ints"))
write("save_reader", "deep-nesting-payload.json", nested("value"))
write("save_reader", "settings-huge-saves-amount.json", settings({"SaveId": 0, "SavesAmount": 2147483647}))
write("save_reader", "settings-negative-save-id.json", settings({"SaveId": -7, "SavesAmount": 3}))

write("language_table", "good.json", table([("one_color", "One color"), ("+tool_mark", "Ünïcode ТЕКСТ ελληνικά")]))
write("language_table", "odd-entries.json", '{"values":[1,{"id":5,"value":"x"},{"id":"a"},null,{"id":"","value":""}]}')
write("language_table", "deep-nesting.json", nested("values"))

write("review_table", "good.json", table([("review_opinion.1/1", "A disaster. {0} should be embarrassed."),
                                         ("review_opinion.1/2", "Fine {1} and {2}"),
                                         ("reviewer.outlet/1", "Byte Weekly")]))
write("review_table", "broken-placeholders.json", table([("a/1", "{"), ("a/2", "{99999999999}"), ("b", "}{0")]))
write("review_table", "deep-nesting.json", nested("values"))

characteristic = {"key": "cores_number", "max_level": 2, "string_values": ["2", "4", "6"], "values": [2, 4, 6],
                  "prices": [4, 7, 11], "research_prices": [0, 67, 75], "heat_release": [5, 8, 11],
                  "technology_rate": [10, 16, 23], "research_money": [0, 292000, 355000]}
write("component_database", "good.json", json.dumps({"value": [characteristic]}))
write("component_database", "levels-out-of-step.json",
      json.dumps({"value": [dict(characteristic, max_level=2147483647)]}))
write("component_database", "negative-level.json", json.dumps({"value": [dict(characteristic, max_level=-3)]}))
write("component_database", "deep-nesting.json", nested("value"))

write("design_string", "good.txt", "1;2;3;4|0.100;0.200;0.300;1.000;1.000;0.000;0.000;1.000|1.00;2.00|3.00;4.00|5;6")
write("design_string", "pc.txt", "1;0;2|0.500;0.500;0.500;1.000|||0;1")
write("design_string", "huge-numbers.txt", "2147483647;-2147483648|1e38;-1e38;3.4e38;0|99999999.99;1|0;0|")
write("design_string", "too-many-parts.txt", "1|2|3|4|5|6")

write("image", "good-2x2.png", png(2, 2, 8, 6, b"\x00" + b"\xff\x00\x00\xff" * 2 + b"\x00" + b"\x00\xff\x00\xff" * 2))
# The header claims the largest picture allowed, in 16-bit colour; the pixel
# data stops far short of it.
write("image", "huge-16-bit.png", png(4096, 4096, 16, 6, b"\x00" * 60000))
write("image", "huge-header.png", png(2147483647, 2147483647, 8, 6, b"\x00" * 16))

write("benchmarks_text", "good.json", json.dumps({"lists": [{"value": [{"company": 1, "id": 2, "score": 300},
                                                                       {"company": 3, "id": 0, "score": 900}]},
                                                            {"value": None}, {"value": []}]}))
write("benchmarks_text", "numbers-out-of-range.json",
      '{"lists":[{"value":[{"company":1e300,"id":-1e300,"score":18446744073709551615}]}]}')
write("benchmarks_text", "wrong-types.json", '{"lists":[{"value":{"company":1}},{"value":7},"x",{"value":[null]}]}')
write("benchmarks_text", "deep-nesting.json", nested("lists"))

write("negotiation_settings", "good.json",
      '{"enabled":true,"denyAll":false,"minimalAcceptedMult":0.75,"negotiationsRequestedMult":0.8}')
write("negotiation_settings", "out-of-range.json",
      '{"enabled":1,"denyAll":"no","minimalAcceptedMult":1e300,"negotiationsRequestedMult":-1e-300}')
write("negotiation_settings", "deep-nesting.json", nested("enabled"))

write("contract_lines", "good.txt", "0|3|7|0.5\n1|22|0|0.85\n9|0|2147483647|1e-45")
write("contract_lines", "damaged.txt", "\n1|2|3\nx|1|1|0.5\n0|23|1|0.5\n10|0|0|0.5\n0|1|1|nan\n0|1|1|0,5\n-1|0|0|1\n0|0|0|1e39")

write("rating_analysis", "good.txt", "price;design;cooling|0.25;0.5;-0.5/-0.75;0;-1/1.06066;2;0")
write("rating_analysis", "damaged.txt", "a;;b|1;2;3/4;5|")
write("rating_analysis", "odd-numbers.txt", "a;a;b/c|+1;1e38; 2 /nan;0;0/3.4e38;-3.4e38;1e-45")

write("dates", "good.txt", "14.6.2013")
write("dates", "huge.txt", "99999999999999999999.-2147483648.2147483647")
write("dates", "version.txt", "1.1.999999999")
write("dates", "dots.txt", "....")

write("cloud_metadata", "version.json", '{"description":"Saved game at 14.06.2013","minutes":42,"modified":1371200000}')
write("cloud_metadata", "service.json", '{"offline":false,"failRead":true,"failCommit":1}')
write("cloud_metadata", "numbers-out-of-range.json",
      '{"minutes":1e300,"modified":-1e300,"richest":1e300,"first_product":2}')
write("cloud_metadata", "deep-nesting.json", nested("description"))

write("save_reader", "payload-huge-saves-amount.json",
      json.dumps({"value": [settings({"SaveId": -1, "SavesAmount": 2147483647, "Minutes": 5}), "{}"]}))

# good-8x6.jpg was written once by stb's own JPEG writer; its copy claims the
# largest size a JPEG header can hold.
jpeg = bytearray((CORPUS / "image" / "good-8x6.jpg").read_bytes())
sof = jpeg.index(b"\xff\xc0")
jpeg[sof + 5:sof + 9] = b"\xff\xff\xff\xff"
write("image", "huge-header.jpg", bytes(jpeg))

# The glyph cache file: its first byte chooses whether the target adds the
# digest (odd) or takes the rest as the whole file (even); the target's key
# is "fuzz".
MASK = (1 << 64) - 1


def digest(data):
    """The glyph cache's digest of `data` (the frame digest's mixing)."""
    h = 0xCBF29CE484222325

    def mix(w):
        nonlocal h
        h = ((h ^ w) * 0x9E3779B97F4A7C15) & MASK
        h ^= h >> 29

    full = len(data) // 8 * 8
    for at in range(0, full, 8):
        mix(int.from_bytes(data[at:at + 8], "little"))
    rest = data[full:]
    mix(int.from_bytes(rest.ljust(8, b"\0"), "little") ^ (len(rest) << 56))
    return struct.pack("<Q", h)


def glyph_body(key, glyphs, pixels=None):
    """The cache file before its digest: magic, format, key, glyphs, pixels."""
    out = b"SDGLYPHS" + struct.pack("<II", 1, len(key)) + key + struct.pack("<I", len(glyphs))
    for font, code, x0, y0, width, height, advance in glyphs:
        out += struct.pack("<IIiiIIf", font, code, x0, y0, width, height, advance)
    if pixels is None:
        pixels = bytes((i * 37) & 0xFF for i in range(sum(g[4] * g[5] for g in glyphs)))
    return out + pixels


two_glyphs = [(0, 0x4E00, 1, -12, 3, 2, 13.0), (2, 0x4E0B, 0, -9, 2, 4, 9.5)]
good = glyph_body(b"fuzz", two_glyphs)
write("glyph_cache", "good-sealed.bin", b"\x01" + good)
write("glyph_cache", "good-whole.bin", b"\x00" + good + digest(good))
write("glyph_cache", "empty-set.bin", b"\x01" + glyph_body(b"fuzz", []))
write("glyph_cache", "wrong-digest.bin", b"\x00" + good + b"\0" * 8)
write("glyph_cache", "other-key.bin", b"\x01" + glyph_body(b"fuzz-other", two_glyphs))
write("glyph_cache", "truncated-pixels.bin", b"\x01" + good[:-3])
write("glyph_cache", "huge-count.bin", b"\x01" + glyph_body(b"fuzz", [])[:-4] + struct.pack("<I", 0xFFFFFFFF))
write("glyph_cache", "huge-box.bin", b"\x01" + glyph_body(b"fuzz", [(0, 65, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 1.0)], b""))
write("glyph_cache", "huge-key-size.bin", b"\x01" + b"SDGLYPHS" + struct.pack("<II", 1, 0xFFFFFFFF) + b"fuzz")

# The tags of the game's texts.
write("rich_text", "good.txt", 'Sold <color="#2ECC71FF">1,200</color> copies of <b>Vega X</b> for 45^ and 3`')
write("rich_text", "colour-forms.txt", "<color=#F00>a<color='#0f08'>b<color=#00FF00>c</color></color></color><color=red>d")
write("rich_text", "noparse.txt", "<noparse><b>&lt;shown&gt;</b></noparse> &amp; <i>x</i><u>y</u><size=20>z</size>")
write("rich_text", "unclosed.txt", "<b><b><color=#FFFFFFFF></b></b></b></color></color><color=#GG0000>x<color=#123456789>")
# The first byte also picks the wrap width the target lays the text out at
# (its value modulo 200; "\xc8" is no wrap).
write("rich_text", "arabic-wrapped.txt", "(<color=#E74C3C>شركة <b>فيغا</b></color> باعت 1,200 نسخة من Vega X مقابل 45^\n\nجديد")
write("rich_text", "hindi-no-wrap.txt",
      b"\xc8" + "<b>वेगा</b> ने <color=#3498DB>१२००</color> प्रतियाँ बेचीं   और 3` अंक".encode("utf-8"))
# Chinese writes no spaces: lines break between its characters, never before
# a closing mark or inside an amount and its unit ("\x28" wraps at 40).
write("rich_text", "chinese-wrapped.txt", "(这款<b>处理器</b>的性能非常出色，售价1.23百万$，<color=#2ECC71>物有所值</color>。（推荐）")
write("rich_text", "lines.txt", "\x0a  two\n\n  spaced   lines 12m^ and 7` <b>bold</b> words wrapped narrow")
write("rich_text", "broken-tags.txt", "<<b>> <color=\"#FF00FF\" <" + "a" * 80 + "> & &lt &am; </noparse><")

# One part of a stored date text.
for name, text in [("day.txt", "14"), ("spaced.txt", "  +2013 "), ("lowest.txt", "-2147483648"),
                   ("too-big.txt", "2147483648"), ("two-signs.txt", "+-5"), ("inner-space.txt", "1 2"),
                   ("long.txt", "0" * 300 + "7")]:
    write("clock_number", name, text)

# The share kept with an answered deal request.
for name, text in [("good.txt", "0.75"), ("whole.txt", "1"), ("shortest.txt", "0.800000011920929"),
                   ("too-big.txt", "1.0000001"), ("zero.txt", "0"), ("negative.txt", "-0.5"), ("nan.txt", "nan"),
                   ("tiny.txt", "1e-45"), ("hex.txt", "0x1p-1"), ("trailing.txt", "0.5abc"), ("empty.txt", "")]:
    write("answered_mult", name, text)
