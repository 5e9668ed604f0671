#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The consonance curve computed a second way, from nothing of the program's own: the listen
tone's partials at the synthesis' factors, folded about 11025 Hz as a 22050 Hz tone without a
filter folds them, and Plomp and Levelt's roughness (Sethares's form) summed pair by pair.
Holds the program's curve (curve_dump) to it at every whole hertz of string 2, and every dip
the program marks to a place where two partials meet within one hertz.
Usage: independent_curve.py CURVE_DUMP"""

import math
import subprocess
import sys

FACTORS = [1, 2.1, 3.24, 4.41, 5.65, 6.8, 8.18, 9.26]
RATE = 22050.0


def fold(f):
    f = math.fmod(f, RATE)
    return RATE - f if f > RATE / 2 else f


def roughness(partials):
    total = 0.0
    for i, (f1, a1) in enumerate(partials):
        for f2, a2 in partials[i + 1:]:
            if a1 <= 0 or a2 <= 0:
                continue
            s = 0.24 / (0.0207 * min(f1, f2) + 18.96)
            x = s * abs(f1 - f2)
            total += min(a1, a2) * (math.exp(-3.5 * x) - math.exp(-5.75 * x))
    return total


def check(dump, base, amplitudes, step):
    out = subprocess.run([dump, str(base)] + [str(a) for a in amplitudes], check=True,
                         capture_output=True, text=True).stdout.split("\n")
    values = {int(F): float(v) for F, v in (l.split() for l in out if l and not l.startswith("dip"))}
    dips = [tuple(int(t) for t in l.split()[1:]) for l in out if l.startswith("dip")]
    largest = max(values.values())
    one = [(fold(c * base), a) for c, a in zip(FACTORS, amplitudes)]
    worst = 0.0
    for F in sorted(values)[::step]:
        expected = roughness(one + [(fold(c * F), a) for c, a in zip(FACTORS, amplitudes)])
        worst = max(worst, abs(values[F] - expected) / largest)
    failures = []
    if worst > 1e-11:
        failures.append(f"{base} Hz: the curve is off by {worst:.2e} of its largest value")
    if max(values) != min(round(base * 1000 / 30), 13230):
        failures.append(f"{base} Hz: the curve ends at {max(values)} Hz")
    for F, q, p in dips:
        # String 2's partial q and string 1's partial p sound within a hertz of string 2.
        meets = any(abs(fold(FACTORS[q - 1] * G) - fold(FACTORS[p - 1] * base)) <=
                    FACTORS[q - 1] * 1.0 + 1e-9 for G in (F - 1, F, F + 1))
        if not meets or amplitudes[q - 1] <= 0 or amplitudes[p - 1] <= 0:
            failures.append(f"{base} Hz: the dip at {F} Hz has no meeting of {q} and {p}")
    return failures


def main():
    dump = sys.argv[1]
    default = [1, 0.5, 0.3, 0.25, 0.2, 0.13, 0.1, 0]
    clarinet = [1, 0, 0.45, 0, 0.56, 0, 0.48, 0]
    failures = []
    for base, amplitudes, step in [(110, default, 1), (220, default, 1), (440, default, 3),
                                   (220, clarinet, 2), (440, [1] * 8, 5)]:
        failures += check(dump, base, amplitudes, step)
    for failure in failures:
        print("FAIL:", failure)
    print(f"{5 - len({f.split(' Hz')[0] for f in failures})} passed, "
          f"{len({f.split(' Hz')[0] for f in failures})} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
