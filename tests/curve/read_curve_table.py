#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The exported curve read back as a spreadsheet under Danish regional settings reads it: split
at ';' by Python's own csv reader, its numbers read by the C library's da_DK.UTF-8 locale (a
decimal comma). Every row is held to the program's curve as curve_dump prints it (plain dots):
the length that sounds each frequency a place plays, the roughness in percent of the highest point, and the
dips with the pairs that meet there.
Usage: read_curve_table.py CURVE_TABLE_DUMP CURVE_DUMP"""

import csv
import io
import locale
import re
import subprocess
import sys

table_dump, curve_dump = sys.argv[1], sys.argv[2]
locale.setlocale(locale.LC_NUMERIC, "da_DK.UTF-8")
failures = []

for base, amplitudes in [(220, [1, 0.5, 0.3, 0.25, 0.2, 0.13, 0.1, 0]),
                         (440, [1, 1, 0.11, 0.18, 0.15, 0, 0, 0])]:
    args = [str(base)] + [str(a) for a in amplitudes]
    raw = subprocess.run([table_dump, ","] + args, check=True, capture_output=True).stdout
    if not raw.startswith(b"\xef\xbb\xbf"):
        failures.append("no byte-order mark")
    rows = list(csv.reader(io.StringIO(raw.decode("utf-8-sig"), newline=""), delimiter=";"))
    out = subprocess.run([curve_dump] + args, check=True, capture_output=True,
                         text=True).stdout.split("\n")
    values = {int(F): float(v) for F, v in (l.split() for l in out if l and not l.startswith("dip"))}
    dips = {int(l.split()[1]): (int(l.split()[2]), int(l.split()[3]))
            for l in out if l.startswith("dip")}
    largest = max(values.values())

    if rows[0] != ["længde", "frekvens (Hz)", "ruhed (%)", "dal", "navn", "mødes"]:
        failures.append(f"header {rows[0]}")
    body = rows[1:]
    # The frequencies the places play, every tenth of a length from 1000 to 30, each once.
    played = sorted({round(base * 1000 / (tenths / 10)) for tenths in range(300, 10001)})
    if [int(r[1]) for r in body] != played:
        failures.append(f"{base} Hz: not every frequency a place plays, each once")
    for length, F, percent, dip, name, meeting in body:
        F = int(F)
        exact = base * 1000 / F
        if abs(locale.atof(length) - exact) >= 0.1:  # a tenth next to it, the nearer in hertz
            failures.append(f"{base} Hz: length {length} for {F} Hz")
        if (not percent) != (F not in values or F > 13230):  # empty where the tone is refused
            failures.append(f"{base} Hz: roughness '{percent}' at {F} Hz")
        if percent and abs(locale.atof(percent) - 100 * values[F] / largest) > 0.05 + 1e-9:
            failures.append(f"{base} Hz: roughness {percent} at {F} Hz, not {100 * values[F] / largest}")
        if (dip == "ja") != (F in dips):
            failures.append(f"{base} Hz: {F} Hz marked '{dip}'")
        if F in dips:
            p2, p1 = dips[F]
            said = re.fullmatch(rf"streng 2's {p2}\.( foldet)? = streng 1's {p1}\.", meeting)
            if not said or not name:
                failures.append(f"{base} Hz: the dip at {F} Hz is '{name}', '{meeting}'")
        elif name or meeting:
            failures.append(f"{base} Hz: a name at {F} Hz, which is no dip")
    top = [r for r in body if r[2] and locale.atof(r[2]) == 100]
    if not top:
        failures.append(f"{base} Hz: no row at 100 %")
    if len(dips) < 3:
        failures.append(f"{base} Hz: only {len(dips)} dips")

for failure in failures[:20]:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
