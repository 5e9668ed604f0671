// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/consonance.h"

#include <QFontMetrics>
#include <QScreen>

#include "instrument/numbers.h"
#include "lessons/translate.h"
#include "platform/core/regional.h"

namespace {

// The window's client area: as wide as the main window's, so that a length stands at the
// same x in both.
constexpr int WindowWidth = 754;
constexpr int WindowHeight = 224;

// The plot: the curve's white frame, the heights of the roughest and the smoothest level, the
// rows of the dip labels under the frame (the ratios, the interval names, the ordinary
// string's ratios) and the row with the lengths at the axis' ends.
// The plot stands a little inside the client area, so that the focus ring around it shows; it
// draws in the client area's coordinates all the same.
const QRect Plot(3, 3, 597, WindowHeight - 6);
constexpr int FrameLeft = 34, FrameRight = 585, FrameTop = 8, FrameBottom = 140;
constexpr int RoughY = 16, SmoothY = 134;
constexpr int RowHeight = 14;
constexpr int RatioRow = 145;
constexpr int NameRows = 2;
constexpr int FirstNameRow = RatioRow + RowHeight;
constexpr int HarmonicRow = FirstNameRow + NameRows * RowHeight;
constexpr int EndsRow = HarmonicRow + RowHeight + 2;

// The readout and the help, right of the plot.
constexpr int SideLeft = 604, SideWidth = 146;

const TColor Faint(150, 175, 225);    // the ordinary string's curve
const TColor FaintText(60, 95, 170);  // its check box
const TColor Highlight(0, 120, 60);   // the dip the arrow keys have chosen
const TColor NameColour(80, 80, 80);  // the interval names

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

double LevelY(double level) {
  return SmoothY - level * (SmoothY - RoughY);
}

// The labels' font; the chosen dip's label is bold.
QFont LabelFont(QFont font, bool chosen) {
  font.setBold(chosen);
  return font;
}

QPolygonF Polyline(const std::vector<CurvePoint>& points) {
  QPolygonF line;
  line.reserve(qsizetype(points.size()));
  for (const CurvePoint& point : points) line.append(QPointF(point.X + 0.5, LevelY(point.Level)));
  return line;
}

}  // namespace

TConsonanceWindow::TConsonanceWindow(const Components& components, InstrumentModel& model)
    : c_(components), model_(model) {
  SetSecondaryOf(*c_.Main);
  SetCaption(Tr(Text::ConsonanceTitle));
  SetWidth(WindowWidth + FrameWidth);
  SetHeight(WindowHeight + FrameHeight);

  Kurve = new TPaintBox(*this, "Kurve");
  Kurve->SetBounds(Plot.left(), Plot.top(), Plot.width(), Plot.height());
  Kurve->SetAccessibleName(Tr(Text::Consonance));
  Harmonisk = new TCheckBox(*this, "Harmonisk");
  Harmonisk->SetBounds(SideLeft, 10, SideWidth, 17);
  Harmonisk->SetCaption(Tr(Text::HarmonicString));
  Harmonisk->SetFont({"MS Sans Serif", 11, false, FaintText});
  TLabel** const readout[] = {&Laengde, &Dal, &DalNavn, &Ruhed};
  const char* const names[] = {"Laengde", "Dal", "DalNavn", "Ruhed"};
  for (int i = 0; i < 4; ++i) {
    *readout[i] = new TLabel(*this, names[i]);
    (*readout[i])->SetBounds(SideLeft, 40 + 16 * i, SideWidth, 14);
  }
  HoldTonen = new TCheckBox(*this, "HoldTonen");
  HoldTonen->SetBounds(SideLeft, 108, SideWidth, 17);
  HoldTonen->SetCaption(Tr(Text::HoldTone));
  HoldTonen->SetHint(Tr(Text::HintHoldTone));
  HoldTonen->SetShowHint(true);
  AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), [this] {
    if (HoldTonen->Enabled()) HoldTonen->SetChecked(!HoldTonen->Checked());
  });
  Vejledning = new TMemo(*this, "Vejledning");
  Vejledning->SetBounds(SideLeft - 2, 128, SideWidth + 4, WindowHeight - 130);
  Vejledning->SetBorderless(true);
  Vejledning->SetColor(clBtnFace);
  Vejledning->SetLines(Tr(Text::ConsonanceHelp));
  Beregn.SetInterval(0);
  Beregn.SetEnabled(false);

  Kurve->OnPaint = [this](QPainter& painter) { KurvePaint(painter); };
  Kurve->OnClickAt = [this](QPoint at) { KurveClickAt(at); };
  Kurve->OnDragAt = [this](QPoint at) { KurveDragAt(at); };
  Kurve->OnDragEnd = [this] {
    if (OnDragEnd) OnDragEnd();
  };
  HoldTonen->OnClick = [this] {
    if (OnHoldTonen) OnHoldTonen();
  };
  Kurve->OnKeyDown = [this](int key) { return KurveKeyDown(key); };
  Harmonisk->OnClick = [this] { HarmoniskClick(); };
  Beregn.OnTimer = [this] { BeregnTimer(); };
}

