// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/dips.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

// Of two meetings at one dip, the one that names it: partials as the strings make them before
// one the sample rate folds back, then the stronger, then the simpler (lower partial numbers),
// then the lower frequency.
bool Names(const Coincidence& a, const Coincidence& b) {
  if (a.Folded != b.Folded) return !a.Folded;
  if (a.Strength != b.Strength) return a.Strength > b.Strength;
  if (a.Partial1 + a.Partial2 != b.Partial1 + b.Partial2)
    return a.Partial1 + a.Partial2 < b.Partial1 + b.Partial2;
  return a.Frequency < b.Frequency;
}

}  // namespace

std::vector<Coincidence> Coincidences(const RoughnessCurve& curve) {
  std::vector<Coincidence> found;
  const double lowest = static_cast<double>(curve.LowestFrequency());
  const double highest = static_cast<double>(curve.HighestFrequency());
  const ToneSampling& sampling = curve.Sampling();
  for (int k1 = 1; k1 <= 8; ++k1) {
    const double a1 = curve.Amplitudes()[k1 - 1];
    if (a1 <= 0.0) continue;
    const std::optional<double> p =
        SoundingFrequency(curve.Factors()[k1 - 1] * curve.BaseFrequency(), sampling);
    if (!p) continue;
    for (int k2 = 1; k2 <= 8; ++k2) {
      const double a2 = curve.Amplitudes()[k2 - 1];
      if (a2 <= 0.0) continue;
      const double q = curve.Factors()[k2 - 1];
      // q F = p, and where the tone folds, q F = j × rate ± p for every j.
      std::vector<std::pair<double, bool>> at{{*p / q, false}};
      if (sampling.Rate > 0.0 && sampling.Kind == ToneSampling::Above::Folds)
        for (double j = 1.0; (j * sampling.Rate - *p) / q <= highest; ++j) {
          at.push_back({(j * sampling.Rate - *p) / q, true});
          at.push_back({(j * sampling.Rate + *p) / q, true});
        }
      for (const auto& [F, folded] : at) {
        if (F < lowest - 0.5 || F > highest + 0.5) continue;
        if (sampling.Rate > 0.0 && sampling.Kind == ToneSampling::Above::LeftOut &&
            q * F >= sampling.PassBand * sampling.Rate)
          continue;
        found.push_back({F, k2, k1, std::min(a1, a2), folded});
      }
    }
  }
  std::sort(found.begin(), found.end(),
            [](const Coincidence& a, const Coincidence& b) { return a.Frequency < b.Frequency; });
  return found;
}

namespace {

// A minimum of the curve as the bridge plays it, audibly below its surroundings: with the
// meeting that names it where partials meet there, else none.
struct PlayedMinimum {
  std::int64_t Frequency;
  double Depth;
  std::int64_t HalfLow, HalfHigh;
  const Coincidence* Meeting;
  double Beat;
};

std::vector<PlayedMinimum> PlayedMinima(const RoughnessCurve& curve,
                                        const std::vector<Coincidence>& meetings) {
  const double largest = curve.Maximum();
  std::vector<PlayedMinimum> minima;
  if (!(largest > 0.0)) return minima;

  // The curve as the bridge plays it: the frequencies its places play, and their values.
  const std::vector<std::int64_t>& played = curve.Frequencies();
  const std::vector<double>& at = curve.Values();
  const std::size_t n = played.size();

  for (std::size_t i = 0; i < n;) {
    // A run of equal values, i … j.
    std::size_t j = i;
    while (j + 1 < n && at[j + 1] == at[i]) ++j;
    const double v = at[i];
    const bool belowLeft = i == 0 || at[i - 1] > v;  // the first point counts from its right
    const bool belowRight = j + 1 < n && at[j + 1] > v;
    const std::size_t runFirst = i, runLast = j;
    i = j + 1;
    if (!belowLeft || !belowRight) continue;

    const std::size_t middle = (runFirst + runLast) / 2;
    const std::int64_t frequency = played[middle];
    const auto F = static_cast<double>(frequency);

    // The surroundings: the highest played point within a stretched semitone on each side, up
    // to a lower point.
    const auto highestTowards = [&](std::size_t from, int step, double limit) {
      double top = v;
      for (std::size_t k = from;;) {
        if (step < 0 ? k == 0 : k + 1 >= n) break;
        k = step < 0 ? k - 1 : k + 1;
        const auto f = static_cast<double>(played[k]);
        if (step < 0 ? f < limit : f > limit) break;
        if (at[k] < v) break;
        top = std::max(top, at[k]);
      }
      return top;
    };
    const double right = highestTowards(runLast, +1, F * Surroundings);
    const double rim =
        runFirst == 0 ? right : std::min(right, highestTowards(runFirst, -1, F / Surroundings));
    const double depth = rim - v;
    if (depth < RelativeDepth * rim || depth < AbsoluteDepth * largest) continue;

    const auto halfWay = [&](std::size_t from, int step) {
      std::size_t k = from;
      while ((step < 0 ? k > 0 : k + 1 < n) && at[k] < v + 0.5 * depth)
        k = step < 0 ? k - 1 : k + 1;
      return played[k];
    };

    // The meeting that names it, of those that meet or nearly meet at the place: string 2's
    // partial q moves q hertz for each of its hertz, so only a meeting within
    // NearlyMeetsWithin hertz can.
    const std::array<Partial, 16> partials = curve.PartialsAt(F);
    const Coincidence* meeting = nullptr;
    double meetingBeat = 0.0;
    const auto from =
        std::lower_bound(meetings.begin(), meetings.end(), F - NearlyMeetsWithin,
                         [](const Coincidence& c, double f) { return c.Frequency < f; });
    for (auto c = from; c != meetings.end() && c->Frequency <= F + NearlyMeetsWithin; ++c) {
      const double beat =
          std::fabs(partials[std::size_t(PartialCount + c->Partial2 - 1)].Frequency -
                    partials[std::size_t(c->Partial1 - 1)].Frequency);
      if (beat > NearlyMeetsWithin) continue;
      if (!meeting || Names(*c, *meeting)) {
        meeting = &*c;
        meetingBeat = beat;
      }
    }
    minima.push_back(
        {frequency, depth, halfWay(runFirst, -1), halfWay(runLast, +1), meeting, meetingBeat});
  }
  return minima;
}

}  // namespace

