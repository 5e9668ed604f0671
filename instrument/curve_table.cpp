// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrument/curve_table.h"

#include <map>

#include "instrument/curve.h"
#include "instrument/interval_names.h"
#include "instrument/numbers.h"
#include "texts/files.h"

namespace {

// A field as the file holds it: quoted where it holds the separator, a quote or a line break.
std::string Field(const std::string& text) {
  if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
  std::string quoted(1, '"');
  for (const char c : text) {
    quoted.push_back(c);
    if (c == '"') quoted.push_back(c);
  }
  quoted.push_back('"');
  return quoted;
}

std::string Row(const std::vector<std::string>& fields) {
  std::string row;
  for (const std::string& field : fields) {
    if (&field != &fields.front()) row.push_back(';');
    row.append(Field(field));
  }
  row.append("\r\n");
  return row;
}

}  // namespace

QByteArray CurveTable(const ConsonanceCurve& curve, char separator,
                      const std::function<std::string(const char*)>& translate) {
  const RoughnessCurve& roughness = curve.Roughness();
  std::map<std::int64_t, const RoughnessDip*> dips;
  for (const RoughnessDip& dip : curve.Dips()) dips[dip.Frequency] = &dip;

  std::string table = "\xEF\xBB\xBF";  // the byte-order mark
  table += Row({translate(Text::CurveLength.c_str()), translate(Text::CurveFrequency.c_str()),
                translate(Text::CurveRoughness.c_str()), translate(Text::CurveIsDip.c_str()),
                translate(Text::CurveDipName.c_str()), translate(Text::CurveMeeting.c_str())});
  for (const std::int64_t f : PlayedFrequencies(roughness.BaseFrequency())) {
    // The place that plays this frequency (of several, the one nearest its exact length).
    const double length = BridgeLengthFor(roughness.BaseFrequency(), f);
    const std::string lengthText = GeneralFormat(RoundToTenths(length), separator);
    // Empty where the tone is refused.
    std::string percent;
    if (const auto at = roughness.IndexOf(f); at && curve.Playable(length)) {
      const double largest = roughness.Maximum();
      const double level = largest > 0 ? roughness.Values()[*at] / largest : 0.0;
      percent = GeneralFormat(RoundToTenths(level * 100), separator);
    }
    const auto dip = dips.find(f);
    if (dip == dips.end()) {
      table +=
          Row({lengthText, std::to_string(f), percent, translate(Text::CurveNo.c_str()), "", ""});
      continue;
    }
    const RoughnessDip& d = *dip->second;
    const std::string meeting =
        MeetingName(d.Meeting.Partial2, d.Meeting.Partial1, d.Meeting.Folded, translate);
    table += Row({lengthText, std::to_string(f), percent, translate(Text::CurveYes.c_str()),
                  d.Steps ? IntervalName(*d.Steps, translate, curve.Names()) : meeting, meeting});
  }
  return QByteArray::fromStdString(table);
}
