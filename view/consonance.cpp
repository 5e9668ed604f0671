// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/consonance.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <cmath>

#include "instrument/livetone.h"
#include "instrument/numbers.h"
#include "instrument/tone.h"
#include "platform/core/regional.h"
#include "texts/translate.h"

namespace {

// The window's client area: as wide as the main window's, so that a length stands at the
// same x in both.
constexpr int WindowWidth = 754;
constexpr int WindowHeight = 224;

// The plot: the curve's white frame, the heights of the roughest and the smoothest level,
// under the frame the band of coincidence ticks and the bars of the smooth stretches, then
// the rows of the dip labels (the ratios, the names, the ordinary string's ratios) and the
// row with the lengths at the axis' ends and the legend (TConsonanceWindow::Rows).
constexpr int FrameLeft = 34, FrameRight = 585, FrameTop = 8;
// The roughest level stands this far below the frame's top.
constexpr int RoughBelowTop = 7;
constexpr int TickHeight = 6;  // the longest coincidence tick, for full amplitude
constexpr int SmoothBarHeight = 3;
constexpr int RowHeight = 14;
// The plot's white frame is at least this tall wherever the window is tall enough for it: the
// plot drops the row of the axis' ends and the legend, then its second row of names. Below
// ReadableHeight (a low screen with a desktop's panel) the plot is compact: its frame reaches
// from near the top of the client area to near its bottom, and the ticks, the smooth bars and
// the dip labels stand in a band at the bottom inside it, under the curve's smooth level, so
// that the frame stays this tall down to the least height of all and the curve's own height
// loses only what the labels need.
constexpr int ReadableFrame = 100;
// The least client height of all: the compact plot's frame ReadableFrame tall.
constexpr int ShortestHeight = 108;
// The compact plot's frame: 1 pixel inside the plot's area at the top and at the bottom (the
// focus ring around the area stays clear of it).
constexpr int CompactFrameTop = 4, CompactBottomAir = 4;
// The compact plot keeps its row of names only while the curve keeps this much height with it.
constexpr int CompactCurveWithNames = 80;
constexpr std::size_t WhyBeatingCount = 3;  // the beating pairs Why tells of
// The window follows a held ▶▶ (a step every 10 ms) painting at most once in this time
// (TForm::SetPaintInterval): its line and readouts for every second or third step, the last
// step's always. Each paint, with its round trip to the X server, costs about as much as one
// of the main window's, which paints every step.
constexpr int CurvePaintInterval = 25;

// The plot stands a little inside the client area, so that the focus ring around it shows; it
// draws in the client area's coordinates all the same.
QRect PlotAreaFor(int clientHeight) {
  return QRect(3, 3, 597, clientHeight - 6);
}

// The readouts, the toggles, the beating pairs and the help, right of the plot. On the wide
// window (the one every screen from 1280 × 720 up has room for) in two columns: the readouts
// and the toggles, and beside them, wide enough for a beating pair on one line, the beating
// pairs over the help. On a narrow screen the readouts, the toggles and the help in one column
// right of the plot, and the beating pairs under the plot, as wide as it. The window may be
// made larger: the plot grows in height, the columns in width and height.
constexpr int SideLeft = 604, SideWidth = 146, SideStep = 150;
constexpr int WideWidth = WindowWidth + 300;
constexpr int WhyTop = 145, SideFixedBottom = 143;
// The gap between the beating pairs and the help, and the air under them.
constexpr int SideGap = 2, SideBottomAir = 3;
// The readouts' bottom on the wide window: from 4 pixels down, the check box and five lines.
constexpr int WideReadoutsBottom = 4 + 20 + 15 * 5;
// The lines the beating pairs want on the wide window: where the bridge stands, the meeting
// (over two lines) and three pairs, and one line to spare for a pair that wraps.
constexpr int WhyLinesWanted = 7;
// Under the plot of the narrow window, where no line wraps: where the bridge stands, the
// meeting and three pairs, and one line to spare (a memo whose lines just fill it may still
// show its scroll bar).
constexpr int StackedWhyLines = 6;
// The window's shapes (TConsonanceWindow::Shapes): the wide one with the plot's frame at its
// readable height; the narrow one, for a screen too narrow for the wide one, with the beating
// pairs under the plot; the wide one lower still; and the narrow one lower, with fewer lines of
// the pairs (they scroll, and say so).
enum Shape : std::size_t { WideShape, OneColumn, WideLow, OneColumnCramped };

const TColor Faint(150, 175, 225);          // the ordinary string's curve
const TColor FaintText(60, 95, 170);        // its check box and ratios
const TColor Highlight(0, 120, 60);         // the dip the arrow keys have chosen
const TColor NameColour(80, 80, 80);        // the interval names
const TColor FoldedShade(255, 239, 214);    // where the tone folds a partial back
const TColor RefusedShade(222, 222, 222);   // where the tone is refused
const TColor SmoothBar(120, 190, 130);      // a flat smooth stretch
const TColor TickColour(90, 90, 90);        // a coincidence
const TColor BetweenPlaces(150, 150, 150);  // the line across a gap between two places

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

double LevelY(const TConsonanceWindow::Rows& rows, double level) {
  return rows.SmoothY - level * (rows.SmoothY - rows.RoughY);
}

// The labels' font; the chosen dip's label is bold.
QFont LabelFont(QFont font, bool chosen) {
  font.setBold(chosen);
  return font;
}

QPolygonF Polyline(const TConsonanceWindow::Rows& rows, const std::vector<CurvePoint>& points) {
  QPolygonF line;
  line.reserve(qsizetype(points.size()));
  for (const CurvePoint& point : points)
    line.append(QPointF(point.X + 0.5, LevelY(rows, point.Level)));
  return line;
}

// A dip's interval in whole cents as a screen reader is told it, in the window's number
// format: the same figure as its readout and its label on the interval's axis.
QString SpokenCents(double ratio) {
  return Q(GeneralFormat(std::round(Cents(ratio)), DecimalSeparator()));
}

// How strongly a dip is drawn: from a faint small dot for a dip just deep enough to count to a
// full black one for a third of the curve's height and more.
double Strength(double depth) {
  return std::clamp(depth / 0.3, 0.0, 1.0);
}

}  // namespace

namespace {
// The rows under the plot's frame: ticks and the smooth bar, the ratios, `names` rows of names,
// the ordinary string's ratios and, with `ends`, the row of the axis' ends and the legend;
// then 3 pixels and a little air above the client's bottom (on a lean plot only the 3 pixels
// the focus ring needs and 2 more).
int RowsBelowFrame(int names, bool ends) {
  return 12 + RowHeight * (2 + names) + (ends ? 1 + RowHeight + 11 : 5);
}
// The least client height at which the plot's frame is ReadableFrame tall.
constexpr int ReadableHeight = FrameTop + ReadableFrame + 12 + 2 * RowHeight + 5;
}  // namespace