std::vector<RoughnessDip> FindDips(const RoughnessCurve& curve, const Octaves& octaves) {
  const std::vector<Coincidence> meetings = Coincidences(curve);
  std::vector<RoughnessDip> dips;
  for (const PlayedMinimum& minimum : PlayedMinima(curve, meetings)) {
    if (!minimum.Meeting) continue;
    RoughnessDip dip;
    dip.Frequency = minimum.Frequency;
    dip.Length = BridgeLengthFor(curve.BaseFrequency(), dip.Frequency);
    dip.Ratio = minimum.Meeting->Frequency / curve.BaseFrequency();
    dip.Depth = minimum.Depth;
    dip.HalfLow = minimum.HalfLow;
    dip.HalfHigh = minimum.HalfHigh;
    dip.Meeting = *minimum.Meeting;
    dip.Beat = minimum.Beat;
    // An interval's name says that the timbre's own partials meet at that ratio of the strings;
    // where only a partial folded back by the sample rate meets, the smooth place comes of the
    // tone's sampling, not of the interval, and the dip is told by its pair alone.
    if (!dip.Meeting.Folded) dip.Steps = StepsOf(dip.Ratio, octaves);
    dips.push_back(dip);
  }
  return dips;
}

std::vector<SmoothValley> SmoothValleys(const RoughnessCurve& curve) {
  std::vector<SmoothValley> valleys;
  for (const PlayedMinimum& minimum : PlayedMinima(curve, Coincidences(curve))) {
    if (minimum.Meeting) continue;
    const double width = 1200.0 * std::log2(static_cast<double>(minimum.HalfHigh) /
                                            static_cast<double>(minimum.HalfLow));
    if (width < ValleyCents) continue;
    valleys.push_back({minimum.Frequency, BridgeLengthFor(curve.BaseFrequency(), minimum.Frequency),
                       minimum.Depth, minimum.HalfLow, minimum.HalfHigh});
  }
  return valleys;
}

std::vector<SmoothStretch> SmoothStretches(const RoughnessCurve& curve) {
  const std::vector<double>& values = curve.Values();
  const std::vector<std::int64_t>& frequencies = curve.Frequencies();
  const double largest = curve.Maximum();
  const double tolerance = FlatVariation * largest, ceiling = SmoothLevel * largest;
  std::vector<SmoothStretch> stretches;
  // For every right end r, the first left end l at which values[l … r] vary by no more than
  // the tolerance (the window's lowest and highest kept in two monotonic queues); a window
  // that spans a semitone and stays low makes its frequencies part of a stretch.
  std::deque<std::size_t> lows, highs;
  std::size_t l = 0, stretchEnd = 0;
  for (std::size_t r = 0; r < values.size(); ++r) {
    while (!lows.empty() && values[lows.back()] >= values[r]) lows.pop_back();
    while (!highs.empty() && values[highs.back()] <= values[r]) highs.pop_back();
    lows.push_back(r);
    highs.push_back(r);
    while (values[highs.front()] - values[lows.front()] > tolerance) {
      ++l;
      if (lows.front() < l) lows.pop_front();
      if (highs.front() < l) highs.pop_front();
    }
    const std::int64_t first = frequencies[l];
    const std::int64_t last = frequencies[r];
    if (values[highs.front()] > ceiling ||
        static_cast<double>(last) < static_cast<double>(first) * Surroundings)
      continue;
    // Joined to the stretch before where it begins at or before that one's end's next place.
    if (!stretches.empty() && l <= stretchEnd + 1)
      stretches.back().Last = last;
    else
      stretches.push_back({first, last});
    stretchEnd = r;
  }
  return stretches;
}

