#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The tone the sound device received, taken apart with nothing of the program's own, and the
consonance curve window's account of it held against what is found.

The samples are 8-bit, 22050 Hz, 127 for silence. A Hann-windowed Fourier transform (written
out here) finds every component the tone contains; each must be one of the partials of the
two strings, at the frequency the stretched series gives (2.1^(k/12), rounded to two decimals
as the synthesis rounds them), folded about 11025 Hz where it lies above, and with the
timbre's amplitude; and each partial must be found. Then the curve window's why panel: every
frequency it names must sound in the tone, its beat rates and shares must be those of the
found partials, and the roughness it reads must be the plain sum over the folded partials
(tests/curve/independent_curve.py) against the curve's highest point.

Usage: heard_tone.py SAMPLES BASE LENGTH TREE
(TREE: the accessibility tree of the running program, as atspi_tree.py prints it)"""

import cmath
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "curve"))
from independent_curve import fold, roughness  # noqa: E402

RATE = 22050
# The timbre that sounds: each partial's step on the stretched series and its amplitude
# (the default timbre; the eighth is silent).
PARTIALS = [(0, 1.0), (12, 0.5), (19, 0.3), (24, 0.25), (28, 0.2), (31, 0.13), (34, 0.1),
            (36, 0.0)]
# Where no component of the tone lies, the transform still shows the synthesis' rounding to
# whole sample values: up to 0.6 % of the fundamental here. A peak above this share of the
# fundamental is a component; the softest partial is 10 %.
FOUND = 0.03


def components(base, frequency2):
    """(string, partial, frequency as heard, frequency before folding, amplitude), loudest
    first; silent partials are no components."""
    out = []
    for string, f in ((1, base), (2, frequency2)):
        for k, (step, amplitude) in enumerate(PARTIALS, 1):
            factor = round(2.1 ** (step / 12), 2)
            if amplitude > 0:
                out.append((string, k, fold(factor * f), factor * f, amplitude))
    return sorted(out, key=lambda c: -c[4])


def spectrum(samples):
    """The amplitudes of a Hann-windowed transform of the samples (a power of two of them),
    bin k at k × RATE / len(samples)."""
    n = len(samples)
    a = [complex(s * (0.5 - 0.5 * math.cos(2 * math.pi * i / n))) for i, s in enumerate(samples)]
    j = 0
    for i in range(1, n):
        bit = n >> 1
        while j & bit:
            j ^= bit
            bit >>= 1
        j |= bit
        if i < j:
            a[i], a[j] = a[j], a[i]
    size = 2
    while size <= n:
        half = size // 2
        turns = [cmath.exp(-2j * math.pi * k / size) for k in range(half)]
        for start in range(0, n, size):
            for k in range(half):
                u, v = a[start + k], a[start + k + half] * turns[k]
                a[start + k], a[start + k + half] = u + v, u - v
        size *= 2
    return [abs(c) * 4 / n for c in a[:n // 2]]


def peaks(samples):
    """Every component: (frequency, amplitude) of each peak of the spectrum, its frequency
    between the bins from the logarithms of the three around it (near exact for a Hann
    window), its amplitude by the transform at that frequency."""
    n = len(samples)
    magnitude = spectrum(samples)
    loudest = max(magnitude)
    found = []
    for k in range(2, n // 2 - 2):
        m = magnitude[k]
        if m < FOUND * loudest or m <= magnitude[k - 1] or m < magnitude[k + 1]:
            continue
        left, middle, right = (math.log(magnitude[k + d]) for d in (-1, 0, 1))
        bin_ = k + 0.5 * (left - right) / (left - 2 * middle + right)
        omega = 2 * math.pi * bin_ / n
        window = [0.5 - 0.5 * math.cos(2 * math.pi * i / n) for i in range(n)]
        amplitude = abs(sum(w * s * cmath.exp(-1j * omega * i)
                            for i, (w, s) in enumerate(zip(window, samples)))) * 4 / n
        found.append((bin_ * RATE / n, amplitude))
    return found


def main():
    samples_file, base, length, tree_file = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), \
        sys.argv[4]
    frequency2 = math.floor(base * 1000 / length + 0.5)  # string 2 sounds at a whole hertz
    failures = []
    expected = components(base, frequency2)
    print(f"string 1 at {base:g} Hz, string 2 (length {length:g}) at {frequency2} Hz:")
    for string, k, heard, unfolded, amplitude in expected:
        folded = f" (folded from {unfolded:.2f})" if heard != unfolded else ""
        print(f"  string {string}'s {k}.: {heard:9.2f} Hz{folded}, amplitude {amplitude:g}")

    # The tone as the device received it: its middle 2^16 samples.
    data = open(samples_file, "rb").read()
    middle = (len(data) - 65536) // 2
    found = peaks([b - 127 for b in data[middle:middle + 65536]])
    fundamental = next((a for f, a in found if abs(f - base) < 0.05), None)
    if fundamental is None:
        sys.exit(f"FAIL: no component at string 1's {base:g} Hz in the tone")
    print("found in the tone:")
    matched = set()
    for f, a in sorted(found):
        near = [c for c in expected if abs(c[2] - f) < 0.05]
        print(f"  {f:9.3f} Hz, {a / fundamental:.3f} of the fundamental"
              f"{'' if near else '  <- no partial of either string'}")
        if not near:
            failures.append(f"the tone has a component at {f:.2f} Hz that no partial explains")
            continue
        c = near[0]
        matched.add(c[:2])
        if abs(a / fundamental - c[4]) > 0.02:
            failures.append(f"string {c[0]}'s {c[1]}. at {f:.2f} Hz sounds at {a / fundamental:.3f} "
                            f"of the fundamental, not {c[4]}")
    for c in expected:
        if c[:2] not in matched:
            failures.append(f"string {c[0]}'s {c[1]}. ({c[2]:.2f} Hz) is not in the tone")

    # The why panel and the roughness readout of the curve window.
    tree = open(tree_file, encoding="utf-8").read().split("\n")
    why = next((l.split("\t")[5] for l in tree if l.startswith("text\tPartialtoner der slår\t")), "")
    percent = next((int(m.group(1)) for l in tree
                    if (m := re.match(r"label\tRuhed: (\d+) %\t", l))), None)
    print(f"the why panel: {why}")
    if not why.startswith("Ved klodsen:"):
        failures.append(f"the why panel does not tell of the bridge's place: {why!r}")
    heard = [(c[2], c[4]) for c in expected]
    total = roughness(heard)
    terms = sorted(((roughness([p, q]), i, j) for i, p in enumerate(heard)
                    for j, q in enumerate(heard) if i < j), reverse=True)
    # At a dip the pair that meets there is told on its own line, how fast it still beats
    # where the place only nearly meets it (at most 5 times a second), and not again among
    # the beating pairs.
    meeting = re.search(r"Dal: streng 2's (\d+)\.( foldet)? = streng 1's (\d+)\. mødes"
                        r"(?: næsten, (\d+) slag pr\. sekund)?", why)
    if meeting:
        two = next(i for i, c in enumerate(expected) if c[:2] == (2, int(meeting.group(1))))
        one = next(i for i, c in enumerate(expected) if c[:2] == (1, int(meeting.group(3))))
        beat = abs(heard[two][0] - heard[one][0])
        shown = int(meeting.group(4) or 0)
        if beat > 5 or abs(beat - shown) > 0.51 or (shown == 0 and beat >= 1):
            failures.append(f"the meeting pair beats {beat:.2f} times a second, told as {shown}")
        terms = [t for t in terms if {t[1], t[2]} != {one, two}]
    told = re.findall(r"(\d+) og (\d+) Hz: (\d+) slag pr\. sekund, (\d+) %", why)
    if not told:
        failures.append("the why panel names no beating pair")
    for rank, (low, high, beat, share) in enumerate(told):
        sounding = [[f for f, _ in found if abs(f - int(shown)) <= 0.51] for shown in (low, high)]
        if not all(sounding):
            failures.append(f"the pair {low} and {high} Hz: "
                            f"{' and '.join(s for s, f in zip((low, high), sounding) if not f)} "
                            "Hz does not sound in the tone")
            continue
        if abs(abs(sounding[1][0] - sounding[0][0]) - int(beat)) > 0.51:
            failures.append(f"{low} and {high} Hz beat {abs(sounding[1][0] - sounding[0][0]):.1f} "
                            f"times a second, not {beat}")
        if rank < len(terms):
            term, i, j = terms[rank]
            pair = sorted((heard[i][0], heard[j][0]))
            if abs(pair[0] - int(low)) > 0.51 or abs(pair[1] - int(high)) > 0.51 or \
                    abs(100 * term / total - int(share)) > 0.51:
                failures.append(f"pair {rank + 1} is {low} and {high} Hz, {share} %; the sum has "
                                f"{pair[0]:.1f} and {pair[1]:.1f} Hz, {100 * term / total:.1f} %")
    # The curve's highest point: the sum at every frequency a place of the bridge plays (each
    # tenth of a length at its whole hertz, up to the listen tone's 13230 Hz).
    one = [(fold(round(2.1 ** (s / 12), 2) * base), a) for s, a in PARTIALS]
    played = sorted(f for f in {round(base * 1000 / (t / 10)) for t in range(300, 10001)}
                    if f <= 13230)
    largest = max(roughness(one + [(fold(round(2.1 ** (s / 12), 2) * F), a) for s, a in PARTIALS])
                  for F in played)
    print(f"roughness there {total:.6f}, the curve's highest {largest:.6f}: "
          f"{100 * total / largest:.2f} %; the window reads {percent} %")
    if percent is None or abs(100 * total / largest - percent) > 0.51:
        failures.append(f"the window reads a roughness of {percent} %, the plain sum over the "
                        f"folded partials gives {100 * total / largest:.2f} %")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