TConsonanceWindow::Rows TConsonanceWindow::RowsFor(int clientHeight, bool harmonic) {
  Rows rows;
  rows.Compact = clientHeight < ReadableHeight;
  rows.Ends = false;
  rows.NameRows = 0;
  if (rows.Compact) {
    // From the frame's bottom up: the ordinary string's ratios (while they are shown), the
    // names, the ratios, the smooth bars, the ticks, then the curve's smooth level.
    clientHeight = std::max(clientHeight, ShortestHeight);
    rows.FrameTop = CompactFrameTop;
    rows.RoughY = rows.FrameTop + RoughBelowTop;
    rows.FrameBottom = clientHeight - CompactBottomAir;
    const auto place = [&](int names) {
      rows.NameRows = names;
      rows.HarmonicRow = rows.FrameBottom - 1 - (harmonic ? RowHeight : 0);
      rows.FirstNameRow = rows.HarmonicRow - names * RowHeight;
      rows.RatioRow = rows.FirstNameRow - RowHeight;
      rows.SmoothBarTop = rows.RatioRow - 1 - SmoothBarHeight;
      rows.TickTop = rows.SmoothBarTop - 1 - TickHeight;
      rows.SmoothY = rows.TickTop - 3;
      rows.CurveBottom = rows.TickTop - 1;
    };
    place(1);
    if (rows.SmoothY - rows.RoughY < CompactCurveWithNames) place(0);
    rows.EndsRow = rows.FrameBottom;
    return rows;
  }
  // The richest rows that leave the frame its readable height, else the leanest.
  for (const auto& [names, ends] : {std::pair{2, true}, std::pair{1, true}, std::pair{1, false}})
    if (clientHeight - FrameTop - RowsBelowFrame(names, ends) >= ReadableFrame) {
      rows.NameRows = names;
      rows.Ends = ends;
      break;
    }
  rows.FrameTop = FrameTop;
  rows.RoughY = FrameTop + RoughBelowTop;
  rows.FrameBottom = clientHeight - RowsBelowFrame(rows.NameRows, rows.Ends);
  rows.CurveBottom = rows.FrameBottom;
  rows.SmoothY = rows.FrameBottom - 6;
  rows.TickTop = rows.FrameBottom + 1;
  rows.SmoothBarTop = rows.TickTop + TickHeight + 1;
  rows.RatioRow = rows.SmoothBarTop + SmoothBarHeight + 1;
  rows.FirstNameRow = rows.RatioRow + RowHeight;
  rows.HarmonicRow = rows.FirstNameRow + rows.NameRows * RowHeight;
  rows.EndsRow = rows.HarmonicRow + RowHeight + 1;
  return rows;
}

void TConsonanceWindow::SetClientSize(bool wide, int clientHeight) {
  clientHeight = std::max(clientHeight, ShortestHeight);
  setMinimumHeight(wide ? ShortestHeight : SideFixedBottom + 3);
  resize(wide ? WideWidth : WindowWidth, clientHeight);
  LayOut(width(), height());
}

void TConsonanceWindow::resizeEvent(QResizeEvent* event) {
  TForm::resizeEvent(event);
  LayOut(width(), height());
}

void TConsonanceWindow::LayOut(int clientWidth, int clientHeight) {
  if (!Plot || !Why || !Help) return;  // a resize while the window is being made
  clientWidth = std::max(clientWidth, WindowWidth);
  const bool wide = clientWidth >= WideWidth;
  // The one column needs its readouts and toggles whole.
  const int lowest = wide ? ShortestHeight : SideFixedBottom + 3;
  setMinimumHeight(lowest);
  clientHeight = std::max(clientHeight, lowest);
  if (clientHeight == clientHeight_ && clientWidth == clientWidth_) return;
  clientHeight_ = clientHeight;
  clientWidth_ = clientWidth;
  wide_ = wide;
  // On the narrow window the beating pairs stand under the plot, as wide as it, so that each
  // pair takes one line: the plot keeps the least height at which its frame reads, the pairs
  // get up to StackedWhyLines lines under it, and the plot grows into what is left.
  int plotHeight = clientHeight;
  const int oldWhyRoom = whyRoom_;
  whyRoom_ = 0;
  if (!wide) {
    whyRoom_ =
        std::min(StackedWhyLines, Why->LinesIn(clientHeight - SideBottomAir - ShortestHeight));
    if (whyRoom_ < 2) whyRoom_ = 0;
    if (whyRoom_ > 0) plotHeight = clientHeight - SideBottomAir - Why->HeightFor(whyRoom_);
  }
  plotHeight_ = plotHeight;
  rows_ = RowsFor(plotHeight, harmonic_.has_value());
  plotArea_ = PlotAreaFor(plotHeight);
  Plot->SetBounds(plotArea_.left(), plotArea_.top(), plotArea_.width(), plotArea_.height());
  // The beating pairs and the help show whole lines (no line is cut in half); each scrolls,
  // with a scroll bar, when its text is longer.
  // On a wide window too low for the toggles under the readouts, the readouts stand a little
  // closer, so that a line under them is left for the pointer to the help.
  const bool low = wide && clientHeight - SideBottomAir < WideReadoutsBottom + 2 + 36;
  const int top = !wide ? 10 : low ? 2 : 4, step = low ? 14 : 15;
  OrdinaryString->SetBounds(SideLeft, top, SideWidth, 17);
  TLabel* const readout[] = {LengthReadout, DipReadout, DipNameReadout, RoughnessReadout,
                             RoughnessScale};
  for (int i = 0; i < 5; ++i) readout[i]->SetBounds(SideLeft, top + 20 + step * i, SideWidth, 14);
  const int readoutsBottom = top + 20 + step * 5;
  int whyLines = 0, helpLines = 0, whyTop = WhyTop, helpTop = 0;
  int columnLeft = SideLeft, columnWidth = clientWidth - SideLeft - 4;
  if (wide) {
    // The toggles under the readouts where there is room, else side by side over the beating
    // pairs.
    columnLeft = SideLeft + SideStep;
    columnWidth = clientWidth - columnLeft - 4;
    if (!low) {
      HoldTone->SetBounds(SideLeft, readoutsBottom + 2, SideWidth, 17);
      ToneShown->SetBounds(SideLeft, readoutsBottom + 20, SideWidth, 14);
      whyTop = top;
    } else {
      HoldTone->SetBounds(columnLeft, top, columnWidth / 2 - 2, 17);
      ToneShown->SetBounds(columnLeft + columnWidth / 2, top + 2, columnWidth - columnWidth / 2,
                           14);
      whyTop = top + 19;
    }
    const int lines = Why->LinesIn(clientHeight - SideBottomAir - whyTop);
    whyLines = std::min(lines, WhyLinesWanted);
    helpTop = whyTop + Why->HeightFor(whyLines) + SideGap;
    helpLines = Help->LinesIn(clientHeight - SideBottomAir - helpTop);
    if (helpLines < 2) helpLines = 0;
    Why->SetBounds(columnLeft - 2, whyTop, columnWidth + 4, Why->HeightFor(whyLines));
    Why->SetReadingPlace(Why->Widget().pos());
    Help->SetBounds(columnLeft - 2, helpTop, columnWidth + 4, Help->HeightFor(helpLines));
  } else {
    HoldTone->SetBounds(SideLeft, 111, columnWidth, 17);
    ToneShown->SetBounds(SideLeft, 129, columnWidth, 14);
    // The pairs under the plot; the help in the column under the toggles, where two lines of
    // it fit.
    whyLines = whyRoom_;
    Why->SetBounds(1, plotHeight, plotArea_.right() + 2, Why->HeightFor(whyLines));
    helpTop = WhyTop + SideGap - 1;
    helpLines = Help->LinesIn(clientHeight - SideBottomAir - helpTop);
    if (helpLines < 2) helpLines = 0;
    Help->SetBounds(columnLeft - 2, helpTop, columnWidth + 4, Help->HeightFor(helpLines));
    // Tab reads the pairs after the toggles, before the help, as on the wide window.
    Why->SetReadingPlace(QPoint(SideLeft, helpTop - 1));
  }
  Why->SetVisible(whyLines > 0);
  Help->SetVisible(helpLines > 0);
  // Without room for the help, the readouts' column says where it is, where it has a line to
  // spare: under the readouts on the wide window whose toggles stand beside them, else under
  // the toggles.
  const int pointerTop =
      wide && HoldTone->Top() < readoutsBottom ? readoutsBottom + 1 : ToneShown->Top() + 15;
  HelpOnF1->SetBounds(SideLeft, pointerTop, SideWidth, 14);
  HelpOnF1->SetVisible(helpLines == 0 && pointerTop + 14 <= clientHeight - SideBottomAir);
  // Under the narrow window's plot the pairs told now get the heading for the new room (that
  // they scroll, or not).
  if (whyRoom_ != oldWhyRoom && curve_ && Why->Visible()) ExplainTimer();
  if (curve_) {
    line_ = Polyline(rows_, curve_->Line());
    if (harmonic_) harmonicLine_ = Polyline(rows_, harmonic_->Line());
    LayOutLabels();
  }
  Redraw();
}