std::vector<BeatingPair> BeatingPairs(const RoughnessCurve& curve, double frequency2,
                                      std::size_t count) {
  const std::array<Partial, 16> partials = curve.PartialsAt(frequency2);
  const auto describe = [&](std::size_t index) {
    const int string = index < 8 ? 1 : 2;
    const std::size_t k = index % 8;
    const double plain = curve.Factors()[k] * (string == 1 ? curve.BaseFrequency() : frequency2);
    return SoundingPartial{string, static_cast<int>(k) + 1, partials[index].Frequency,
                           partials[index].Frequency != plain};
  };
  std::vector<BeatingPair> pairs;
  double total = 0.0;
  for (std::size_t i = 0; i < partials.size(); ++i)
    for (std::size_t j = i + 1; j < partials.size(); ++j) {
      const double r = PairRoughness(partials[i], partials[j]);
      if (!(r > 0.0)) continue;
      total += r;
      SoundingPartial a = describe(i), b = describe(j);
      if (b.Frequency < a.Frequency) std::swap(a, b);
      pairs.push_back({a, b, b.Frequency - a.Frequency, r, 0.0});
    }
  std::stable_sort(pairs.begin(), pairs.end(), [](const BeatingPair& a, const BeatingPair& b) {
    return a.Roughness > b.Roughness;
  });
  std::erase_if(pairs, [total](const BeatingPair& p) { return p.Roughness < 0.01 * total; });
  if (pairs.size() > count) pairs.resize(count);
  for (BeatingPair& p : pairs) p.Share = p.Roughness / total;
  return pairs;
}

std::vector<HeardBeat> HeardBeats(const RoughnessCurve& curve, double frequency2, std::size_t count,
                                  const Coincidence* toldApart) {
  // Every pair that adds a hundredth, merged by their frequencies, then the strongest.
  const std::vector<BeatingPair> pairs = BeatingPairs(curve, frequency2, 16 * 15 / 2);
  std::optional<std::pair<double, double>> apart;
  if (toldApart) {
    const std::array<Partial, 16> partials = curve.PartialsAt(frequency2);
    const double a = partials[std::size_t(toldApart->Partial1 - 1)].Frequency;
    const double b = partials[std::size_t(PartialCount + toldApart->Partial2 - 1)].Frequency;
    apart = std::pair{std::min(a, b), std::max(a, b)};
  }
  std::vector<HeardBeat> beats;
  for (const BeatingPair& pair : pairs) {
    if (apart && pair.Lower.Frequency == apart->first && pair.Higher.Frequency == apart->second)
      continue;
    const auto same = std::find_if(beats.begin(), beats.end(), [&](const HeardBeat& b) {
      return b.Lower == pair.Lower.Frequency && b.Higher == pair.Higher.Frequency;
    });
    if (same != beats.end())
      same->Share += pair.Share;
    else
      beats.push_back({pair.Lower.Frequency, pair.Higher.Frequency, pair.Beat, pair.Share});
  }
  std::stable_sort(beats.begin(), beats.end(),
                   [](const HeardBeat& a, const HeardBeat& b) { return a.Share > b.Share; });
  if (beats.size() > count) beats.resize(count);
  return beats;
}

double MeetingBeat(const RoughnessCurve& curve, const Coincidence& meeting, double frequency2) {
  const std::array<Partial, 16> partials = curve.PartialsAt(frequency2);
  return std::fabs(partials[std::size_t(PartialCount + meeting.Partial2 - 1)].Frequency -
                   partials[std::size_t(meeting.Partial1 - 1)].Frequency);
}

std::vector<PartialPlaces> ToldPairs(const Coincidence* meeting,
                                     const std::vector<BeatingPair>& beating) {
  const auto place = [](int string, int number) {
    return std::size_t((string - 1) * PartialCount + number - 1);
  };
  std::vector<PartialPlaces> pairs;
  if (meeting) pairs.push_back({place(1, meeting->Partial1), place(2, meeting->Partial2)});
  for (const BeatingPair& pair : beating) {
    PartialPlaces places{place(pair.Lower.String, pair.Lower.Number),
                         place(pair.Higher.String, pair.Higher.Number)};
    std::sort(places.begin(), places.end());
    if (std::find(pairs.begin(), pairs.end(), places) == pairs.end()) pairs.push_back(places);
  }
  return pairs;
}
