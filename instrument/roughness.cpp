// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/roughness.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "instrument/intervals.h"
#include "instrument/numbers.h"

namespace {

// The model's constants: s = ScaleNumerator / (ScaleSlope × lower frequency + ScaleOffset),
// and the two decay rates of the dissonance e^(−FastDecay·x) − e^(−SlowDecay·x).
constexpr double ScaleNumerator = 0.24;
constexpr double ScaleSlope = 0.0207;
constexpr double ScaleOffset = 18.96;
constexpr double FastDecay = 3.5;
constexpr double SlowDecay = 5.75;

// The fast curve leaves out every pair term below this fraction of the strongest amplitude.
// With at most 120 pairs among sixteen partials, all that is left out together stays below
// 1.2e-14 of the strongest amplitude, far below anything the curve shows.
constexpr double NegligibleTerm = 1e-16;

double Scale(double lowerFrequency) {
  return ScaleNumerator / (ScaleSlope * lowerFrequency + ScaleOffset);
}

// x of two partials: s × |f1 − f2| with s taken at the lower one.
double Distance(double f1, double f2) {
  return Scale(std::min(f1, f2)) * std::fabs(f1 - f2);
}

double PairRoughness(const Partial& a, const Partial& b) {
  const double x = Distance(a.Frequency, b.Frequency);
  return std::min(a.Amplitude, b.Amplitude) * (std::exp(-FastDecay * x) - std::exp(-SlowDecay * x));
}

// Adds, from F = first to last, the terms of a pair of string 1's partial p and string 2's
// partial q F where q F ≥ p. The lower partial, and with it s, is fixed there and
// x = s (q F − p) grows by s q per hertz, so each exponential is the one before times a
// constant factor. Every Restart steps both start afresh from the library's exp, so the
// products' rounding errors never pile up beyond a few hundred units in the last place.
void AddLinear(std::vector<double>& values, std::int64_t lowest, std::int64_t first,
               std::int64_t last, double weight, double x0, double slope) {
  constexpr std::int64_t Restart = 256;
  const double fastStep = std::exp(-FastDecay * slope);
  const double slowStep = std::exp(-SlowDecay * slope);
  for (std::int64_t from = first; from <= last; from += Restart) {
    const double x = x0 + slope * static_cast<double>(from - first);
    double fast = std::exp(-FastDecay * x), slow = std::exp(-SlowDecay * x);
    const std::int64_t to = std::min(last, from + Restart - 1);
    for (std::int64_t F = from; F <= to; ++F) {
      values[static_cast<std::size_t>(F - lowest)] += weight * (fast - slow);
      fast *= fastStep;
      slow *= slowStep;
    }
  }
}

// A pair whose lower partial is string 2's partial q F, with the higher one at
// u(F) = Slope × F + Offset: another partial of string 2 (Slope = its factor, Offset = 0) or,
// below their coincidence, one of string 1 (Slope = 0, Offset = its frequency). It counts
// from First to Last.
struct Member {
  double Weight, Slope, Offset;
  std::int64_t First, Last;
};

// The Taylor series of AddGroup: every exponent it expands stays within ±Reach, so the terms
// beyond τ^Degree add less than Reach^13 / 13! × e^(2 Reach) < 4e-18 of the exponentials.
constexpr double Reach = 0.25;
constexpr std::size_t Degree = 12;

constexpr auto ReciprocalFactorials = [] {
  std::array<double, Degree + 1> coefficients{};
  double factorial = 1.0;
  for (std::size_t n = 0; n <= Degree; ++n) {
    if (n > 0) factorial *= static_cast<double>(n);
    coefficients[n] = 1.0 / factorial;
  }
  return coefficients;
}();

// Σ series[n] τ^n, in Estrin's order: pairs of terms first, then pairs of pairs, so that the
// sum is a few short chains of arithmetic rather than one long one.
double Polynomial(const std::array<double, Degree + 1>& series, double tau) {
  static_assert(Degree == 12);
  const double tau2 = tau * tau, tau4 = tau2 * tau2, tau8 = tau4 * tau4;
  const double s01 = series[0] + series[1] * tau, s23 = series[2] + series[3] * tau;
  const double s45 = series[4] + series[5] * tau, s67 = series[6] + series[7] * tau;
  const double s89 = series[8] + series[9] * tau, s1011 = series[10] + series[11] * tau;
  const double s0123 = s01 + s23 * tau2, s4567 = s45 + s67 * tau2;
  const double s891011 = s89 + s1011 * tau2;
  return (s0123 + s4567 * tau4) + (s891011 + series[12] * tau4) * tau8;
}

// Adds the terms of the pairs whose lower partial is string 2's partial q F. With
// y = 1 / (b F + 18.96), b = 0.0207 q, each pair's x = 0.24 y (u(F) − q F) is a linear function
// of y, so about a centre F_c each exponential e^(−c x) is e^(−c x_c) × e^(c μ τ) with
// τ = (F − F_c) / (b F + 18.96) and μ = 0.24 (Offset b − (Slope − q) 18.96) / (b F_c + 18.96).
// On a stretch where every |c μ τ| ≤ Reach, the group's exponentials together are one
// polynomial in τ, the sum of their Taylor series: one division and a dozen products per
// hertz for the whole group instead of two exponentials per pair. Stretches also end where a
// pair starts or stops counting, so the pairs in a stretch count all along it.
void AddGroup(std::vector<double>& values, std::int64_t lowest, double q,
              const std::vector<Member>& members) {
  if (members.empty()) return;
  const double b = ScaleSlope * q;
  const auto y = [b](double F) { return 1.0 / (b * F + ScaleOffset); };

  std::vector<std::int64_t> bounds;  // where the set of counting pairs changes
  for (const Member& m : members) {
    bounds.push_back(m.First);
    bounds.push_back(m.Last + 1);
  }
  std::sort(bounds.begin(), bounds.end());

  std::vector<const Member*> counting;
  std::array<double, Degree + 1> series;
  for (std::size_t at = 0; at + 1 < bounds.size(); ++at) {
    const std::int64_t segmentEnd = bounds[at + 1] - 1;
    for (std::int64_t start = bounds[at]; start <= segmentEnd;) {
      counting.clear();
      double fastest = 0.0;  // the largest |Offset b − (Slope − q) 18.96|
      for (const Member& m : members) {
        if (m.First > start || m.Last < start) continue;
        counting.push_back(&m);
        fastest = std::max(fastest, std::fabs(m.Offset * b - (m.Slope - q) * ScaleOffset));
      }
      if (counting.empty()) break;

      // y falls with F, so with y(start) in place of y_c, limit bounds every |c μ|. The centre
      // is as far on as |τ(start)| ≤ Reach / limit allows, the end as far again (τ rises
      // with F towards 1 / b, so there may be no end within the segment).
      const double Fa = static_cast<double>(start);
      const double limit = ScaleNumerator * SlowDecay * fastest * y(Fa);
      const double reach = Reach / limit;  // may be infinite
      const double centre = std::min(Fa + std::floor(reach * (b * Fa + ScaleOffset)),
                                     static_cast<double>(segmentEnd));
      double end = static_cast<double>(segmentEnd);
      if (reach * b < 1.0)
        end = std::min(end, std::floor((centre + reach * ScaleOffset) / (1.0 - reach * b)));

      series.fill(0.0);
      const double yc = y(centre);
      for (const Member* m : counting) {
        const double xc = Distance(q * centre, m->Slope * centre + m->Offset);
        const double rate = ScaleNumerator * (m->Offset * b - (m->Slope - q) * ScaleOffset) * yc;
        const double fast = m->Weight * std::exp(-FastDecay * xc);
        const double slow = m->Weight * std::exp(-SlowDecay * xc);
        double fastPower = 1.0, slowPower = 1.0;  // (c μ)^n for each c
        for (std::size_t n = 0; n <= Degree; ++n) {
          series[n] += (fast * fastPower - slow * slowPower) * ReciprocalFactorials[n];
          fastPower *= FastDecay * rate;
          slowPower *= SlowDecay * rate;
        }
      }

      const std::int64_t last = static_cast<std::int64_t>(end);
      double* out = values.data() + (start - lowest);
      const int count = static_cast<int>(last - start + 1);
      for (int i = 0; i < count; ++i) {
        const double F = Fa + i;
        const double tau = (F - centre) / (b * F + ScaleOffset);
        out[i] += Polynomial(series, tau);
      }
      start = last + 1;
    }
  }
}

// The first whole frequency from `from` on and the last up to `to`, held to the curve's range
// (an empty range where none lies on it).
std::int64_t FirstFrom(double from, std::int64_t lowest, std::int64_t highest) {
  return static_cast<std::int64_t>(
      std::clamp(std::ceil(from), static_cast<double>(lowest), static_cast<double>(highest + 1)));
}
std::int64_t LastUpTo(double to, std::int64_t lowest, std::int64_t highest) {
  return static_cast<std::int64_t>(
      std::clamp(std::floor(to), static_cast<double>(lowest - 1), static_cast<double>(highest)));
}

// The largest x at which a pair of weight w can still add NegligibleTerm × strongest: beyond
// it, w × e^(−FastDecay·x) is smaller, and the pair's term smaller still.
double CutOff(double weight, double strongest) {
  return std::log(weight / (NegligibleTerm * strongest)) / FastDecay;
}

struct Sounding {
  double Factor, Amplitude;
};

// The curve as a sum of three parts, each done its own cheap way:
// - string 1 alone: one constant;
// - a partial p = c B of string 1 below a partial q F of string 2: AddLinear, up to where x
//   passes the cut-off;
// - every pair whose lower partial is one of string 2's: the other of string 2 (x grows with
//   F towards a limit, so a pair that passes the cut-off stays beyond it), or one of string 1
//   above it (x falls as q F nears p, so the pair counts from where x comes under the
//   cut-off): AddGroup, one group for each of string 2's partials.
std::vector<double> FastCurve(double base, const PartialValues& factors,
                              const PartialValues& amplitudes, std::int64_t lowest,
                              std::int64_t highest) {
  std::vector<Sounding> sounding;
  double strongest = 0.0;
  for (std::size_t k = 0; k < factors.size(); ++k) {
    if (amplitudes[k] <= 0.0) continue;
    sounding.push_back({factors[k], amplitudes[k]});
    strongest = std::max(strongest, amplitudes[k]);
  }

  double string1 = 0.0;
  for (std::size_t i = 0; i < sounding.size(); ++i)
    for (std::size_t j = i + 1; j < sounding.size(); ++j)
      string1 += PairRoughness({sounding[i].Factor * base, sounding[i].Amplitude},
                               {sounding[j].Factor * base, sounding[j].Amplitude});
  std::vector<double> values(static_cast<std::size_t>(highest - lowest + 1), string1);

  std::vector<Member> members;
  for (const Sounding& two : sounding) {
    const double q = two.Factor;
    members.clear();
    for (const Sounding& other : sounding) {
      const double weight = std::min(two.Amplitude, other.Amplitude);
      const double cut = CutOff(weight, strongest);
      if (cut <= 0.0) continue;

      // String 2's other partial, when it is the higher: x = a F / (b F + 18.96) ≤ cut while
      // F (a − cut b) ≤ cut × 18.96.
      if (other.Factor > q) {
        const double a = ScaleNumerator * (other.Factor - q), b = ScaleSlope * q;
        const std::int64_t last =
            a <= cut * b ? highest : LastUpTo(cut * ScaleOffset / (a - cut * b), lowest, highest);
        if (last >= lowest) members.push_back({weight, other.Factor, 0.0, lowest, last});
      }

      // String 1's partial p: the first frequency at which q F reaches it.
      const double p = other.Factor * base;
      std::int64_t above = FirstFrom(p / q, lowest, highest);
      while (above > lowest && q * static_cast<double>(above - 1) >= p) --above;
      while (above <= highest && q * static_cast<double>(above) < p) ++above;

      // Below it x = 0.24 (p − q F) / (0.0207 q F + 18.96) ≤ cut from
      // q F (0.24 + 0.0207 cut) ≥ 0.24 p − 18.96 cut on.
      const std::int64_t first = FirstFrom(
          (ScaleNumerator * p - ScaleOffset * cut) / (q * (ScaleNumerator + ScaleSlope * cut)),
          lowest, highest);
      if (first < above) members.push_back({weight, 0.0, p, first, above - 1});

      // Above it x = s (q F − p) ≤ cut up to F = (p + cut / s) / q.
      const double s = Scale(p);
      const std::int64_t last = LastUpTo((p + cut / s) / q, lowest, highest);
      if (above <= last)
        AddLinear(values, lowest, above, last, weight, s * (q * static_cast<double>(above) - p),
                  s * q);
    }
    AddGroup(values, lowest, q, members);
  }
  return values;
}

}  // namespace