std::vector<WindowShape> TConsonanceWindow::Shapes(QSize frame) const {
  // The wide window wants its plot's frame readable; the narrow one that frame and, under
  // it, the beating pairs' lines whole.
  const int oneColumn = ShortestHeight + Why->HeightFor(StackedWhyLines) + SideBottomAir;
  const int narrow = WindowWidth + frame.width(), wide = WideWidth + frame.width();
  const int high = frame.height();
  std::vector<WindowShape> shapes(4);
  shapes[WideShape] = {wide, WindowHeight + high, ReadableHeight + high};
  shapes[OneColumn] = {narrow, WindowHeight + high, oneColumn + high};
  shapes[WideLow] = {wide, ReadableHeight - 1 + high, ShortestHeight + high};
  shapes[OneColumnCramped] = {narrow, oneColumn - 1 + high, SideFixedBottom + 3 + high};
  return shapes;
}

TConsonanceWindow::TConsonanceWindow(const Components& components, InstrumentModel& model)
    : c_(components), model_(model) {
  SetSecondaryOf(*c_.Main);
  SetPaintInterval(CurvePaintInterval);
  SetCaption(Tr(Text::ConsonanceTitle));
  SetWidth(WindowWidth + FrameWidth);

  Plot = new TPaintBox(*this, "Plot");
  Plot->SetAccessibleName(Tr(Text::Consonance));
  // The curve's value is the chosen dip, and a value from the start: a screen reader keeps the
  // role and the interfaces it first met the curve with.
  Plot->SetAccessibleValue(0, Tr(Text::NoDipChosen));
  OrdinaryString = new TCheckBox(*this, "OrdinaryString");
  OrdinaryString->SetCaption(Tr(Text::HarmonicString));
  OrdinaryString->SetFont({"MS Sans Serif", 11, false, FaintText});
  TLabel** const readout[] = {&LengthReadout, &DipReadout, &DipNameReadout, &RoughnessReadout,
                              &RoughnessScale};
  const char* const names[] = {"LengthReadout", "DipReadout", "DipNameReadout", "RoughnessReadout",
                               "RoughnessScale"};
  for (int i = 0; i < 5; ++i) {
    *readout[i] = new TLabel(*this, names[i]);
  }
  // A long dip name ("string 2's partial 6 folded = string 1's partial 5") ends with an
  // ellipsis before the window's edge, and shows whole as the readout's tool tip. (The other
  // readouts are short; the length's changes on every step of a held bridge.)
  DipNameReadout->SetElided(true);
  RoughnessScale->SetCaption(Tr(Text::ReadoutRoughnessScale));
  HoldTone = new TCheckBox(*this, "HoldTone");
  HoldTone->SetCaption(Tr(Text::HoldTone));
  HoldTone->SetHint(Tr(Text::HintHoldTone));
  HoldTone->SetShowHint(true);
  ToneShown = new TLabel(*this, "ToneShown");
  ToneShown->SetCaption(Tr(Text::CurveOfListenTones));
  ToneShown->SetFont({"MS Sans Serif", 11, false, clGray});
  Why = new TMemo(*this, "Why");
  Why->SetBorderless(true);
  Why->SetColor(clBtnFace);
  Why->SetAccessibleName(Tr(Text::NameWhy));
  Why->SetScrollBar(true);
  // Its lines are the meeting and the beating pairs, each read whole.
  Why->SetSentenceLines(true);
  Help = new TMemo(*this, "Help");
  Help->SetBorderless(true);
  Help->SetColor(clBtnFace);
  Help->SetLines(Tr(Text::ConsonanceHelp));
  Help->SetAccessibleName(Tr(Text::NameConsonanceHelp));
  Help->SetScrollBar(true);
  HelpOnF1 = new TLabel(*this, "HelpOnF1");
  HelpOnF1->SetCaption(Tr(Text::ConsonanceHelpOnF1));
  HelpOnF1->SetFont({"MS Sans Serif", 11, false, clGray});
  HelpOnF1->Hide();
  setMinimumWidth(WindowWidth);
  SetClientSize(true, WindowHeight);
  Recompute.SetInterval(0);
  Recompute.SetEnabled(false);

  Plot->OnPaint = [this](QPainter& painter) { PlotPaint(painter); };
  Plot->OnClickAt = [this](QPoint at) { PlotClickAt(at); };
  Plot->OnDragAt = [this](QPoint at) { PlotDragAt(at); };
  Plot->OnDragEnd = [this] {
    if (OnDragEnd) OnDragEnd();
  };
  HoldTone->OnClick = [this] {
    if (OnHoldTone) OnHoldTone();
  };
  Plot->OnKeyDown = [this](int key) { return KeyDown(key); };
  OrdinaryString->OnClick = [this] { OrdinaryStringClick(); };
  Recompute.OnTimer = [this] { RecomputeTimer(); };
  Explain.SetInterval(150);
  Explain.SetEnabled(false);
  Explain.OnTimer = [this] { ExplainTimer(); };
  // While the pointer is over the plot, Why tells of the place under it.
  Plot->OnHoverAt = [this](QPoint at) {
    const int x = at.x() + plotArea_.left();
    // The place a click there would take the bridge to.
    hovered_ = curve_ && x >= LongestX() && x <= ShortestX() ? curve_->ClickedLength(x, Harmonic())
                                                             : std::nullopt;
    Explain.SetEnabled(false);
    Explain.SetEnabled(true);
  };
  // The wheel zooms around the place under the pointer.
  Plot->OnWheelAt = [this](QPoint at, int notches) {
    const double around = axis_.LengthAt(at.x() + plotArea_.left());
    CurveAxis axis = axis_;
    for (int i = 0; i < std::abs(notches); ++i)
      axis = notches > 0 ? axis.ZoomedIn(around) : axis.ZoomedOut(around);
    ChangeAxis(axis);
  };
  Plot->OnHoverEnd = [this] {
    hovered_.reset();
    Explain.SetEnabled(false);
    Explain.SetEnabled(true);
  };

  // The window's own keys reach it from every component in it; Ctrl+K closes it as it
  // opened it, and the main window's shortcuts work here too.
  AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), [this] { Hide(); });
  ActOncePerPress(QKeySequence(Qt::CTRL | Qt::Key_K));
  // "Hold tonen" on and off, as a click on it does.
  AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), [this] {
    if (!HoldTone->Enabled()) return;
    HoldTone->SetChecked(!HoldTone->Checked());
    TellHoldTone();
  });
  // A held Ctrl+H would switch the tone on and off with every repeat of the keyboard.
  ActOncePerPress(QKeySequence(Qt::CTRL | Qt::Key_H));
  ShareShortcuts(
      *c_.Main, {QKeySequence(Qt::CTRL | Qt::Key_Right), QKeySequence(Qt::CTRL | Qt::Key_Left),
                 QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::CTRL | Qt::Key_F),
                 QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
                 QKeySequence(Qt::CTRL | Qt::Key_Q)});
}

