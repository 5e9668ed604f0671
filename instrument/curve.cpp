// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/curve.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "instrument/numbers.h"
#include "instrument/tone.h"

namespace {

using namespace PlompLevelt;

// The fast curve leaves out every pair term below this fraction of the strongest amplitude.
// With at most 120 pairs among sixteen partials, all that is left out together stays below
// 1.2e-14 of the strongest amplitude, far below anything the curve shows.
constexpr double NegligibleTerm = 1e-16;

// A partial's sounding frequency over a run of string 2's frequencies F: Slope × F + Offset
// from First to Last. A partial of string 1 is one track over the whole curve (Slope 0); one
// of string 2 is one track (Slope = its factor) in a tone without sampling, and one track for
// each stretch between two foldings where it folds (the slope's sign turning each time).
struct Track {
  double Slope, Offset, Amplitude;
  std::int64_t First, Last;
  double At(double F) const { return Slope * F + Offset; }
};

// The piece of the folding a frequency lies in: 0 below half the rate, 1 from there to the
// rate, and so on; even pieces rise with f, odd ones fall.
double FoldPiece(double frequency, double rate) {
  return std::floor(frequency / (0.5 * rate));
}

// Slope and offset of q F in fold piece j.
std::pair<double, double> FoldedLine(double q, double piece, double rate) {
  if (std::fmod(piece, 2.0) == 0.0) return {q, -0.5 * piece * rate};
  return {-q, 0.5 * (piece + 1.0) * rate};
}

// Lanes doubles side by side, which the compiler keeps in a vector register and works on with
// one instruction each: two in an SSE2 register, four in an AVX one.
template <int Lanes>
struct VectorOf;
template <>
struct VectorOf<2> {
  using Type = double __attribute__((vector_size(2 * sizeof(double))));
};
template <>
struct VectorOf<4> {
  using Type = double __attribute__((vector_size(4 * sizeof(double))));
};
template <int Lanes>
using Doubles = typename VectorOf<Lanes>::Type;

// Adds, from F = first to last, the terms of a pair whose lower partial stays at a constant
// frequency (one of string 1) and whose x grows (or falls) by `slope` per hertz from x0:
// each exponential is the one Lanes hertz before times a constant factor, so that a vector of
// Lanes frequencies side by side is one product per step. Every Restart steps all start
// afresh from the library's exp, so the products' rounding errors never pile up beyond a few
// hundred units in the last place.
template <int Lanes>
void AddLinear(std::vector<double>& values, std::int64_t lowest, std::int64_t first,
               std::int64_t last, double weight, double x0, double slope) {
  using Vector = Doubles<Lanes>;
  constexpr std::int64_t Restart = 256;
  const double fastStep = std::exp(-FastDecay * slope);
  const double slowStep = std::exp(-SlowDecay * slope);
  // step^k; zero first, as the compiler cannot see that the loop below sets every lane
  Vector fastSteps{}, slowSteps{};
  fastSteps[0] = slowSteps[0] = 1.0;
  for (int k = 1; k < Lanes; ++k) {
    fastSteps[k] = fastSteps[k - 1] * fastStep;
    slowSteps[k] = slowSteps[k - 1] * slowStep;
  }
  const double fastJump = fastSteps[Lanes - 1] * fastStep;  // step^Lanes
  const double slowJump = slowSteps[Lanes - 1] * slowStep;
  for (std::int64_t from = first; from <= last; from += Restart) {
    const double x = x0 + slope * static_cast<double>(from - first);
    Vector fast = fastSteps * (weight * std::exp(-FastDecay * x));
    Vector slow = slowSteps * (weight * std::exp(-SlowDecay * x));
    double* out = values.data() + (from - lowest);
    const int count = static_cast<int>(std::min(last - from + 1, Restart));
    int i = 0;
    for (; i + Lanes <= count; i += Lanes) {
      Vector sum;
      std::memcpy(&sum, out + i, sizeof sum);
      sum += fast - slow;
      std::memcpy(out + i, &sum, sizeof sum);
      fast *= fastJump;
      slow *= slowJump;
    }
    for (int k = 0; i < count; ++i, ++k) out[i] += fast[k] - slow[k];
  }
}

// A pair whose lower partial is a track of string 2, with the higher one on the line
// Slope × F + Offset (another of string 2's tracks, or one of string 1's). It counts from
// First to Last.
struct Member {
  double Weight, Slope, Offset;
  std::int64_t First, Last;  // where it counts
  std::int64_t From, To;     // where the two are these tracks, on one side of their crossing
  double LogWeight;          // ln Weight
};

// The Taylor series of AddGroup go up to τ^Degree at most, and each member's series is cut
// where what it leaves out of either of its two exponentials is below TaylorAccuracy × the
// strongest amplitude. At most 120 pairs (240 exponentials) count at a frequency, so all that
// the series leave out there stays below 2.4e-16 of the strongest amplitude, below what the
// sums' own rounding gives.
constexpr std::size_t Degree = 56;
constexpr double TaylorAccuracy = 1e-18;

// A Taylor series. They are summed eight terms at a time, so there is room past τ^Degree up
// to the next multiple of eight.
constexpr std::size_t SeriesSize = (Degree + 1 + 7) / 8 * 8;
using Series = std::array<double, SeriesSize>;

// c^n / n! for the two decays, n < SeriesSize.
constexpr Series PowersOver(double c) {
  Series powers{1.0};
  for (std::size_t n = 1; n < powers.size(); ++n)
    powers[n] = powers[n - 1] * c / static_cast<double>(n);
  return powers;
}
constexpr auto FastPowers = PowersOver(FastDecay);
constexpr auto SlowPowers = PowersOver(SlowDecay);

// What the series of e^z to z^n leaves out where |z| ≤ r, as a logarithm: at most
// r^(n+1) / (n+1)! times the smaller of e^r (Lagrange's remainder) and 1 / (1 − r / (n+2))
// (the terms left out shrink at least by r / (n+2) each, a geometric series), which is much
// the smaller once r is a few units.
double LogLeftOut(double r, std::size_t n) {
  const double terms =
      static_cast<double>(n + 1) * std::log(r) - std::lgamma(static_cast<double>(n + 2));
  const double ratio = r / static_cast<double>(n + 2);
  return terms + (ratio < 1.0 ? std::min(r, -std::log1p(-ratio)) : r);
}

// The degree an exponential's series needs on a stretch: the first n at which what it leaves
// out, v × e^LogLeftOut(r, n) for an exponent within ±r of the centre's (v its value at the
// centre), lies within the budget, that is where LogLeftOut(r, n) ≤ room with
// room = ln(budget / v). Looked up with r rounded up to a quarter and the room down to a whole
// number, both of which only ask for more terms.
constexpr int SpanSteps = 4;       // table rows per unit of r
constexpr double WidestSpan = 16;  // the widest reach (Reaches)
constexpr int LowestRoom = -42;    // below ln(TaylorAccuracy) = −41.4, the strongest term's
constexpr int Rooms = 64;
// This table and the two of the reaches below are made when the first curve asks for them,
// not at every start of the program (they take a millisecond).
const auto& Degrees() {
  static const auto built = [] {
    std::array<std::array<std::uint8_t, Rooms>,
               static_cast<std::size_t>(WidestSpan * SpanSteps) + 1>
        table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
      const double r = static_cast<double>(i) / SpanSteps;
      for (int j = 0; j < Rooms; ++j) {
        std::size_t n = 0;
        while (n < Degree && r > 0.0 && LogLeftOut(r, n) > LowestRoom + j) ++n;
        table[i][static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(n);
      }
    }
    return table;
  }();
  return built;
}
std::size_t DegreeFor(double span, double room) {
  const double row = std::ceil(span * SpanSteps), column = std::floor(room) - LowestRoom;
  if (!(row <= static_cast<double>(Degrees().size() - 1)) || column < 0.0) return Degree;
  return Degrees()[static_cast<std::size_t>(row)]
                  [static_cast<std::size_t>(std::min(column, static_cast<double>(Rooms - 1)))];
}

// How far an exponential may be expanded. Where an exponent z stays within ±r of the centre,
// the series of e^z to τ^Degree leaves out at most e^LogLeftOut(r, Degree) of the
// exponential's value at the centre, and that value is at most its value at the stretch's
// start times e^r. So an exponential of value v at the start can be expanded to reach r with
// the whole series when v × e^(r + LogLeftOut(r, Degree)) stays below the accuracy: a small
// term can take a wide reach and so a long stretch.
struct Reach {
  double R;          // r
  double LogFactor;  // r + LogLeftOut(r, Degree)
};
const auto& Reaches() {
  static const auto built = [] {
    constexpr double r[] = {0.5, 0.75, 0.9, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5,  3.0,  3.5,  4.0, 4.5,
                            5.0, 5.5,  6.0, 6.5, 7.0,  7.5, 8.0,  9.0, 10.0, 12.0, 14.0, 16.0};
    std::array<Reach, std::size(r)> reaches{};
    for (std::size_t k = 0; k < reaches.size(); ++k)
      reaches[k] = {r[k], r[k] + LogLeftOut(r[k], Degree)};
    return reaches;
  }();
  return built;
}

// The widest reach for an exponential whose logarithm at the stretch's start is logValue,
// against a budget of logBudget = ln(TaylorAccuracy × strongest): looked up by the whole
// part of the room between the two, ReachAt()[⌊logBudget − logValue⌋ − LowestRoom] being the
// widest reach whose factor fits that whole part (and so the room); a room below the table's
// takes the narrowest. The narrowest always does for a term of the curve, whose value is at
// most the strongest amplitude: the narrowest one's factor is below e^0.5 × 0.5^57 / 57!, 3e-94.
const auto& ReachAt() {
  static const auto built = [] {
    std::array<const Reach*, 200> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
      const double room = LowestRoom + static_cast<double>(i);
      std::size_t k = 0;
      while (i > 0 && k + 1 < Reaches().size() && Reaches()[k + 1].LogFactor <= room) ++k;
      table[i] = &Reaches()[k];
    }
    return table;
  }();
  return built;
}
const Reach& ReachFor(double logValue, double logBudget) {
  const double room = std::floor(logBudget - logValue) - LowestRoom;
  const double highest = static_cast<double>(ReachAt().size() - 1);
  return *ReachAt()[static_cast<std::size_t>(std::clamp(room, 0.0, highest))];
}

