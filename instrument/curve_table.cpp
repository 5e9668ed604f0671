// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/curve_table.h"

#include <map>

#include "instrument/csv.h"
#include "instrument/curve.h"
#include "instrument/interval_names.h"
#include "instrument/numbers.h"
#include "texts/files.h"

// Indexes the curve's dips by frequency, then makes one pass over the played frequencies and
// writes one row of six fields for each, dip or not. Texts go through translate. Numbers with a
// fraction take separator as their decimal sign, which is separate from the ';' between fields.
QByteArray CurveTable(const ConsonanceCurve& curve, char separator,
                      const std::function<std::string(const char*)>& translate) {
  const RoughnessCurve& roughness = curve.Roughness();
  std::map<std::int64_t, const RoughnessDip*> dips;
  for (const RoughnessDip& dip : curve.Dips()) dips[dip.Frequency] = &dip;

  CsvWriter table(';');
  table.Row({translate(Text::CurveLength.c_str()), translate(Text::CurveFrequency.c_str()),
             translate(Text::CurveRoughness.c_str()), translate(Text::CurveIsDip.c_str()),
             translate(Text::CurveDipName.c_str()), translate(Text::CurveMeeting.c_str())});
  for (const std::int64_t f : PlayedFrequencies(roughness.BaseFrequency())) {
    // The place that plays this frequency (of several, the one nearest its exact length).
    const double length = BridgeLengthFor(roughness.BaseFrequency(), f);
    const std::string lengthText = GeneralFormat(RoundToTenths(length), separator);
    // Empty where the tone is refused.
    std::string percent;
    // The field stays empty unless the curve has a value at f and the place is playable, so empty
    // differs from 0.
    if (const auto at = roughness.IndexOf(f); at && curve.Playable(length)) {
      const double largest = roughness.Maximum();
      // A value of 0.5 under a maximum of 2 gives 0.25, written as 25.
      const double level = largest > 0 ? roughness.Values()[*at] / largest : 0.0;
      percent = GeneralFormat(RoundToTenths(level * 100), separator);
    }
    const auto dip = dips.find(f);
    if (dip == dips.end()) {
      table.Row({lengthText, std::to_string(f), percent, translate(Text::CurveNo.c_str()), "", ""});
      continue;
    }
    const RoughnessDip& d = *dip->second;
    // String 2's partial goes first; both are ints, so their types don't show a swap.
    const std::string meeting =
        MeetingName(d.Meeting.Partial2, d.Meeting.Partial1, d.Meeting.Folded, translate);
    // A dip without Steps, such as one at a folded meeting, has its pair in the name column too.
    table.Row({lengthText, std::to_string(f), percent, translate(Text::CurveYes.c_str()),
               d.Steps ? IntervalName(*d.Steps, translate, curve.Names()) : meeting, meeting});
  }
  return QByteArray::fromStdString(table.Text());
}