bool TConsonanceWindow::eventFilter(QObject* watched, QEvent* event) {
  // Either window moved: whether the curve lines up with the board may have changed.
  if (event->type() == QEvent::Move && (watched == c_.Main || watched == this) && Visible())
    Plot->update();
  // Every window's filter sees the whole application's events: only this window's keys count.
  if (event->type() == QEvent::KeyPress && watched != Plot && watched->isWidgetType() &&
      isAncestorOf(static_cast<QWidget*>(watched))) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Space keeps toggling the check box that has the focus, as everywhere.
    const bool own =
        key->modifiers() == Qt::NoModifier &&
        !(key->key() == Qt::Key_Space && (watched == OrdinaryString || watched == HoldTone));
    if (own && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                key->key() == Qt::Key_Space || key->key() == Qt::Key_Escape ||
                key->key() == Qt::Key_Plus || key->key() == Qt::Key_Minus ||
                key->key() == Qt::Key_Equal || key->key() == Qt::Key_0 || key->key() == Qt::Key_I))
      return KeyDown(key->key());
  }
  return TForm::eventFilter(watched, event);
}

TConsonanceWindow::Timbre TConsonanceWindow::Sounding() const {
  return {model_.BaseFrequency, model_.SynthesisFactors(), model_.PartialAmplitudes,
          OrdinaryString->Checked(), live_};
}

void TConsonanceWindow::ShowLiveTone(bool sounding) {
  if (sounding == live_) return;
  live_ = sounding;
  ToneShown->SetCaption(Tr(sounding ? Text::CurveOfLiveTone : Text::CurveOfListenTones));
  opdatersojlerClick();
}

// --- Opening, following and hiding.

void TConsonanceWindow::KonsonanskurveClick() {
  if (Visible()) {
    raise();  // from behind other windows
  } else {
    PlaceAndShow();
  }
  RecomputeTimer();
  activateWindow();
  Plot->SetFocus();
}

void TConsonanceWindow::ShowWithoutFocus() {
  if (!Visible()) {
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    PlaceAndShow();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
  }
  RecomputeTimer();
}

void TConsonanceWindow::PlaceAndShow() {
  // Where the pupil has moved the window it stays, for the rest of the run.
  if (placedAt_ && pos() != *placedAt_) {
    Show();
    return;
  }
  {
    const QScreen* screen = c_.Main->screen();
    const QRect main = c_.Main->frameGeometry();
    // This window gets the frame the window manager gave the main window; where that one has
    // none (yet), the usual allowance.
    const QSize frame = main.size() != c_.Main->size() ? main.size() - c_.Main->size()
                                                       : QSize(FrameWidth, FrameHeight);
    // Where no shape fits beside the main window (a screen too low for the two one above the
    // other and too narrow for them side by side), the last resort stands over it: the
    // main window has no part without controls that this window would fit in (the one such
    // part, the picture of the face beside the buttons, is 121 × 129 pixels).
    const BesidePlacement place = PlaceBesideWithout(
        main, Shapes(frame), screen != nullptr ? screen->availableGeometry() : main);
    SetClientSize(place.Shape == WideShape || place.Shape == WideLow,
                  place.Window.height() - frame.height());
    // Where it must lie over the main window, its help says so first.
    if (place.Covers != covers_) {
      covers_ = place.Covers;
      std::vector<std::string> help;
      if (covers_) help.push_back(Tr(Text::CurveOverInstrument));
      for (const std::string& paragraph : Text::ConsonanceHelp) help.push_back(Tr(paragraph));
      Help->SetLines(help);
    }
    move(place.Window.topLeft());
    if (place.Other != main.topLeft()) {
      // The one exception to the main window's place: moved up while the curve is open.
      mainReturn_ = main.topLeft();
      c_.Main->move(place.Other);
    }
    placedAt_ = place.Window.topLeft();
  }
  // Shown where it was placed: it fits with its real frame, which Show's allowance may exceed.
  show();
}

void TConsonanceWindow::hideEvent(QHideEvent* event) {
  TForm::hideEvent(event);
  if (mainReturn_) {
    c_.Main->move(*mainReturn_);
    mainReturn_.reset();
  }
  TellPairs({});
}

void TConsonanceWindow::opdatersojlerClick() {
  if (!Visible()) return;
  // A new timbre is computed once the burst of changes it came in is over, and painted once
  // then; a bridge move alone repaints the bridge's line at once, before a tone may hold the
  // thread.
  if (!curve_ || Sounding() != timbre_) {
    Recompute.SetEnabled(true);
    return;
  }
  ShowBridge();
}

void TConsonanceWindow::RecomputeTimer() {
  Recompute.SetEnabled(false);
  if (!Visible()) return;
  if (!curve_ || Sounding() != timbre_) Rebuild();
  ShowBridge();
}

void TConsonanceWindow::ScreenChange() {
  const TForm& main = *c_.Main;
  const CurveAccess access =
      CurveAccessOn(OpenScreens([&main](std::string_view marker) {
                      return main.FindComponent(std::string(marker))->Visible();
                    }),
                    hunting_ && hunting_());
  c_.Konsonanskurve->SetVisible(access.ButtonShown);
  if (!access.WindowShown && Visible()) {
    reopen_ = true;
    Hide();
  } else if (access.WindowShown && reopen_) {
    reopen_ = false;
    PlaceAndShow();
    RecomputeTimer();
  }
}

void TConsonanceWindow::OrdinaryStringClick() {
  opdatersojlerClick();
}

// --- The curve, the bridge and the labels.

void TConsonanceWindow::Rebuild() {
  timbre_ = Sounding();
  const std::optional<int> highlightedX =
      highlighted_ ? std::optional(curve_->Marks()[*highlighted_].X) : std::nullopt;
  // The curve describes the tone that is heard: the synthesis' own factors, folded about half
  // the listen tones' sample rate, or, while the live tone sounds, left out above its band.
  const ToneSampling sampling = timbre_.Live ? LiveToneSampling() : ListenToneSampling();
  curve_.emplace(timbre_.Base, timbre_.Factors, timbre_.Amplitudes, sampling);
  curve_->SetAxis(axis_);
  // The compact plot makes room for the ordinary string's ratios only while they are shown.
  rows_ = RowsFor(plotHeight_, timbre_.Harmonic);
  line_ = Polyline(rows_, curve_->Line());
  if (timbre_.Harmonic) {
    harmonic_.emplace(timbre_.Base, HarmonicFactors, timbre_.Amplitudes, sampling,
                      Octaves::Ordinary);
    harmonic_->SetAxis(axis_);
    harmonicLine_ = Polyline(rows_, harmonic_->Line());
  } else {
    harmonic_.reset();
    harmonicLine_.clear();
  }
  // The highlight stays with the dip nearest the one it was on.
  highlighted_ = highlightedX ? NearestDip(curve_->Marks(), *highlightedX) : std::nullopt;
  LayOutLabels();
  Redraw();
}