// Adds Σ series[n] τ^n, n ≤ degree, with τ = (F − Fc) / (b F + d), at the `count`
// frequencies F[0 …] (the ones the bridge plays on a stretch) to values[F − lowest]: Horner's
// rule for eight vectors of frequencies side by side, so that each step is eight independent
// vector multiply-adds, enough to keep the processor's units busy. The lanes past the last
// frequency repeat it: they are computed but not added.
template <int Lanes>
void AddPolynomial(double* values, std::int64_t lowest, const std::int64_t* F, int count, double Fc,
                   double b, double d, const Series& series, std::size_t degree) {
  using Vector = Doubles<Lanes>;
  constexpr int Vectors = 8, Frequencies = Vectors * Lanes;
  for (int from = 0; from < count; from += Frequencies) {
    Vector tau[Vectors], sum[Vectors];
    for (int v = 0; v < Vectors; ++v) {
      Vector f;
      for (int i = 0; i < Lanes; ++i)
        f[i] = static_cast<double>(F[std::min(from + Lanes * v + i, count - 1)]);
      tau[v] = (f - Fc) / (b * f + d);
      sum[v] = Vector{} + series[degree];
    }
    for (std::size_t n = degree; n-- > 0;) {
      const double c = series[n];
      for (int v = 0; v < Vectors; ++v) sum[v] = sum[v] * tau[v] + c;
    }
    double sums[Frequencies];
    std::memcpy(sums, sum, sizeof sums);
    const int size = std::min(Frequencies, count - from);
    for (int i = 0; i < size; ++i) values[F[from + i] - lowest] += sums[i];
  }
}

