#!/usr/bin/env python3
"""check_highscores.py FILE INITIALS [ROW]: the 50-byte table holds a row with
those initials (at ROW, when given) and its scores run best first."""
import struct
import sys

data = open(sys.argv[1], "rb").read()
if len(data) != 50:
    sys.exit(f"{sys.argv[1]} is {len(data)} bytes, not 50")
rows = [(struct.unpack_from("<h", data, 5 * i)[0], data[5 * i + 2:5 * i + 5].decode("latin-1"))
        for i in range(10)]
for score, initials in rows:
    print(f"{initials} {score}")
scores = [s for s, _ in rows]
if scores != sorted(scores, reverse=True):
    sys.exit("rows are not best first")
if not any(initials == sys.argv[2] for _, initials in rows):
    sys.exit(f"no row {sys.argv[2]}")
if len(sys.argv) > 3 and rows[int(sys.argv[3])][1] != sys.argv[2]:
    sys.exit(f"row {sys.argv[3]} is not {sys.argv[2]}")