void TConsonanceWindow::ChangeAxis(const CurveAxis& axis) {
  if (axis == axis_) return;
  SetAxis(axis);
  // A screen reader hears what the axis shows now (a description's change it would not tell).
  const QString caption = AxisCaption();
  Announce(caption.isEmpty() ? Tr(Text::AxisBoard) : caption.toStdString());
}

void TConsonanceWindow::SetAxis(const CurveAxis& axis) {
  if (axis == axis_) return;
  axis_ = axis;
  if (curve_) {
    curve_->SetAxis(axis_);
    line_ = Polyline(rows_, curve_->Line());
    if (harmonic_) {
      harmonic_->SetAxis(axis_);
      harmonicLine_ = Polyline(rows_, harmonic_->Line());
    }
    LayOutLabels();
  }
  Redraw();
  const int oldX = markerX_;
  ShowBridge();
  if (oldX == markerX_) Plot->update();
}

QString TConsonanceWindow::AxisCaption() const {
  if (axis_.Board()) return {};
  const char separator = DecimalSeparator();
  if (axis_.Kind() == CurveAxis::Scale::Bridge)
    return Q(Tr(Text::AxisLengths))
        .arg(Q(LengthText(axis_.Longer(), separator)), Q(LengthText(axis_.Shorter(), separator)));
  const auto cents = [](double length) {
    return QString::number(std::lround(Cents(FullLength / length)));
  };
  return Q(Tr(Text::AxisInterval))
      .arg(Q(RatioText(axis_.Longer(), separator)), Q(RatioText(axis_.Shorter(), separator)),
           cents(axis_.Longer()), cents(axis_.Shorter()));
}

std::string TConsonanceWindow::NameOf(const ConsonanceCurve& curve, std::size_t dip,
                                      const Octaves& octaves) const {
  const RoughnessDip& d = curve.Dips()[dip];
  const auto translate = [](const char* part) { return Tr(part); };
  if (!d.Steps)
    return MeetingName(d.Meeting.Partial2, d.Meeting.Partial1, d.Meeting.Folded, translate);
  return IntervalName(*d.Steps, translate, octaves);
}

QString TConsonanceWindow::DipInWords(std::size_t dip) const {
  const char separator = DecimalSeparator();
  const RoughnessDip& d = curve_->Dips()[dip];
  const QString ratio = Q(RatioValueText(d.Ratio, separator));
  const QString cents = SpokenCents(d.Ratio);
  const QString where = Q(LengthText(d.Length, separator));
  const auto translate = [](const char* part) { return Tr(part); };
  const QString meeting =
      Q(MeetingName(d.Meeting.Partial2, d.Meeting.Partial1, d.Meeting.Folded, translate));
  if (!d.Steps) return Q(Tr(Text::DescribeDipWithoutName)).arg(ratio, cents, meeting, where);
  return Q(Tr(Text::DescribeDip))
      .arg(ratio, cents, Q(IntervalName(*d.Steps, translate, curve_->Names())), meeting, where);
}

void TConsonanceWindow::ShowBridge() {
  if (!curve_) return;
  const double length = model_.String2Length;
  const char separator = DecimalSeparator();
  const int oldX = markerX_;
  markerX_ = axis_.X(length);
  const BridgeReading reading = curve_->Reading(length);
  const QString where = Q(LengthText(length, separator));
  const QString percent =
      reading.RoughnessPercent ? QString::number(*reading.RoughnessPercent) : QString();

  LengthReadout->SetCaption(Q(Tr(Text::ReadoutLength)).arg(where).toStdString());
  RoughnessReadout->SetCaption(reading.RoughnessPercent
                                   ? Q(Tr(Text::ReadoutRoughness)).arg(percent).toStdString()
                                   : Tr(Text::ReadoutRefused));
  QString description;
  if (reading.NearestDip) {
    const std::size_t dip = *reading.NearestDip;
    const double ratio = curve_->Dips()[dip].Ratio;
    DipReadout->SetCaption(Q(Tr(Text::ReadoutDip))
                               .arg(Q(RatioValueText(ratio, separator)) + " (" +
                                    Q(Tr(Text::CentsValue)).arg(std::lround(Cents(ratio))) + ")")
                               .toStdString());
    DipNameReadout->SetCaption(NameOf(*curve_, dip, curve_->Names()));
  } else {
    DipReadout->SetCaption(Tr(Text::ReadoutNoDip));
    DipNameReadout->SetCaption("");
  }
  if (!reading.RoughnessPercent)
    description = Q(Tr(Text::DescribeBridgeRefused)).arg(where);
  else if (reading.NearestDip)
    description = Q(Tr(Text::DescribeBridge)).arg(where, percent, DipInWords(*reading.NearestDip));
  else
    description = Q(Tr(Text::DescribeBridgeNoDip)).arg(where, percent);
  if (highlighted_) {
    description += ' ' + Q(Tr(Text::DescribeChosenDip)).arg(DipInWords(*highlighted_));
    // The chosen dip is the curve's value, which a screen reader speaks as ← → choose it:
    // "pseudo-oktav, 2,10, 1284 cent, længde 476,2, ruhed 2 %".
    const RoughnessDip& dip = curve_->Dips()[*highlighted_];
    const BridgeReading there = curve_->Reading(dip.Length);
    QString words = Q(Tr(Text::ChosenDipValue))
                        .arg(Q(NameOf(*curve_, *highlighted_, curve_->Names())),
                             Q(RatioValueText(dip.Ratio, separator)), SpokenCents(dip.Ratio),
                             Q(LengthText(dip.Length, separator)));
    if (there.RoughnessPercent)
      words += Q(Tr(Text::ChosenDipRoughness)).arg(*there.RoughnessPercent);
    Plot->SetAccessibleValue(dip.Length, words.toStdString());
  } else {
    Plot->SetAccessibleValue(0, Tr(Text::NoDipChosen));
  }
  if (const QString caption = AxisCaption(); !caption.isEmpty())
    description += ' ' + Q(Tr(Text::DescribeAxis)).arg(caption);
  // The curve, which takes the focus as the window opens, describes it; the window itself does
  // not, or a screen reader would read it twice as the window opens.
  Plot->SetAccessibleDescription(description.toStdString());
  // The pairs are told once the bridge rests: a memo laid out anew every 10 ms while ▶▶ is
  // held would cost more than the rest of the window together.
  TellPairs({});
  Explain.SetEnabled(false);
  Explain.SetEnabled(true);
  // Only the stripes of the old and the new line are painted again, and nothing where the line
  // stays on its pixel: over the longer part of the board a step of a held ▶▶ moves it by less
  // than a pixel of the axis.
  if (markerX_ != oldX) {
    Plot->update(MarkerStripe(oldX));
    Plot->update(MarkerStripe(markerX_));
  }
}