// A pair of a group that counts on the stretch being summed, with what the stretch needs
// from it: w = ΔSlope d − ΔOffset b, and ln of its weight; on the stretch being summed, the
// reaches of its two exponentials, their values at the centre and ρ (see AddGroup).
struct Counting {
  const Member* Pair;
  double W, LogWeight;
  const Reach *FastReach = nullptr, *SlowReach = nullptr;
  double Fast = 0.0, Slow = 0.0, Rate = 0.0;
};

// Adds the terms of the pairs whose lower partial is the track `lower` of string 2. With
// D(F) = b F + d the denominator of s at the lower partial (b = 0.0207 × its slope,
// d = 0.0207 × its offset + 18.96), each pair's x = 0.24 (ΔSlope F + ΔOffset) / D(F), and
// about a centre F_c, x − x_c = 0.24 w τ / D(F_c) with w = ΔSlope d − ΔOffset b and
// τ = (F − F_c) / D(F). So each exponential e^(−c x) is e^(−c x_c) × e^(c μ τ) with
// μ = −0.24 w / D(F_c), and on a stretch where every |c μ τ| stays within its reach the
// group's exponentials together are one polynomial in τ, the sum of their Taylor series: one
// division and a few products per hertz for the whole group instead of two exponentials per
// pair. Each exponential's reach is as wide as its size allows (ReachFor), and its series
// stops at the degree its size needs; the polynomial has the highest degree any one needs.
template <int Lanes>
void AddGroup(std::vector<double>& values, std::int64_t lowest,
              const std::vector<std::int64_t>& wanted, const Track& lower,
              const std::vector<Member>& members, double strongest) {
  if (members.empty()) return;
  const double b = ScaleSlope * lower.Slope;
  const double d = ScaleSlope * lower.Offset + ScaleOffset;
  const auto D = [b, d](double F) { return b * F + d; };
  const double logBudget = std::log(TaylorAccuracy * strongest);

  // The pairs in the order they start counting. A stretch takes every pair that counts
  // somewhere on it, for the whole stretch: where it does not count, its terms are smaller
  // still, and only make the sum more exact. So a stretch need not end where a pair starts or
  // stops counting, only where a pair it takes stops being the same two tracks on the same
  // side of their crossing (its To), or where one that counts on it is not yet (its From).
  std::vector<const Member*> byFirst;
  for (const Member& m : members) byFirst.push_back(&m);
  std::sort(byFirst.begin(), byFirst.end(),
            [](const Member* x, const Member* y) { return x->First < y->First; });
  auto joining = byFirst.begin();

  std::vector<Counting> counting;
  Series series;
  for (std::int64_t start = (*joining)->First;;) {
    std::erase_if(counting, [&](const Counting& c) { return c.Pair->Last < start; });
    if (counting.empty() && joining != byFirst.end() && (*joining)->First > start)
      start = (*joining)->First;
    if (counting.empty() && joining == byFirst.end()) break;
    const double Fa = static_cast<double>(start);
    double fastest = 0.0;  // the largest 0.24 |w| c / reach
    std::int64_t limit = std::numeric_limits<std::int64_t>::max();  // the taken pairs' To
    const auto reachFromStart = [&](Counting& c) {
      const Member& m = *c.Pair;
      const double x = ScaleNumerator * (m.Slope * Fa + m.Offset - lower.At(Fa)) / D(Fa);
      c.FastReach = &ReachFor(m.LogWeight - FastDecay * x, logBudget);
      c.SlowReach = &ReachFor(m.LogWeight - SlowDecay * x, logBudget);
      fastest =
          std::max(fastest, ScaleNumerator * std::fabs(c.W) *
                                std::max(FastDecay / c.FastReach->R, SlowDecay / c.SlowReach->R));
      limit = std::min(limit, m.To);
    };
    const auto take = [&](const Member& m) {
      counting.push_back(
          {&m, (m.Slope - lower.Slope) * d - (m.Offset - lower.Offset) * b, m.LogWeight});
    };
    for (; joining != byFirst.end() && (*joining)->First <= start; ++joining) take(**joining);
    for (Counting& c : counting) reachFromStart(c);

    // The stretch from start to end with the centre in its middle: |F − F_c| / D(F) is
    // largest at its ends, so it holds every |c μ τ| within its reach when both ends do, that
    // is when 0.24 |w| c / reach × farthest / D(F_c) ≤ 1 for each exponential. The first guess
    // takes D as constant; where that misses, the longest stretch that holds is searched for
    // between. A pair that starts counting on it joins it, if it is already the same tracks at
    // its start, and the stretch is found again; else the stretch ends before the pair is.
    std::int64_t end, centre;
    const auto farthest = [&] {
      const double c = static_cast<double>(centre), e = static_cast<double>(end);
      return std::max((c - Fa) / D(Fa), (e - c) / D(e));
    };
    for (;;) {
      end = limit;
      if (fastest > 0.0)
        end = static_cast<std::int64_t>(
            std::min(static_cast<double>(limit), Fa + 2.0 * std::floor(D(Fa) * D(Fa) / fastest)));
      const auto holds = [&](std::int64_t e) {
        end = e;
        centre = start + (end - start) / 2;
        return fastest * farthest() / D(static_cast<double>(centre)) <= 1.0;
      };
      if (!holds(end)) {  // the longest that holds, between start (which does) and the guess
        std::int64_t good = start, bad = end;
        while (bad - good > 1) {
          const std::int64_t middle = good + (bad - good) / 2;
          (holds(middle) ? good : bad) = middle;
        }
        holds(good);
      }
      if (joining == byFirst.end() || (*joining)->First > end) break;
      const Member& m = **joining;
      if (m.From > start) {
        limit = m.From - 1;
        continue;
      }
      take(m);
      ++joining;
      reachFromStart(counting.back());
    }

    // Each member's series, as far as its size needs. With ρ = −0.24 w / D(F_c) its two
    // exponentials are v_f e^(FastDecay ρ τ) and v_s e^(SlowDecay ρ τ), whose n-th terms are
    // v_f FastPowers[n] ρ^n and v_s SlowPowers[n] ρ^n, and whose exponents stay within
    // ±c |ρ| × the farthest τ of the centre's: each needs the degree DegreeFor gives, and
    // every member's series is summed up to the highest of these (further terms only make
    // a series more exact).
    const double Fc = static_cast<double>(centre);
    const double yc = 1.0 / D(Fc);
    const double tauReach = farthest();
    std::size_t degree = 0;
    for (Counting& c : counting) {
      const Member& m = *c.Pair;
      const double xc = ScaleNumerator * ((m.Slope * Fc + m.Offset) - lower.At(Fc)) * yc;
      c.Rate = -ScaleNumerator * c.W * yc;
      c.Fast = m.Weight * std::exp(-FastDecay * xc);
      c.Slow = m.Weight * std::exp(-SlowDecay * xc);
      const double span = std::fabs(c.Rate) * tauReach;
      degree =
          std::max({degree, DegreeFor(FastDecay * span, logBudget - c.LogWeight + FastDecay * xc),
                    DegreeFor(SlowDecay * span, logBudget - c.LogWeight + SlowDecay * xc)});
    }
    // Each member adds ρ^k (v_f FastPowers[k] − v_s SlowPowers[k]) to series[k], for whole
    // vectors of k; ρ^k for two vectors side by side, each the one before times ρ^(2 Lanes).
    series.fill(0.0);
    for (const Counting& c : counting) {
      using Vector = Doubles<Lanes>;
      double first[2 * Lanes];
      double power = 1.0;
      for (int i = 0; i < 2 * Lanes; ++i, power *= c.Rate) first[i] = power;
      Vector powers[2];
      std::memcpy(powers, first, sizeof powers);
      for (std::size_t k = 0; k <= degree; k += 2 * Lanes)
        for (int h = 0; h < 2; ++h) {
          const std::size_t at = k + h * Lanes;
          Vector fast, slow, sum;
          std::memcpy(&fast, &FastPowers[at], sizeof fast);
          std::memcpy(&slow, &SlowPowers[at], sizeof slow);
          std::memcpy(&sum, &series[at], sizeof sum);
          sum += powers[h] * (c.Fast * fast - c.Slow * slow);
          std::memcpy(&series[at], &sum, sizeof sum);
          powers[h] *= power;  // ρ^(2 Lanes)
        }
    }

    // Only at the frequencies the curve is wanted at.
    const auto first = std::lower_bound(wanted.begin(), wanted.end(), start);
    const auto last = std::upper_bound(first, wanted.end(), end);
    if (last != first)
      AddPolynomial<Lanes>(values.data(), lowest, &*first, static_cast<int>(last - first), Fc, b, d,
                           series, degree);
    start = end + 1;
  }
}