double Roughness(std::span<const Partial> partials) {
  double sum = 0.0;
  for (std::size_t i = 0; i < partials.size(); ++i) {
    if (partials[i].Amplitude <= 0.0) continue;
    for (std::size_t j = i + 1; j < partials.size(); ++j)
      if (partials[j].Amplitude > 0.0) sum += PairRoughness(partials[i], partials[j]);
  }
  return sum;
}

RoughnessCurve::RoughnessCurve(double baseFrequency, const PartialValues& factors,
                               const PartialValues& amplitudes)
    : base_(baseFrequency), lowest_(Round(baseFrequency)) {
  values_ = FastCurve(base_, factors, amplitudes, lowest_,
                      PlayedFrequency2(baseFrequency, ShortestLength));
  maximum_ = *std::max_element(values_.begin(), values_.end());
}

double RoughnessCurve::AtFrequency(std::int64_t frequency) const {
  if (frequency < lowest_ || frequency > HighestFrequency())
    throw std::out_of_range("no roughness at " + std::to_string(frequency) + " Hz");
  return values_[static_cast<std::size_t>(frequency - lowest_)];
}

double RoughnessCurve::AtLength(double length) const {
  return AtFrequency(PlayedFrequency2(base_, length));
}

std::vector<RoughnessDip> RoughnessCurve::Dips() const {
  std::vector<RoughnessDip> dips;
  for (std::size_t i : MarkedMinima(values_)) {
    RoughnessDip dip;
    dip.Frequency = lowest_ + static_cast<std::int64_t>(i);
    dip.Length = BridgeLengthFor(base_, dip.Frequency);
    dip.Ratio = FullLength / dip.Length;
    dip.Steps = StretchedSteps(dip.Ratio);
    if (dip.Steps) dip.Interval = IntervalName(*dip.Steps);
    dips.push_back(dip);
  }
  return dips;
}