TConsonanceWindow::Timbre TConsonanceWindow::Sounding() const {
  return {model_.BaseFrequency, model_.PartialAmplitudes, Harmonisk->Checked()};
}

// --- Opening, following and hiding.

void TConsonanceWindow::KonsonanskurveClick() {
  if (Visible()) {
    raise();  // from behind other windows
  } else {
    const QScreen* screen = c_.Main->screen();
    move(PlaceBeside(c_.Main->frameGeometry(), QSize(Width(), Height()),
                     screen != nullptr ? screen->availableGeometry() : c_.Main->frameGeometry()));
    Show();
  }
  BeregnTimer();
  activateWindow();
  Kurve->SetFocus();
}

void TConsonanceWindow::opdatersojlerClick() {
  if (!Visible()) return;
  // The bridge's line follows at once, before a tone may hold the thread; a new timbre is
  // computed once the burst of changes it came in is over.
  if (!curve_ || Sounding() != timbre_) Beregn.SetEnabled(true);
  ShowBridge();
}

void TConsonanceWindow::BeregnTimer() {
  Beregn.SetEnabled(false);
  if (!Visible()) return;
  if (!curve_ || Sounding() != timbre_) Rebuild();
  ShowBridge();
}

void TConsonanceWindow::ScreenChange() {
  const CurveAccess access =
      CurveAccessOn({c_.START->Visible(), c_.MemoOpg1->Visible() || c_.MemoOpg2->Visible(),
                     c_.fnaskoforklaring->Visible()});
  c_.Konsonanskurve->SetVisible(access.ButtonShown);
  if (!access.WindowShown && Visible()) {
    reopen_ = true;
    Hide();
  } else if (access.WindowShown && reopen_) {
    reopen_ = false;
    Show();
    BeregnTimer();
  }
}

void TConsonanceWindow::HarmoniskClick() {
  opdatersojlerClick();
}

// --- The curve, the bridge and the labels.

void TConsonanceWindow::Rebuild() {
  timbre_ = Sounding();
  const std::optional<int> highlightedX =
      highlighted_ ? std::optional(curve_->Marks()[*highlighted_].X) : std::nullopt;
  curve_.emplace(timbre_.Base, model_.PartialFactors, timbre_.Amplitudes);
  line_ = Polyline(curve_->Line());
  if (timbre_.Harmonic) {
    harmonic_.emplace(timbre_.Base, HarmonicFactors, timbre_.Amplitudes);
    harmonicLine_ = Polyline(harmonic_->Line());
  } else {
    harmonic_.reset();
    harmonicLine_.clear();
  }
  // The highlight stays with the dip nearest the one it was on.
  highlighted_ = highlightedX ? NearestDip(curve_->Marks(), *highlightedX) : std::nullopt;
  LayOutLabels();
}

std::string TConsonanceWindow::IntervalOf(std::size_t dip) const {
  const std::optional<int> steps = curve_->Dips()[dip].Steps;
  if (!steps) return "";
  return IntervalName(*steps, [](const char* part) { return Tr(part); });
}

QString TConsonanceWindow::DipInWords(std::size_t dip) const {
  const char separator = DecimalSeparator();
  const double length = curve_->Dips()[dip].Length;
  const QString ratio = Q(RatioText(length, separator));
  const QString where = Q(LengthText(length, separator));
  const std::string name = IntervalOf(dip);
  if (name.empty()) return Q(Tr(Text::DescribeDipWithoutName)).arg(ratio, where);
  return Q(Tr(Text::DescribeDip)).arg(ratio, Q(name), where);
}