// The whole frequencies from `from` on and up to `to`, held to first … last (an empty range,
// first > last, where none lies there).
std::int64_t FirstFrom(double from, std::int64_t first, std::int64_t last) {
  return static_cast<std::int64_t>(
      std::clamp(std::ceil(from), static_cast<double>(first), static_cast<double>(last + 1)));
}
std::int64_t LastUpTo(double to, std::int64_t first, std::int64_t last) {
  return static_cast<std::int64_t>(
      std::clamp(std::floor(to), static_cast<double>(first - 1), static_cast<double>(last)));
}

// The largest x at which a pair of weight w can still add NegligibleTerm × strongest: beyond
// it, w × e^(−FastDecay·x) is smaller, and the pair's term smaller still.
double CutOff(double weight, double strongest) {
  return std::log(weight / (NegligibleTerm * strongest)) / FastDecay;
}

// The tracks of string 2's partial of factor q from F = lowest to highest; sets `changed` to
// the first F where it no longer sounds as q F, if that comes sooner.
void AddTracks(std::vector<Track>& tracks, double q, double amplitude, const ToneSampling& sampling,
               std::int64_t lowest, std::int64_t highest, std::optional<std::int64_t>& changed) {
  const auto changeAt = [&](std::int64_t F) {
    if (F <= highest && (!changed || F < *changed)) changed = F;
  };
  if (sampling.Rate <= 0.0) {
    tracks.push_back({q, 0.0, amplitude, lowest, highest});
    return;
  }
  if (sampling.Kind == ToneSampling::Above::LeftOut) {
    // Sounds while q F < PassBand × Rate.
    const double cut = sampling.PassBand * sampling.Rate;
    std::int64_t last = LastUpTo(cut / q, lowest, highest);
    while (last >= lowest && q * static_cast<double>(last) >= cut) --last;
    while (last < highest && q * static_cast<double>(last + 1) < cut) ++last;
    if (last >= lowest) tracks.push_back({q, 0.0, amplitude, lowest, last});
    changeAt(last + 1);
    return;
  }
  for (std::int64_t F = lowest; F <= highest;) {
    const double piece = FoldPiece(q * static_cast<double>(F), sampling.Rate);
    if (piece > 0.0) changeAt(F);
    std::int64_t last = LastUpTo((piece + 1.0) * 0.5 * sampling.Rate / q, F, highest);
    while (last > F && FoldPiece(q * static_cast<double>(last), sampling.Rate) > piece) --last;
    while (last < highest && FoldPiece(q * static_cast<double>(last + 1), sampling.Rate) == piece)
      ++last;
    const auto [slope, offset] = FoldedLine(q, piece, sampling.Rate);
    tracks.push_back({slope, offset, amplitude, F, last});
    F = last + 1;
  }
}