void TConsonanceWindow::ExplainTimer() {
  Explain.SetEnabled(false);
  if (!curve_) return;
  std::vector<std::string> lines = WhyLines(hovered_.value_or(model_.String2Length));
  // Under the narrow window's plot, where each line is one line, the heading says so where
  // the lines are more than the room shows: the rest is a scroll away.
  const bool scrolls = whyRoom_ > 0 && lines.size() + 1 > std::size_t(whyRoom_);
  lines.insert(lines.begin(),
               hovered_ ? Q(Tr(scrolls ? Text::WhyUnderPointerScrolls : Text::WhyUnderPointer))
                              .arg(Q(LengthText(*hovered_, DecimalSeparator())))
                              .toStdString()
                        : Tr(scrolls ? Text::WhyAtBridgeScrolls : Text::WhyAtBridge));
  Why->SetLines(lines);
  TellPairs(Pairs(model_.String2Length));
}

void TConsonanceWindow::TellPairs(const std::vector<PartialPlaces>& pairs) {
  // Nothing told twice: the bridge's every step would otherwise redraw the spectrum view.
  if (pairs.empty() && !pairsTold_) return;
  pairsTold_ = !pairs.empty();
  if (OnToldPairs) OnToldPairs(pairs);
}

std::vector<PartialPlaces> TConsonanceWindow::Pairs(double length) const {
  if (!curve_->Playable(length)) return {};
  const std::optional<std::size_t> dip = curve_->DipAt(length);
  const double frequency2 = static_cast<double>(PlayedFrequency2(model_.BaseFrequency, length));
  return ToldPairs(dip ? &curve_->Dips()[*dip].Meeting : nullptr,
                   BeatingPairs(curve_->Roughness(), frequency2, WhyBeatingCount));
}

std::vector<std::string> TConsonanceWindow::WhyLines(double length) const {
  if (!curve_->Playable(length)) return {};
  const char separator = DecimalSeparator();
  const auto translate = [](const char* part) { return Tr(part); };
  const auto hertz = [separator](double f) { return Q(GeneralFormat(std::round(f), separator)); };
  std::vector<std::string> lines;
  const PlaceWhy why = curve_->WhyAt(length, WhyBeatingCount);
  // At a dip the bridge's tone meets, first the pair that meets there and so does not beat, or
  // how slowly it still beats where the place only nearly meets it; then the others.
  if (why.Dip) {
    const Coincidence& meeting = curve_->Dips()[*why.Dip].Meeting;
    const QString pair =
        Q(MeetingName(meeting.Partial2, meeting.Partial1, meeting.Folded, translate));
    lines.push_back((why.MeetingBeat < MeetsWithin
                         ? Q(Tr(Text::WhyMeeting)).arg(pair)
                         : Q(Tr(Text::WhyNearlyMeeting))
                               .arg(pair, Q(GeneralFormat(std::round(why.MeetingBeat), separator))))
                        .toStdString());
  }
  if (why.InValley) lines.push_back(Tr(Text::WhyValley));
  for (const HeardBeat& beat : why.Beats) {
    const QString percent = QString::number(std::lround(100.0 * beat.Share));
    lines.push_back(Q(Tr(Text::WhyBeating))
                        .arg(hertz(beat.Lower), hertz(beat.Higher),
                             Q(GeneralFormat(std::round(beat.Beat), separator)), percent)
                        .toStdString());
  }
  if (lines.empty()) lines.push_back(Tr(Text::WhyNothingBeats));
  return lines;
}

QRect TConsonanceWindow::MarkerStripe(int markerX) const {
  // With the block's label beside the line, that too.
  const int width = LinesUpWithBoard()
                        ? 5
                        : 5 + 2 + Plot->fontMetrics().horizontalAdvance(Q(Tr(Text::BridgeMarker)));
  return QRect(markerX - 2 - plotArea_.left(), rows_.FrameTop + 1 - plotArea_.top(), width,
               rows_.CurveBottom - rows_.FrameTop - 2);
}

bool TConsonanceWindow::LinesUpWithBoard() const {
  return axis_.Board() && mapToGlobal(QPoint(0, 0)).x() == c_.Main->mapToGlobal(QPoint(0, 0)).x();
}

void TConsonanceWindow::LayOutLabels() {
  // Every label is measured in the chosen dip's bold font, so that choosing one moves none.
  const QFontMetrics metrics(LabelFont(Plot->font(), true));
  const char separator = DecimalSeparator();
  std::vector<DipLabel> wanted, wantedHarmonic;
  std::vector<QString> ratios, names;
  // On the interval's axis each dip shows its cents; a dip off the shown stretch comes after
  // every other and is not drawn.
  const bool interval = axis_.Kind() == CurveAxis::Scale::Interval;
  const auto onAxis = [](int x) { return x >= LongestX() && x <= ShortestX(); };
  const auto labelOf = [&](double ratio) {
    return interval ? Q(Tr(Text::CentsValue)).arg(std::lround(Cents(ratio)))
                    : Q(RatioValueText(ratio, separator));
  };
  for (std::size_t i = 0; i < curve_->Dips().size(); ++i) {
    ratios.push_back(labelOf(curve_->Dips()[i].Ratio));
    names.push_back(Q(NameOf(*curve_, i, curve_->Names())));
    const DipMark& mark = curve_->Marks()[i];
    wanted.push_back({mark.X, onAxis(mark.X) ? mark.Rank : mark.Rank - 1e9,
                      metrics.horizontalAdvance(ratios.back()),
                      metrics.horizontalAdvance(names.back())});
  }
  // Labels stay within the frame's width, the room the axis has.
  const std::vector<LabelPlace> places =
      PlaceLabels(wanted, FrameLeft - 6, FrameRight, rows_.NameRows);
  labels_.clear();
  harmonicLabels_.clear();
  for (std::size_t i = 0; harmonic_ && i < harmonic_->Dips().size(); ++i) {
    const DipMark& mark = harmonic_->Marks()[i];
    const QString ratio = labelOf(harmonic_->Dips()[i].Ratio);
    const int width = metrics.horizontalAdvance(ratio);
    harmonicLabels_.push_back({i, ratio, QRect(0, rows_.HarmonicRow, width, RowHeight), {}, {}});
    wantedHarmonic.push_back({mark.X, onAxis(mark.X) ? mark.Rank : mark.Rank - 1e9, width, 0});
  }
  const std::vector<LabelPlace> harmonicPlaces =
      PlaceLabels(wantedHarmonic, FrameLeft - 6, FrameRight, 0);
  std::erase_if(harmonicLabels_, [&](const DrawnLabel& label) {
    return !harmonicPlaces[label.Dip].Shown || !onAxis(harmonic_->Marks()[label.Dip].X);
  });
  for (DrawnLabel& label : harmonicLabels_)
    label.RatioBox.moveLeft(harmonicPlaces[label.Dip].RatioLeft);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const LabelPlace& place = places[i];
    if (!place.Shown || !onAxis(curve_->Marks()[i].X)) continue;
    DrawnLabel label{i, ratios[i],
                     QRect(place.RatioLeft, rows_.RatioRow, wanted[i].RatioWidth, RowHeight),
                     QString(), QRect()};
    if (place.NameRow) {
      label.Name = names[i];
      label.NameBox = QRect(place.NameLeft, rows_.FirstNameRow + *place.NameRow * RowHeight,
                            wanted[i].NameWidth, RowHeight);
    }
    labels_.push_back(label);
  }
}

