#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's exported scale with a parser of the Scala file format written here
from the format's published description (Manuel Op de Coul, "Scala scale file format"):

- lines starting with '!' are comments, anywhere;
- the first other line is the description (it may be empty);
- the next is the number of notes, an integer, leading blanks allowed;
- then exactly that many pitch lines: leading blanks allowed, the value ends at the first
  blank; a value with a '.' is in cents, else it is a ratio a/b or a whole number; text after
  the value is ignored;
- 1/1 is not given, and the last pitch is the interval of equivalence.

It checks the file against the CSV exported beside it (the same dips) and against the
acoustics: each pitch is 1200 × log2 of the ratio of the dip's length, the pitches rise, and
the scale ends at two stretched octaves (2.1 × 2.1 = 4.41, within 10 cents).
"""

import math
import subprocess
import sys
import tempfile
from pathlib import Path


def parse_scala(text):
    lines = [line.rstrip("\r") for line in text.split("\n")]
    if lines and lines[-1] == "":
        lines.pop()
    body = [line for line in lines if not line.startswith("!")]
    if len(body) < 2:
        raise ValueError("no description or count")
    description = body[0]
    count = int(body[1].strip())
    pitches = []
    for line in body[2:]:
        fields = line.split()
        if not fields:
            raise ValueError("empty pitch line")
        value = fields[0]
        if "." in value:
            pitches.append(float(value))
        elif "/" in value:
            num, den = value.split("/")
            pitches.append(1200 * math.log2(int(num) / int(den)))
        else:
            pitches.append(1200 * math.log2(int(value)))
    if len(pitches) != count:
        raise ValueError(f"{count} notes announced, {len(pitches)} given")
    return description, pitches


def check(dump, base, amplitudes, folder):
    scl, csv = Path(folder) / f"{base}.scl", Path(folder) / f"{base}.csv"
    subprocess.run([dump, base, amplitudes, str(scl), str(csv)], check=True)
    raw = scl.read_bytes()
    assert raw.isascii(), "a Scala file is plain ASCII"
    description, pitches = parse_scala(raw.decode("ascii"))
    assert description == f"Strimbel {base} Hz", description
    rows = [line.split(",") for line in csv.read_text().splitlines()[1:]]
    lengths = [float(r[2]) for r in rows]
    assert float(rows[0][0]) == 1.0 and lengths[0] == 1000.0, "the table starts at the unison"
    assert len(pitches) == len(rows) - 1, "every dip but the unison is a pitch"
    # Each pitch is the interval at which a partial of string 2 meets one of string 1 (the
    # partials on 2.1^(k/12)), where the pair meets unfolded; the bridge's place that plays it
    # stands near it.
    factors = [2.1 ** (k / 12) for k in (0, 12, 19, 24, 28, 31, 34, 36)]
    for pitch, row in zip(pitches, rows[1:]):
        ratio, length, p2, p1 = float(row[0]), float(row[2]), int(row[4]), int(row[5])
        meeting = factors[p1 - 1] / factors[p2 - 1]
        if abs(meeting - ratio) < 0.0006:
            assert abs(pitch - 1200 * math.log2(meeting)) < 0.0006, (pitch, meeting)
        # (the table's ratio has three decimals)
        assert abs(pitch - 1200 * math.log2(ratio)) < 1200 * math.log2(1 + 0.0006 / ratio), (
            pitch, ratio)
        assert abs(pitch - 1200 * math.log2(1000 / length)) < 25, (pitch, length)
    assert all(b > a for a, b in zip(pitches, pitches[1:])), "the pitches rise"
    assert abs(pitches[-1] - 1200 * math.log2(4.41)) <= 10, pitches[-1]
    octave = 1200 * math.log2(2.1)
    assert any(abs(p - octave) <= 10 for p in pitches), "the pseudo-octave is a step"
    return len(pitches)


def self_test():
    # The parser itself, on the format's own kinds of line.
    text = "! x.scl\n!\nA test\n 4\n!\n 100.0\n 5/4 comment\n3/2\n 2\n"
    description, pitches = parse_scala(text)
    assert description == "A test"
    expected = [100.0, 1200 * math.log2(1.25), 1200 * math.log2(1.5), 1200.0]
    assert all(abs(a - b) < 1e-9 for a, b in zip(pitches, expected)), pitches
    for bad in ["! only\n", "x\n 2\n 100.0\n", "x\n two\n"]:
        try:
            parse_scala(bad)
        except ValueError:
            continue
        raise AssertionError(f"accepted {bad!r}")


def main():
    self_test()
    dump = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        for base, amplitudes in [("220", "default"), ("110", "default"), ("440", "1,1,1,1,1,1,1,1")]:
            n = check(dump, base, amplitudes, folder)
            print(f"{base} Hz: {n} pitches")
    return 0


if __name__ == "__main__":
    sys.exit(main())