// The curve as a sum of three parts, each done its own cheap way:
// - string 1 alone: one constant;
// - a pair whose lower partial is one of string 1's: x is linear in F, AddLinear, for as long
//   as x stays below the cut-off;
// - a pair whose lower partial is one of string 2's tracks: AddGroup, one group for each
//   track.
// Each pair of tracks is split where they cross, so that which is the lower one is fixed on
// each part, and counts where its x stays below the cut-off: x is monotonic on such a part,
// so that is one run of frequencies, found from one linear inequality in F.
template <int Lanes>
std::vector<double> FastCurve(double base, const PartialValues& factors,
                              const PartialValues& amplitudes, const ToneSampling& sampling,
                              std::int64_t lowest, std::int64_t highest,
                              const std::vector<std::int64_t>& wanted,
                              std::optional<std::int64_t>& changed) {
  double strongest = 0.0;
  for (double a : amplitudes) strongest = std::max(strongest, a);
  std::vector<Partial> string1;
  std::vector<Track> tracks;  // string 1's first, then string 2's
  for (std::size_t k = 0; k < factors.size(); ++k) {
    if (amplitudes[k] <= 0.0) continue;
    const double plain = factors[k] * base;
    const std::optional<double> f = SoundingFrequency(plain, sampling);
    if (f) {
      string1.push_back({*f, amplitudes[k]});
      tracks.push_back({0.0, *f, amplitudes[k], lowest, highest});
    }
    if (!f || *f != plain) changed = lowest;
  }
  const std::size_t string2From = tracks.size();
  for (std::size_t k = 0; k < factors.size(); ++k)
    if (amplitudes[k] > 0.0)
      AddTracks(tracks, factors[k], amplitudes[k], sampling, lowest, highest, changed);

  std::vector<double> values(static_cast<std::size_t>(highest - lowest + 1), Roughness(string1));
  std::vector<std::vector<Member>> groups(tracks.size());
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    for (std::size_t j = std::max(i + 1, string2From); j < tracks.size(); ++j) {
      const Track &A = tracks[i], &B = tracks[j];
      const std::int64_t lo = std::max(A.First, B.First), hi = std::min(A.Last, B.Last);
      if (lo > hi) continue;
      const double weight = std::min(A.Amplitude, B.Amplitude);
      const double cut = CutOff(weight, strongest);
      if (cut <= 0.0) continue;

      std::int64_t parts[3] = {lo, hi + 1, hi + 1};  // where the two cross, if they do
      if (A.Slope != B.Slope) {
        const double crossing = (B.Offset - A.Offset) / (A.Slope - B.Slope);
        if (crossing > static_cast<double>(lo) && crossing < static_cast<double>(hi))
          parts[1] = static_cast<std::int64_t>(std::floor(crossing)) + 1;
      }
      for (int p = 0; p < 2; ++p) {
        const std::int64_t s = parts[p], e = parts[p + 1] - 1;
        if (s > e) continue;
        const double middle = 0.5 * static_cast<double>(s + e);
        const bool aLower = A.At(middle) <= B.At(middle);
        const std::size_t lowerIndex = aLower ? i : j;
        const Track &L = aLower ? A : B, &H = aLower ? B : A;
        // x ≤ cut: 0.24 (H − L) ≤ cut (0.0207 L + 18.96), that is slope × F ≤ bound.
        const double slope = ScaleNumerator * (H.Slope - L.Slope) - cut * ScaleSlope * L.Slope;
        const double bound =
            cut * (ScaleSlope * L.Offset + ScaleOffset) - ScaleNumerator * (H.Offset - L.Offset);
        std::int64_t first = s, last = e;
        if (slope > 0.0)
          last = LastUpTo(bound / slope, s, e);
        else if (slope < 0.0)
          first = FirstFrom(bound / slope, s, e);
        else if (bound < 0.0)
          continue;
        if (first > last) continue;
        if (L.Slope == 0.0) {
          const double scale = Scale(L.Offset);
          AddLinear<Lanes>(values, lowest, first, last, weight,
                           scale * (H.At(static_cast<double>(first)) - L.Offset), scale * H.Slope);
        } else {
          groups[lowerIndex].push_back(
              {weight, H.Slope, H.Offset, first, last, s, e, std::log(weight)});
        }
      }
    }
  }
  for (std::size_t t = string2From; t < tracks.size(); ++t)
    AddGroup<Lanes>(values, lowest, wanted, tracks[t], groups[t], strongest);
  // The wanted ones alone: elsewhere the groups' terms are left out.
  std::vector<double> at(wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i)
    at[i] = values[static_cast<std::size_t>(wanted[i] - lowest)];
  return at;
}