// --- Clicks and keys.

bool TConsonanceWindow::Choose(double length) {
  return OnChooseLength && OnChooseLength(length);
}

void TConsonanceWindow::PlotClickAt(QPoint at) {
  if (!curve_) return;
  const int x = at.x() + plotArea_.left();  // in the client area, the bridge's scale
  const std::optional<double> length = curve_->ClickedLength(x, Harmonic());
  if (!length) return;  // the refused stretch takes no click
  const std::optional<std::size_t> dip =
      curve_->ClickedDip(x) && curve_->Dips()[*curve_->ClickedDip(x)].Length == *length
          ? curve_->ClickedDip(x)
          : std::nullopt;
  if (!Choose(*length)) return;
  // The keys go on from where the click went: its dip, or the bridge off every dip.
  if (dip != highlighted_) {
    highlighted_ = dip;
    Redraw();
    ShowBridge();
  }
}

// The bridge follows a drag to the places the curve is drawn at, held within the axis.
void TConsonanceWindow::PlotDragAt(QPoint at) {
  if (!OnDragLength) return;
  const int x = std::clamp(at.x() + plotArea_.left(), LongestX(), ShortestX());
  OnDragLength(DraggedLength(model_.BaseFrequency, axis_, x));
}

bool TConsonanceWindow::KeyDown(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (!curve_) return true;
      highlighted_ = StepDip(curve_->Marks(), highlighted_, markerX_,
                             key == Qt::Key_Left ? Toward::Longer : Toward::Shorter);
      // A dip beyond the shown stretch brings the axis to it.
      if (highlighted_ && !axis_.Shows(curve_->Dips()[*highlighted_].Length))
        SetAxis(axis_.Centred(curve_->Dips()[*highlighted_].Length));
      Redraw();
      ShowBridge();
      return true;
    case Qt::Key_Space:
      if (curve_ && highlighted_) Choose(curve_->Dips()[*highlighted_].Length);
      return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
    case Qt::Key_0:
    case Qt::Key_I: {
      // Around the chosen dip, else the bridge.
      const double around =
          curve_ && highlighted_ ? curve_->Dips()[*highlighted_].Length : model_.String2Length;
      if (key == Qt::Key_Minus)
        ChangeAxis(axis_.ZoomedOut(around));
      else if (key == Qt::Key_0)
        ChangeAxis(axis_.WholeBoard());
      else if (key == Qt::Key_I)
        ChangeAxis(axis_.OnScale(axis_.Kind() == CurveAxis::Scale::Bridge
                                     ? CurveAxis::Scale::Interval
                                     : CurveAxis::Scale::Bridge));
      else
        ChangeAxis(axis_.ZoomedIn(around));
      return true;
    }
    case Qt::Key_Escape:
      Hide();
      return true;
    default:
      return false;
  }
}

// --- Painting.

void TConsonanceWindow::Redraw() {
  pictureStale_ = true;
  Plot->Invalidate();
}

