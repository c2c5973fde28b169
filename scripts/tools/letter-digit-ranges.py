#!/usr/bin/env python3
# Prints the ranges of 16-bit code units whose Unicode general category is a letter
# (Lu, Ll, Lt, Lm, Lo) or a decimal digit (Nd), as the C++ table TextUtility filters by.
# The table follows the Unicode version of the Python that runs this script.
import unicodedata

KEPT = {"Lu", "Ll", "Lt", "Lm", "Lo", "Nd"}

ranges = []
start = None
for cp in range(0x10000):
    kept = unicodedata.category(chr(cp)) in KEPT
    if kept and start is None:
        start = cp
    elif not kept and start is not None:
        ranges.append((start, cp - 1))
        start = None
if start is not None:
    ranges.append((start, 0xFFFF))

print(f"// Unicode {unicodedata.unidata_version}: {len(ranges)} ranges.")
line = ""
for a, b in ranges:
    item = f"{{0x{a:04X}, 0x{b:04X}}}, "
    if len(line) + len(item) > 112:
        print("    " + line.rstrip())
        line = ""
    line += item
if line:
    print("    " + line.rstrip())