// The curve with the widest vectors the processor has. On x86-64 that is four doubles with
// AVX2 and fused multiply-adds (on nearly every processor since 2015, not on some small
// Atom-based ones), else the two of SSE2 that every x86-64 processor has. `flatten` compiles
// all of the curve's own code into the AVX2 function, with its instructions.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx2,fma"), flatten)) std::vector<double> WideCurve(
    double base, const PartialValues& factors, const PartialValues& amplitudes,
    const ToneSampling& sampling, std::int64_t lowest, std::int64_t highest,
    const std::vector<std::int64_t>& wanted, std::optional<std::int64_t>& changed) {
  return FastCurve<4>(base, factors, amplitudes, sampling, lowest, highest, wanted, changed);
}
bool HasWideVectors() {
  static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  return has;
}
#else
std::vector<double> WideCurve(double base, const PartialValues& factors,
                              const PartialValues& amplitudes, const ToneSampling& sampling,
                              std::int64_t lowest, std::int64_t highest,
                              const std::vector<std::int64_t>& wanted,
                              std::optional<std::int64_t>& changed) {
  return FastCurve<2>(base, factors, amplitudes, sampling, lowest, highest, wanted, changed);
}
bool HasWideVectors() {
  return false;
}
#endif

std::atomic<bool> baselineOnly{false};