void TConsonanceWindow::PlotPaint(QPainter& painter) {
  const qreal scale = Plot->devicePixelRatioF();
  const QSize size = (QSizeF(Plot->size()) * scale).toSize();
  if (pictureStale_ || picture_.size() != size) {
    picture_ = QPixmap(size);
    picture_.setDevicePixelRatio(scale);
    picture_.fill(Plot->palette().color(QPalette::Window));
    QPainter drawing(&picture_);
    drawing.setFont(Plot->font());
    DrawPicture(drawing);
    pictureStale_ = false;
    ++picturesDrawn_;
  }
  painter.drawPixmap(0, 0, picture_);
  if (!curve_) return;
  // The bridge: a red line as wide as its middle pixel and one either side, where the axis
  // shows its place.
  if (markerX_ >= LongestX() && markerX_ <= ShortestX()) {
    painter.fillRect(markerX_ - 1 - plotArea_.left(), rows_.FrameTop + 1 - plotArea_.top(), 3,
                     rows_.CurveBottom - rows_.FrameTop - 2, clRed);
    // Where the curve does not stand below the board (zoomed, on the interval's axis, or the
    // window moved aside), the line says that it is the block.
    if (!LinesUpWithBoard()) {
      painter.setPen(clRed);
      painter.drawText(QRect(markerX_ + 3 - plotArea_.left(), rows_.FrameTop + 1 - plotArea_.top(),
                             200, RowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, Q(Tr(Text::BridgeMarker)));
    }
  }
  // The pupil's marks, over the line: a mark set where the bridge stands shows.
  DrawPins(painter);
}

void TConsonanceWindow::SetPins(std::vector<CurvePin> pins) {
  if (pins == pins_) return;
  pins_ = std::move(pins);
  Plot->Invalidate();
}

void TConsonanceWindow::DrawPins(QPainter& painter) {
  const QColor pinColour(0x80, 0x00, 0x80);
  painter.save();
  painter.translate(-plotArea_.topLeft());
  painter.setPen(pinColour);
  for (const CurvePin& pin : pins_) {
    const int x = CurveX(pin.Length);
    if (x < LongestX() || x > ShortestX()) continue;  // outside what the axis shows
    painter.fillRect(x - 1, rows_.FrameTop + 1, 3, 9, pinColour);
    painter.drawText(QRect(x + 3, rows_.FrameTop + 1, 60, RowHeight), Qt::AlignLeft | Qt::AlignTop,
                     Q(pin.Label));
  }
  painter.restore();
}

void TConsonanceWindow::DrawPicture(QPainter& painter) {
  painter.translate(-plotArea_.topLeft());  // the client area's coordinates
  const QRect frame(FrameLeft, rows_.FrameTop, FrameRight - FrameLeft,
                    rows_.FrameBottom - rows_.FrameTop);
  painter.fillRect(frame, clWhite);
  const auto shade = [&](const std::optional<AxisSpan>& span, QColor colour) {
    if (span)
      painter.fillRect(
          QRect(QPoint(span->Left, rows_.FrameTop + 1), QPoint(span->Right, rows_.CurveBottom - 2)),
          colour);
  };
  if (curve_) {
    shade(curve_->Changed(), FoldedShade);
    shade(curve_->Refused(), RefusedShade);
  }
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
    painter.drawText(QRect(0, rows_.RoughY - RowHeight / 2, legendRight, RowHeight),
                     Qt::AlignRight | Qt::AlignVCenter, rough);
    painter.drawText(QRect(0, rows_.SmoothY - RowHeight / 2, legendRight, RowHeight),
                     Qt::AlignRight | Qt::AlignVCenter, smooth);
    painter.restore();
  }
  painter.setPen(clGray);
  const QRect ends(FrameLeft, rows_.EndsRow, FrameRight - FrameLeft, RowHeight);
  if (rows_.Ends && axis_.Board())
    for (const auto& [length, side] :
         {std::pair{FullLength, Qt::AlignLeft}, std::pair{ShortestLength, Qt::AlignRight}})
      painter.drawText(ends, side | Qt::AlignVCenter,
                       Q(Tr(Text::Length) + " " + GeneralFormat(length, DecimalSeparator())));
  // Zoomed in, or on the interval's axis: what the axis shows, in the frame's top left corner.
  if (const QString caption = AxisCaption(); !caption.isEmpty())
    painter.drawText(
        QRect(FrameLeft + 4, rows_.FrameTop + 1, FrameRight - FrameLeft - 8, RowHeight),
        Qt::AlignLeft | Qt::AlignVCenter, caption);
  if (!curve_) return;

  // The legend of the marks under the axis and the shades, in the middle of that row.
  if (rows_.Ends) {
    const QFontMetrics metrics = painter.fontMetrics();
    struct Key {
      QColor Colour;
      QString Text;
      int Height;
    };
    std::vector<Key> keys{{SmoothBar, Q(Tr(Text::SmoothStretch)), SmoothBarHeight},
                          {TickColour, Q(Tr(Text::PartialsMeet)), 0}};
    // A dotted line across a gap between two places, where the axis shows one.
    const auto& points = curve_->Line();
    if (std::any_of(points.begin(), points.end(), [](const CurvePoint& p) { return p.Gap; }))
      keys.push_back({BetweenPlaces, Q(Tr(Text::BetweenPlaces)), -1});
    // The shaded stretch is where the high partials fold back in the listen tones, and where
    // the live tone leaves them out.
    const bool leftOut = curve_->Roughness().Sampling().Kind == ToneSampling::Above::LeftOut;
    if (curve_->Changed())
      keys.push_back(
          {FoldedShade, Q(Tr(leftOut ? Text::LeftOutShade : Text::FoldedShade)), RowHeight - 4});
    if (curve_->Refused()) keys.push_back({RefusedShade, Q(Tr(Text::RefusedShade)), RowHeight - 4});
    int width = 0;
    for (const Key& key : keys) width += 14 + metrics.horizontalAdvance(key.Text) + 10;
    int x = (FrameLeft + FrameRight - width) / 2;
    const int middle = rows_.EndsRow + RowHeight / 2;
    for (const Key& key : keys) {
      if (key.Height == 0) {
        painter.fillRect(x + 5, middle - 3, 1, 6, key.Colour);
      } else if (key.Height < 0) {
        for (int dot = 0; dot < 11; dot += 3) painter.fillRect(x + dot, middle, 1, 1, key.Colour);
      } else {
        painter.fillRect(x, middle - key.Height / 2, 11, key.Height, key.Colour);
      }
      painter.setPen(clGray);
      painter.drawText(QRect(x + 14, rows_.EndsRow, 400, RowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, key.Text);
      x += 14 + metrics.horizontalAdvance(key.Text) + 10;
    }
  }

  // Under the axis: a tick where partials meet, as long as the weaker of the two is strong,
  // and a bar under each flat smooth stretch.
  for (const CoincidenceTick& tick : curve_->Ticks())
    painter.fillRect(tick.X, rows_.TickTop, 1,
                     std::max(2, static_cast<int>(std::lround(TickHeight * tick.Strength))),
                     TickColour);
  // A smooth valley, where no partials meet, has the flat stretches' bar under it too.
  for (const std::vector<AxisSpan>* spans : {&curve_->Smooth(), &curve_->ValleySpans()})
    for (const AxisSpan& span : *spans)
      painter.fillRect(QRect(QPoint(span.Left, rows_.SmoothBarTop),
                             QPoint(span.Right, rows_.SmoothBarTop + SmoothBarHeight - 1)),
                       SmoothBar);

  painter.setRenderHint(QPainter::Antialiasing);
  // A curve, and a dot on each of its dips, the deeper the larger and darker.
  const auto drawCurve = [&](const QPolygonF& line, const ConsonanceCurve& curve, QColor colour) {
    painter.setBrush(Qt::NoBrush);
    // One pixel wide: Qt draws such a line antialiased directly, where a wider pen is first
    // outlined and then filled, which for the curve's thousands of points took 2 ms of the
    // 8 ms a slider key may take to the new curve on screen. Across a gap between two places
    // (zoomed in, towards the short end) the line is dotted: no place plays between them.
    const QPen solid(colour, 1.0), dotted(BetweenPlaces, 1.0, Qt::DotLine);
    const std::vector<CurvePoint>& points = curve.Line();
    qsizetype run = 0;
    for (qsizetype i = 1; i <= line.size(); ++i) {
      if (i < line.size() && !points[std::size_t(i)].Gap) continue;
      painter.setPen(solid);
      painter.drawPolyline(line.constData() + run, int(i - run));
      if (i < line.size()) {
        painter.setPen(dotted);
        painter.drawLine(line[i - 1], line[i]);
      }
      run = i;
    }
    painter.setPen(Qt::NoPen);
    for (const DipMark& mark : curve.Marks()) {
      if (mark.X < LongestX() || mark.X > ShortestX()) continue;  // off the shown stretch
      const double strength = Strength(mark.Depth);
      QColor dot = colour;
      dot.setAlphaF(0.35 + 0.65 * strength);
      painter.setBrush(dot);
      const double radius = 1.5 + 1.5 * strength;
      painter.drawEllipse(QPointF(mark.X + 0.5, LevelY(rows_, mark.Level)), radius, radius);
    }
  };
  if (harmonic_) drawCurve(harmonicLine_, *harmonic_, Faint);
  // A smooth valley's bottom: an open ring in the smooth bar's green, no dot, since no
  // partials meet there.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(SmoothBar, 1.5));
  for (const CurvePoint& bottom : curve_->ValleyBottoms())
    painter.drawEllipse(QPointF(bottom.X + 0.5, LevelY(rows_, bottom.Level)), 3.0, 3.0);
  drawCurve(line_, *curve_, clBlack);
  if (highlighted_ && curve_->Marks()[*highlighted_].X >= LongestX() &&
      curve_->Marks()[*highlighted_].X <= ShortestX()) {
    const DipMark& mark = curve_->Marks()[*highlighted_];
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Highlight, 1, Qt::DashLine));
    painter.drawLine(QPointF(mark.X + 0.5, rows_.FrameTop + 1),
                     QPointF(mark.X + 0.5, rows_.CurveBottom - 1));
    painter.setPen(QPen(Highlight, 2));
    painter.drawEllipse(QPointF(mark.X + 0.5, LevelY(rows_, mark.Level)), 6, 6);
  }
  painter.setRenderHint(QPainter::Antialiasing, false);

  // The labels, each with a tick from the axis to its dip's ratio.
  for (const DrawnLabel& label : labels_) {
    const bool chosen = highlighted_ == label.Dip;
    const int x = curve_->Marks()[label.Dip].X;
    painter.setPen(chosen ? QColor(Highlight) : QColor(200, 200, 200));
    painter.drawLine(x, rows_.SmoothBarTop + SmoothBarHeight, x, rows_.RatioRow);
    painter.setFont(LabelFont(Plot->font(), chosen));
    painter.setPen(chosen ? Highlight : clWindowText);
    painter.drawText(label.RatioBox, Qt::AlignLeft | Qt::AlignVCenter, label.Ratio);
    if (!label.Name.isEmpty()) {
      painter.setPen(chosen ? Highlight : NameColour);
      painter.drawText(label.NameBox, Qt::AlignLeft | Qt::AlignVCenter, label.Name);
    }
    painter.setFont(Plot->font());
  }

  painter.setPen(FaintText);
  for (const DrawnLabel& label : harmonicLabels_)
    painter.drawText(label.RatioBox, Qt::AlignLeft | Qt::AlignVCenter, label.Ratio);
}
