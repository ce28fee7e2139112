#!/usr/bin/env python3
"""Compares two recordings of a pinned result table (tests/steady/data/varied_results.txt,
tests/transient/data/varied_step_results.txt) line by line, for a deliberate change of
last bits:

- every word that is not a number in hexadecimal floating point (engine and case, outcome,
  step or iteration count, direction, message count) must be the same: a search that took
  another branch, stopped elsewhere or raised a message shows here;
- every number is compared by how far it moved, in units of the last hexadecimal digit
  printed (of the longer of the two texts), in units in the last place of a double,
  relatively and absolutely, per table and per word of the line (a term that is the
  difference of two nearly equal quantities moves by many of its own units while the
  quantities it came from moved by one).

Usage: compare_pinned_tables.py OLD NEW [--max-units N]
Exit status 1 when a word differs or a number moved by more than N units (default 16).
"""
import argparse
import re
import struct
import sys
from collections import defaultdict

HEX = re.compile(r"^-?0x[0-9a-f]+(\.[0-9a-f]*)?p[+-]\d+$")


def ordered_bits(x: float) -> int:
    (b,) = struct.unpack("<q", struct.pack("<d", x))
    return b if b >= 0 else -(b & 0x7FFFFFFFFFFFFFFF)


def last_digit_place(text: str) -> int:
    """Exponent of two of the last hexadecimal digit printed."""
    mantissa, exponent = text.lstrip("-").split("p")
    digits = len(mantissa.split(".")[1]) if "." in mantissa else 0
    return int(exponent) - 4 * digits


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--max-units", type=float, default=16)
    args = ap.parse_args()
    old = [l.split() for l in open(args.old) if l.strip() and not l.startswith("#")]
    new = [l.split() for l in open(args.new) if l.strip() and not l.startswith("#")]
    if len(old) != len(new):
        print(f"line counts differ: {len(old)} vs {len(new)}")
        return 1

    bad = 0  # words that differ
    far = 0  # numbers beyond the limit
    moved_lines = 0
    moved_values = 0
    per_kind = defaultdict(lambda: [0, 0, 0.0, 0, 0.0])  # lines, moved lines, max units, max ulps, max rel
    per_word = defaultdict(lambda: [0, 0.0, 0, 0.0, 0.0])  # numbers moved, max units, max ulps, max rel, max abs
    histogram = defaultdict(int)
    for n, (a, b) in enumerate(zip(old, new), start=1):
        kind = a[0]
        per_kind[kind][0] += 1
        if len(a) != len(b):
            print(f"line {n}: word counts differ\n  old {' '.join(a)}\n  new {' '.join(b)}")
            bad += 1
            continue
        line_moved = False
        for i, (x, y) in enumerate(zip(a, b)):
            if x == y:
                continue
            if not (HEX.match(x) and HEX.match(y)):
                print(f"line {n} word {i}: {x} -> {y} (another branch)\n  old {' '.join(a)}\n  new {' '.join(b)}")
                bad += 1
                continue
            fx, fy = float.fromhex(x), float.fromhex(y)
            place = min(last_digit_place(x), last_digit_place(y))
            units = abs(fy - fx) / 2.0**place
            ulps = abs(ordered_bits(fy) - ordered_bits(fx))
            rel = abs(fy - fx) / max(abs(fx), abs(fy)) if fx or fy else 0.0  # +0 against -0
            moved_values += 1
            line_moved = True
            histogram[int(units)] += 1
            k = per_kind[kind]
            k[2] = max(k[2], units)
            k[3] = max(k[3], ulps)
            k[4] = max(k[4], rel)
            w = per_word[(kind, i)]
            w[0] += 1
            w[1] = max(w[1], units)
            w[2] = max(w[2], ulps)
            w[3] = max(w[3], rel)
            w[4] = max(w[4], abs(fy - fx))
            if units > args.max_units:
                print(f"line {n} word {i}: {x} -> {y} moved {units:g} units of the last printed digit")
                far += 1
        if line_moved:
            moved_lines += 1
            per_kind[kind][1] += 1

    print(f"{len(old)} lines, {moved_lines} moved ({moved_values} numbers)")
    print(f"{'table':24} {'lines':>6} {'moved':>6} {'max units':>10} {'max ulps':>9} {'max rel':>10}")
    for kind, (lines, moved, units, ulps, rel) in per_kind.items():
        print(f"{kind:24} {lines:6d} {moved:6d} {units:10g} {ulps:9d} {rel:10.2e}")
    print("by word (position in the line, from 0):")
    print(f"{'table':24} {'word':>4} {'moved':>6} {'max units':>10} {'max ulps':>9} {'max rel':>10} {'max abs':>10}")
    for (kind, i), (count, units, ulps, rel, absolute) in sorted(per_word.items()):
        print(f"{kind:24} {i:4d} {count:6d} {units:10g} {ulps:9d} {rel:10.2e} {absolute:10.2e}")
    print("numbers by units moved:", dict(sorted(histogram.items())))
    print("words other than numbers: " + ("all the same" if bad == 0 else f"{bad} differ"))
    print(f"numbers beyond {args.max_units:g} units: {far}")
    return 1 if bad or far else 0


if __name__ == "__main__":
    sys.exit(main())