void TConsonanceWindow::ShowBridge() {
  if (!curve_) return;
  const double length = model_.String2Length;
  const char separator = DecimalSeparator();
  markerX_ = CurveX(length);
  const BridgeReading reading = curve_->Reading(length);
  const QString where = Q(LengthText(length, separator));
  const QString percent = QString::number(reading.RoughnessPercent);

  Laengde->SetCaption(Q(Tr(Text::ReadoutLength)).arg(where).toStdString());
  Ruhed->SetCaption(Q(Tr(Text::ReadoutRoughness)).arg(percent).toStdString());
  QString description;
  if (reading.NearestDip) {
    const std::size_t dip = *reading.NearestDip;
    Dal->SetCaption(Q(Tr(Text::ReadoutDip))
                        .arg(Q(RatioText(curve_->Dips()[dip].Length, separator)))
                        .toStdString());
    DalNavn->SetCaption(IntervalOf(dip));
    description = Q(Tr(Text::DescribeBridge)).arg(where, percent, DipInWords(dip));
  } else {
    Dal->SetCaption(Tr(Text::ReadoutNoDip));
    DalNavn->SetCaption("");
    description = Q(Tr(Text::DescribeBridgeNoDip)).arg(where, percent);
  }
  if (highlighted_)
    description += ' ' + Q(Tr(Text::DescribeChosenDip)).arg(DipInWords(*highlighted_));
  Kurve->SetAccessibleDescription(description.toStdString());
  SetAccessibleDescription(description.toStdString());
  Kurve->Invalidate();
}

void TConsonanceWindow::LayOutLabels() {
  const QFontMetrics metrics(Kurve->font());
  const QFontMetrics chosenMetrics(LabelFont(Kurve->font(), true));
  const char separator = DecimalSeparator();
  std::vector<DipLabel> wanted, wantedHarmonic;
  std::vector<QString> ratios, names;
  for (std::size_t i = 0; i < curve_->Dips().size(); ++i) {
    ratios.push_back(Q(RatioText(curve_->Dips()[i].Length, separator)));
    names.push_back(Q(IntervalOf(i)));
    const DipMark& mark = curve_->Marks()[i];
    const bool chosen = highlighted_ == i;
    const QFontMetrics& m = chosen ? chosenMetrics : metrics;
    wanted.push_back({mark.X, mark.Level, m.horizontalAdvance(ratios.back()),
                      names.back().isEmpty() ? 0 : m.horizontalAdvance(names.back()), chosen});
  }
  const std::vector<LabelPlace> places =
      PlaceLabels(wanted, Plot.left(), Plot.right() + 1, NameRows);
  labels_.clear();
  harmonicLabels_.clear();
  for (std::size_t i = 0; harmonic_ && i < harmonic_->Dips().size(); ++i) {
    const DipMark& mark = harmonic_->Marks()[i];
    const QString ratio = Q(RatioText(harmonic_->Dips()[i].Length, separator));
    const int width = metrics.horizontalAdvance(ratio);
    harmonicLabels_.push_back({i, ratio, QRect(0, HarmonicRow, width, RowHeight), {}, {}});
    wantedHarmonic.push_back({mark.X, mark.Level, width, 0, false});
  }
  const std::vector<LabelPlace> harmonicPlaces =
      PlaceLabels(wantedHarmonic, Plot.left(), Plot.right() + 1, 0);
  std::erase_if(harmonicLabels_,
                [&](const DrawnLabel& label) { return !harmonicPlaces[label.Dip].Shown; });
  for (DrawnLabel& label : harmonicLabels_)
    label.RatioBox.moveLeft(harmonicPlaces[label.Dip].RatioLeft);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const LabelPlace& place = places[i];
    if (!place.Shown) continue;
    DrawnLabel label{i, ratios[i],
                     QRect(place.RatioLeft, RatioRow, wanted[i].RatioWidth, RowHeight), QString(),
                     QRect()};
    if (place.NameRow) {
      label.Name = names[i];
      label.NameBox = QRect(place.NameLeft, FirstNameRow + *place.NameRow * RowHeight,
                            wanted[i].NameWidth, RowHeight);
    }
    labels_.push_back(label);
  }
}

// --- Clicks and keys.

bool TConsonanceWindow::Choose(double length) {
  return OnChooseLength && OnChooseLength(length);
}

void TConsonanceWindow::KurveClickAt(QPoint at) {
  if (!curve_) return;
  const int x = at.x() + Plot.left();  // in the client area, the bridge's scale
  const std::optional<std::size_t> dip = curve_->ClickedDip(x);
  if (!Choose(curve_->ClickedLength(x))) return;
  // The keys go on from where the click went: its dip, or the bridge off every dip.
  if (dip != highlighted_) {
    highlighted_ = dip;
    LayOutLabels();
    ShowBridge();
  }
}

// The bridge follows a drag to the places the curve is drawn at, held within the axis.
void TConsonanceWindow::KurveDragAt(QPoint at) {
  if (!OnDragLength) return;
  const int x = std::clamp(at.x() + Plot.left(), LongestX(), ShortestX());
  OnDragLength(DraggedLength(model_.BaseFrequency, x));
}