std::vector<double> RoughnessCurveReference(double baseFrequency, const PartialValues& factors,
                                            const PartialValues& amplitudes) {
  const std::int64_t lowest = Round(baseFrequency);
  const std::int64_t highest = PlayedFrequency2(baseFrequency, ShortestLength);
  std::vector<double> values;
  for (std::int64_t F = lowest; F <= highest; ++F) {
    std::array<Partial, 16> partials;
    for (std::size_t k = 0; k < 8; ++k) {
      partials[k] = {factors[k] * baseFrequency, amplitudes[k]};
      partials[8 + k] = {factors[k] * static_cast<double>(F), amplitudes[k]};
    }
    values.push_back(Roughness(partials));
  }
  return values;
}

std::vector<std::size_t> MarkedMinima(std::span<const double> values) {
  // The curve's turning points, each a run of equal values: its two ends and every run lower
  // or higher than both its neighbours. Between two of them the curve only rises or only
  // falls, so how high it climbs before it meets a lower point can be read off them alone,
  // and a smooth curve has only a few dozen.
  struct Turn {
    double Value;
    std::size_t Middle;
    bool Minimum;
  };
  std::vector<Turn> turns;
  const std::size_t n = values.size();
  for (std::size_t i = 0; i < n;) {
    std::size_t j = i;
    while (j + 1 < n && values[j + 1] == values[i]) ++j;
    const double v = values[i];
    const bool belowLeft = i == 0 || values[i - 1] > v;  // the first point counts from its right
    const bool belowRight = j + 1 < n && values[j + 1] > v;
    const bool aboveBoth = i > 0 && j + 1 < n && values[i - 1] < v && values[j + 1] < v;
    if (i == 0 || j + 1 == n || (belowLeft && belowRight) || aboveBoth)
      turns.push_back({v, (i + j) / 2, belowLeft && belowRight});
    i = j + 1;
  }

  double largest = 0.0;
  for (const Turn& turn : turns) largest = std::max(largest, turn.Value);
  std::vector<std::size_t> marked;
  for (std::size_t t = 0; t < turns.size(); ++t) {
    if (!turns[t].Minimum) continue;
    const double v = turns[t].Value;
    double left = v, right = v;
    for (std::size_t u = t; u-- > 0 && turns[u].Value >= v;) left = std::max(left, turns[u].Value);
    for (std::size_t u = t + 1; u < turns.size() && turns[u].Value >= v; ++u)
      right = std::max(right, turns[u].Value);
    const double prominence = (t == 0 ? right : std::min(left, right)) - v;
    if (prominence > 0.0 && prominence >= 0.01 * largest) marked.push_back(turns[t].Middle);
  }
  return marked;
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

std::optional<int> StretchedSteps(double ratio) {
  if (!(ratio > 0.0)) return std::nullopt;
  const double octaves = std::log2(ratio);
  const double stretchedOctave = std::log2(2.1);
  const std::int64_t steps = Round(12.0 * octaves / stretchedOctave);
  const double cents = 1200.0 * (octaves - static_cast<double>(steps) / 12.0 * stretchedOctave);
  if (steps < 0 || std::fabs(cents) > 10.0) return std::nullopt;
  return static_cast<int>(steps);
}

std::string IntervalName(int steps) {
  return IntervalName(steps, [](const char* part) { return std::string(part); });
}

namespace {
// The pattern with its %1 (and %2) filled in.
std::string Fill(std::string pattern, const std::string& first, const std::string& second = "") {
  for (const auto& [mark, text] : {std::pair{"%1", &first}, std::pair{"%2", &second}})
    if (const std::size_t at = pattern.find(mark); at != std::string::npos)
      pattern.replace(at, 2, *text);
  return pattern;
}
}  // namespace

std::string IntervalName(int steps, const std::function<std::string(const char*)>& translate) {
  if (steps < 0) return "";
  const int octaves = steps / 12, rest = steps % 12;
  if (octaves == 0) return translate(IntervalPart::Within[rest]);
  std::string name = translate(IntervalPart::One);
  if (octaves > 1) {
    const bool inWords = octaves - 2 < static_cast<int>(std::size(IntervalPart::SeveralInWords));
    name = Fill(
        translate(IntervalPart::Several),
        inWords ? translate(IntervalPart::SeveralInWords[octaves - 2]) : std::to_string(octaves));
  }
  if (rest > 0)
    name = Fill(translate(IntervalPart::Sum), name, translate(IntervalPart::Within[rest]));
  return name;
}

std::string RatioText(double length, char separator) {
  // One rounding of the exact quotient to hundredths, then the general format with the
  // zeros it leaves off put back.
  std::string text =
      GeneralFormat(static_cast<double>(Round(100000.0 / length)) / 100.0, separator);
  const std::size_t point = text.find(separator);
  if (point == std::string::npos) {
    text += separator;
    text += "00";
  } else {
    text.append(2 - (text.size() - point - 1), '0');
  }
  return text;
}