std::int64_t HighestOf(double base, const ToneSampling& sampling) {
  const std::int64_t lowest = Round(base);
  std::int64_t highest = PlayedFrequency2(base, ShortestLength);
  if (sampling.Playable > 0.0)
    highest = std::min(highest, static_cast<std::int64_t>(std::floor(sampling.Playable)));
  return std::max(highest, lowest);
}

// The frequencies the bridge's places play, up to `highest`.
std::vector<std::int64_t> PlayedUpTo(double base, std::int64_t highest) {
  std::vector<std::int64_t> played = PlayedFrequencies(base);
  std::erase_if(played, [highest](std::int64_t f) { return f > highest; });
  return played;
}

}  // namespace

void UseCurveVectors(CurveVectors vectors) {
  baselineOnly = vectors == CurveVectors::Baseline;
}

CurveVectors CurveVectorsInUse() {
  return HasWideVectors() && !baselineOnly ? CurveVectors::Widest : CurveVectors::Baseline;
}

ToneSampling ListenToneSampling() {
  return {static_cast<double>(SampleRate), ToneSampling::Above::Folds, 0.5, ToneFrequencyLimit};
}

std::optional<double> SoundingFrequency(double frequency, const ToneSampling& sampling) {
  if (sampling.Rate <= 0.0) return frequency;
  if (sampling.Kind == ToneSampling::Above::LeftOut) {
    if (frequency >= sampling.PassBand * sampling.Rate) return std::nullopt;
    return frequency;
  }
  const auto [slope, offset] = FoldedLine(1.0, FoldPiece(frequency, sampling.Rate), sampling.Rate);
  return slope * frequency + offset;
}

