#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The consonance curve computed a second way, from nothing of the program's own: the listen
tone's partials at the synthesis' factors, folded about 11025 Hz as a 22050 Hz tone without a
filter folds them, and Plomp and Levelt's roughness (Sethares's form) summed pair by pair, with
numpy. Holds the program's curve (curve_dump) to it at every frequency of string 2 a place of the bridge
plays (and at those alone, up to the listen tone's 13230 Hz), and every dip the program marks
to the sound the bridge plays:
- some place of the bridge (a tenth of a length from 1000 to 30, played at its whole hertz)
  plays the dip's frequency, and the dip's length is such a place;
- among the frequencies the places play, the dip is a minimum at least a tenth below its
  surroundings (the highest played value within a stretched semitone on either side, up to a
  lower point; the lower side's);
- its two partials meet there, or beat no more than five times a second;
and every such minimum of the played curve where a pair meets so is marked. The same for the
series of other stretches (the "Strækning" control): the factors s^(e/12), e = 0, 12, 19, 24,
28, 31, 34, 36, to two decimals as the synthesis takes them, at 2.00 (the ordinary octave) and
2.20.
Usage: independent_curve.py CURVE_DUMP"""

import math
import subprocess
import sys

import numpy as np

FACTORS = np.array([1, 2.1, 3.24, 4.41, 5.65, 6.8, 8.18, 9.26])
STEPS = np.array([0, 12, 19, 24, 28, 31, 34, 36])
RATE = 22050.0
SEMITONE = 2.1 ** (1 / 12)
NEARLY_MEETS = 5.0  # beats a second


def fold(f):
    """Where a partial of frequency f (a number or an array) sounds in the 22050 Hz tone."""
    f = np.fmod(f, RATE)
    folded = np.where(f > RATE / 2, RATE - f, f)
    return float(folded) if np.ndim(folded) == 0 else folded


def roughness(partials):
    """The roughness of a list of (frequency, amplitude) partials, pair by pair."""
    total = 0.0
    for i, (f1, a1) in enumerate(partials):
        for f2, a2 in partials[i + 1:]:
            if a1 <= 0 or a2 <= 0:
                continue
            x = 0.24 / (0.0207 * min(f1, f2) + 18.96) * abs(f1 - f2)
            total += min(a1, a2) * (math.exp(-3.5 * x) - math.exp(-5.75 * x))
    return total


def factors_of(stretch):
    """The synthesis' factors of the series of a stretch: the fixed table without one."""
    return FACTORS if stretch is None else np.round(stretch ** (STEPS / 12.0), 2)


def curve_roughness(base, frequencies, amplitudes, factors):
    """The roughness of both strings for each frequency of string 2, all at once."""
    amplitudes = np.asarray(amplitudes, dtype=float)
    one = np.broadcast_to(fold(factors * base), (len(frequencies), 8))
    two = fold(np.outer(frequencies, factors))
    f = np.concatenate([one, two], axis=1)
    a = np.concatenate([amplitudes, amplitudes])
    i, j = np.triu_indices(16, 1)
    f1, f2 = f[:, i], f[:, j]
    s = 0.24 / (0.0207 * np.minimum(f1, f2) + 18.96)
    x = s * np.abs(f1 - f2)
    weight = np.minimum(a[i], a[j])
    terms = weight * (np.exp(-3.5 * x) - np.exp(-5.75 * x))
    return np.where(weight > 0, terms, 0.0).sum(axis=1)


def played_frequencies(base, highest):
    tenths = np.arange(10000, 299, -1, dtype=float)
    played = np.unique(np.round(base * 1000.0 / (tenths / 10.0)))  # halves to even
    return played[played <= highest]


def beat(base, F, q, p, factors):
    return abs(float(fold(factors[q - 1] * F)) - float(fold(factors[p - 1] * base)))


def played_dips(base, amplitudes, played, value, factors):
    """The minima of the played curve at least a tenth below their surroundings where a pair
    of sounding partials beats no more than five times a second."""
    largest = max(value.values())
    v = np.array([value[F] for F in played])
    sounding = [k for k in range(1, 9) if amplitudes[k - 1] > 0]
    found = set()
    n = len(played)
    i = 0
    while i < n:
        j = i
        while j + 1 < n and v[j + 1] == v[i]:
            j += 1
        first, last = i, j
        i = j + 1
        if not ((first == 0 or v[first - 1] > v[first]) and last + 1 < n and v[last + 1] > v[last]):
            continue
        F = played[(first + last) // 2]
        if not any(beat(base, F, q, p, factors) <= NEARLY_MEETS
                   for q in sounding for p in sounding):
            continue

        def side(start, step, limit):
            top, k = v[first], start
            while 0 <= k + step < n:
                k += step
                if (played[k] < limit) if step < 0 else (played[k] > limit):
                    break
                if v[k] < v[first]:
                    break
                top = max(top, v[k])
            return top

        right = side(last, 1, F * SEMITONE)
        rim = right if first == 0 else min(right, side(first, -1, F / SEMITONE))
        depth = rim - v[first]
        if depth >= 0.1 * rim and depth >= 0.01 * largest:
            found.add(int(F))
    return found


def check(dump, base, amplitudes, stretch=None):
    factors = factors_of(stretch)
    arguments = [dump, str(base)] + [str(a) for a in amplitudes]
    if stretch is not None:
        arguments.append(f"{stretch:.2f}")
    out = subprocess.run(arguments, check=True, capture_output=True, text=True).stdout.split("\n")
    values = {int(F): float(v) for F, v in (l.split() for l in out if l and not l.startswith("dip"))}
    dips = [l.split()[1:] for l in out if l.startswith("dip")]
    dips = [(int(F), int(q), int(p), float(length)) for F, q, p, length in dips]
    largest = max(values.values())
    frequencies = np.array(sorted(values), dtype=float)
    expected = curve_roughness(base, frequencies, amplitudes, factors)
    worst = float(np.max(np.abs(np.array([values[int(F)] for F in frequencies]) - expected)))
    failures = []
    if worst > 1e-11 * largest:
        failures.append(f"{base} Hz: the curve is off by {worst / largest:.2e} of its largest value")
    played = played_frequencies(base, 13230)
    if sorted(values) != [int(F) for F in played]:
        failures.append(f"{base} Hz: the curve has values at {len(values)} frequencies, "
                        f"from {min(values)} to {max(values)} Hz; the places play {len(played)}, "
                        f"from {int(played[0])} to {int(played[-1])} Hz")
    playable = {int(F) for F in played}
    value = {int(F): values[int(F)] for F in played}
    expected_dips = played_dips(base, amplitudes, played, value, factors)
    for F, q, p, length in dips:
        if F not in playable:
            failures.append(f"{base} Hz: the dip at {F} Hz is played by no place")
        if round(length * 10) != length * 10 or round(base * 1000.0 / length) != F:
            failures.append(f"{base} Hz: the dip at {F} Hz stands at length {length}, "
                            f"which plays {round(base * 1000.0 / length)} Hz")
        if (beat(base, F, q, p, factors) > NEARLY_MEETS or amplitudes[q - 1] <= 0
                or amplitudes[p - 1] <= 0):
            failures.append(f"{base} Hz: at the dip at {F} Hz string 2's {q} and string 1's {p} "
                            f"beat {beat(base, F, q, p, factors):.1f} times a second")
    marked = {F for F, _, _, _ in dips}
    for F in sorted(marked - expected_dips):
        failures.append(f"{base} Hz: {F} Hz is marked but is no dip as the bridge plays it")
    for F in sorted(expected_dips - marked):
        failures.append(f"{base} Hz: the dip as played at {F} Hz is not marked")
    return failures, len(dips)


def main():
    dump = sys.argv[1]
    default = [1, 0.5, 0.3, 0.25, 0.2, 0.13, 0.1, 0]
    clarinet = [1, 0, 0.45, 0, 0.56, 0, 0.48, 0]
    cases = [(base, amplitudes, None) for base in (110, 220, 330, 440)
             for amplitudes in (default, clarinet)]
    cases.append((440, [1] * 8, None))
    cases += [(base, amplitudes, stretch) for stretch in (2.0, 2.2) for base in (110, 220, 440)
              for amplitudes in (default, clarinet)]
    failed = 0
    for base, amplitudes, stretch in cases:
        failures, count = check(dump, base, amplitudes, stretch)
        for failure in failures:
            print("FAIL:", failure)
        series = "" if stretch is None else f" at stretch {stretch:.2f}"
        print(f"{base} Hz {amplitudes}{series}: {count} dips, "
              f"{'failed' if failures else 'passed'}")
        failed += bool(failures)
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