bool TConsonanceWindow::KurveKeyDown(int key) {
  if (!curve_) return false;
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
      highlighted_ = StepDip(curve_->Marks(), highlighted_, markerX_,
                             key == Qt::Key_Left ? Toward::Longer : Toward::Shorter);
      LayOutLabels();
      ShowBridge();
      return true;
    case Qt::Key_Space:
      if (highlighted_) Choose(curve_->Dips()[*highlighted_].Length);
      return true;
    case Qt::Key_Escape:
      Hide();
      return true;
    default:
      return false;
  }
}

// --- Painting.

void TConsonanceWindow::KurvePaint(QPainter& painter) {
  painter.translate(-Plot.topLeft());  // the client area's coordinates
  const QRect frame(FrameLeft, FrameTop, FrameRight - FrameLeft, FrameBottom - FrameTop);
  painter.fillRect(frame, clWhite);
  painter.setPen(clBtnShadow);
  painter.drawRect(frame.adjusted(0, 0, -1, -1));

  // The legend of the levels, and the lengths at the axis' ends.
  painter.setPen(clWindowText);
  const int legendRight = FrameLeft - 3;
  {
    // A word longer than the room beside the frame (in another language) is set smaller.
    const QString rough = Q(Tr(Text::Rough)), smooth = Q(Tr(Text::Smooth));
    const int widest = std::max(painter.fontMetrics().horizontalAdvance(rough),
                                painter.fontMetrics().horizontalAdvance(smooth));
    painter.save();
    if (widest > legendRight) {
      QFont smaller = painter.font();
      smaller.setPixelSize(std::max(6, smaller.pixelSize() * legendRight / widest));
      painter.setFont(smaller);
    }
    painter.drawText(QRect(0, RoughY - RowHeight / 2, legendRight, RowHeight),
                     Qt::AlignRight | Qt::AlignVCenter, rough);
    painter.drawText(QRect(0, SmoothY - RowHeight / 2, legendRight, RowHeight),
                     Qt::AlignRight | Qt::AlignVCenter, smooth);
    painter.restore();
  }
  painter.setPen(clGray);
  const QRect ends(FrameLeft, EndsRow, FrameRight - FrameLeft, RowHeight);
  for (const auto& [length, side] :
       {std::pair{FullLength, Qt::AlignLeft}, std::pair{ShortestLength, Qt::AlignRight}})
    painter.drawText(ends, side | Qt::AlignVCenter,
                     Q(Tr(Text::Length) + " " + GeneralFormat(length, DecimalSeparator())));
  if (!curve_) return;

  painter.setRenderHint(QPainter::Antialiasing);
  // A curve, and a dot on each of its marked dips.
  const auto drawCurve = [&](const QPolygonF& line, const ConsonanceCurve& curve, QColor colour) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 1.5));
    painter.drawPolyline(line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const DipMark& mark : curve.Marks())
      painter.drawEllipse(QPointF(mark.X + 0.5, LevelY(mark.Level)), 2.5, 2.5);
  };
  if (harmonic_) drawCurve(harmonicLine_, *harmonic_, Faint);
  drawCurve(line_, *curve_, clBlack);
  if (highlighted_) {
    const DipMark& mark = curve_->Marks()[*highlighted_];
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Highlight, 1, Qt::DashLine));
    painter.drawLine(QPointF(mark.X + 0.5, FrameTop + 1), QPointF(mark.X + 0.5, FrameBottom - 1));
    painter.setPen(QPen(Highlight, 2));
    painter.drawEllipse(QPointF(mark.X + 0.5, LevelY(mark.Level)), 6, 6);
  }
  painter.setRenderHint(QPainter::Antialiasing, false);

  // The labels, each with a tick from the frame to its dip's ratio.
  for (const DrawnLabel& label : labels_) {
    const bool chosen = highlighted_ == label.Dip;
    const int x = curve_->Marks()[label.Dip].X;
    painter.setPen(clGray);
    painter.drawLine(x, FrameBottom, x, RatioRow);
    painter.setFont(LabelFont(Kurve->font(), chosen));
    painter.setPen(chosen ? Highlight : clWindowText);
    painter.drawText(label.RatioBox, Qt::AlignLeft | Qt::AlignVCenter, label.Ratio);
    if (!label.Name.isEmpty()) {
      painter.setPen(chosen ? Highlight : NameColour);
      painter.drawText(label.NameBox, Qt::AlignLeft | Qt::AlignVCenter, label.Name);
    }
    painter.setFont(Kurve->font());
  }

  painter.setPen(FaintText);
  for (const DrawnLabel& label : harmonicLabels_)
    painter.drawText(label.RatioBox, Qt::AlignLeft | Qt::AlignVCenter, label.Ratio);

  // The bridge: a red line as wide as its middle pixel and one either side.
  painter.fillRect(markerX_ - 1, FrameTop + 1, 3, FrameBottom - FrameTop - 2, clRed);
}