std::array<Partial, 16> SoundingPartials(double baseFrequency, double frequency2,
                                         const PartialValues& factors,
                                         const PartialValues& amplitudes,
                                         const ToneSampling& sampling) {
  std::array<Partial, 16> partials;
  for (std::size_t k = 0; k < 8; ++k) {
    const double strings[2] = {baseFrequency, frequency2};
    for (std::size_t s = 0; s < 2; ++s) {
      const std::optional<double> f = SoundingFrequency(factors[k] * strings[s], sampling);
      partials[8 * s + k] = f ? Partial{*f, amplitudes[k]} : Partial{0.0, 0.0};
    }
  }
  return partials;
}

RoughnessCurve::RoughnessCurve(double baseFrequency, const PartialValues& factors,
                               const PartialValues& amplitudes, const ToneSampling& sampling)
    : base_(baseFrequency),
      factors_(factors),
      amplitudes_(amplitudes),
      sampling_(sampling),
      lowest_(Round(baseFrequency)),
      shortest_(PlayedFrequency2(baseFrequency, ShortestLength)) {
  const std::int64_t highest = HighestOf(baseFrequency, sampling);
  frequencies_ = PlayedUpTo(baseFrequency, highest);
  values_ = CurveVectorsInUse() == CurveVectors::Widest
                ? WideCurve(base_, factors, amplitudes, sampling, lowest_, highest, frequencies_,
                            changedFrom_)
                : FastCurve<2>(base_, factors, amplitudes, sampling, lowest_, highest, frequencies_,
                               changedFrom_);
  maximum_ = *std::max_element(values_.begin(), values_.end());
}

std::optional<std::size_t> RoughnessCurve::IndexOf(std::int64_t frequency) const {
  const auto at = std::lower_bound(frequencies_.begin(), frequencies_.end(), frequency);
  if (at == frequencies_.end() || *at != frequency) return std::nullopt;
  return static_cast<std::size_t>(at - frequencies_.begin());
}

double RoughnessCurve::AtFrequency(std::int64_t frequency) const {
  const std::optional<std::size_t> index = IndexOf(frequency);
  if (!index) throw std::out_of_range("no roughness at " + std::to_string(frequency) + " Hz");
  return values_[*index];
}

std::vector<double> RoughnessCurveReference(double baseFrequency, const PartialValues& factors,
                                            const PartialValues& amplitudes,
                                            const ToneSampling& sampling) {
  std::vector<double> values;
  for (std::int64_t F : PlayedUpTo(baseFrequency, HighestOf(baseFrequency, sampling)))
    values.push_back(Roughness(
        SoundingPartials(baseFrequency, static_cast<double>(F), factors, amplitudes, sampling)));
  return values;
}

double BridgeLengthFor(double baseFrequency, std::int64_t frequency) {
  const double exact = baseFrequency * FullLength / static_cast<double>(frequency);
  const double below =
      std::clamp(std::floor(exact * 10.0), ShortestLength * 10.0, FullLength * 10.0);
  const double above = std::min(below + 1.0, FullLength * 10.0);
  const auto miss = [&](double tenths) {
    return std::fabs(String2Frequency(baseFrequency, tenths / 10.0) -
                     static_cast<double>(frequency));
  };
  return (miss(above) <= miss(below) ? above : below) / 10.0;
}

std::vector<std::int64_t> PlayedFrequencies(double baseFrequency) {
  std::vector<std::int64_t> played;
  const auto first = static_cast<std::int64_t>(FullLength * 10.0);
  const auto last = static_cast<std::int64_t>(ShortestLength * 10.0);
  played.reserve(static_cast<std::size_t>(first - last + 1));
  for (std::int64_t tenths = first; tenths >= last; --tenths) {
    const std::int64_t frequency =
        PlayedFrequency2(baseFrequency, static_cast<double>(tenths) / 10.0);
    if (played.empty() || frequency != played.back()) played.push_back(frequency);
  }
  return played;
}
