// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The consonance curve window: how rough the two strings sound together for every bridge
// position, for the timbre that sounds, drawn on the bridge's own scale (instrument/
// consonance.h) so that it lines up with the board of the main window above it. A red line
// stands where the bridge stands; a click on the curve moves the bridge there (to the dip
// within reach) and plays the strings; the arrow keys step from dip to dip.
//
// The window is an addition beside the main window: it opens from the main window's button
// (or Ctrl+K), hides while an exercise is open and comes back after it, and follows every
// change of the instrument that ends with the column update.

#include <QPixmap>
#include <QPolygonF>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "instrument/consonance.h"
#include "instrument/dips.h"
#include "instrument/model.h"
#include "platform/widgets/form.h"
#include "platform/widgets/placement.h"
#include "platform/widgets/timer.h"

// A place the window points out above the curve: one of the pupil's marks, or one of the
// listening game's two places (view/teach.h).
struct CurvePin {
  double Length;
  std::string Label;
  bool operator==(const CurvePin&) const = default;
};

class TConsonanceWindow final : public TForm {
 public:
  // The main window's components the window goes by.
  struct Components {
    TForm* Main;              // it stands beside this window; its open screens
                              //   (instrument/screens.h) say where it may be seen
    TButton* Konsonanskurve;  // the button that opens it
  };
  TConsonanceWindow(const Components& components, InstrumentModel& model);

  // The window's components.
  TPaintBox* Plot = nullptr;  // the curve, the bridge's line, the dips and their labels
  TCheckBox* OrdinaryString;  // the same amplitudes on an ordinary string, as a faint curve
  TCheckBox* HoldTone;        // "Hold tonen": the two strings sound while it is on (Ctrl+H)
  TLabel* LengthReadout;      // the readout: the bridge's length,
  TLabel* DipReadout;         //   the nearest dip,
  TLabel* DipNameReadout;     //   its interval or the partials that meet there,
  TLabel* RoughnessReadout;   //   the roughness there,
  TLabel* RoughnessScale;     //   and what it is counted against
  TLabel* ToneShown;          // which tone the curve describes: the listen tones', or the live one
  TMemo* Why = nullptr;       // why it is rough or smooth where the bridge stands: the pairs
                              //   of partials that beat there most, the meeting pair at a dip
  TMemo* Help = nullptr;      // what the curve measures and how to use it
  // In the help's place where the window has no room for it: "F1: hvad kurven viser" (F1 shows
  // the help whole).
  TLabel* HelpOnF1 = nullptr;
  // Recomputes the curve once a burst of changes is over (a slider dragged, a preset's eight
  // sliders): a zero-interval timer, started by each change.
  TTimer Recompute;
  // Tells Why once the bridge has rested for a moment.
  TTimer Explain;

  // Chooses a bridge length, as a click on the curve does: the main window moves the bridge
  // there and plays the strings, or refuses while a tone or a lock holds (false).
  std::function<bool(double length)> OnChooseLength;
  // A drag on the curve: the bridge follows the pointer (to the length given) while both
  // strings sound, until the drag ends.
  std::function<void(double length)> OnDragLength;
  std::function<void()> OnDragEnd;
  // "Hold tonen" was turned on or off.
  std::function<void()> OnHoldTone;
  // The pairs Why tells of where the bridge stands, told once the bridge rests, so that the
  // spectrum view marks them between their columns; empty while the bridge moves and once the
  // window is hidden.
  std::function<void(const std::vector<PartialPlaces>&)> OnToldPairs;
  // The live tone sounds, or has stopped: while it sounds the curve describes it (no folding,
  // the partials above its band left out), else the listen tones.
  void ShowLiveTone(bool sounding);
  // The control that is shown while the pupil hunts the consonances by ear (lessons/
  // answers.h): the window stays closed meanwhile.
  void WatchHunt(std::function<bool()> hunting) { hunting_ = std::move(hunting); }
  // The places pointed out above the curve, each a short purple tick with its label.
  void SetPins(std::vector<CurvePin> pins);
  const std::vector<CurvePin>& Pins() const { return pins_; }

  // What a screen reader tells of the bridge's new place, after its length and frequency,
  // while the window is open: the roughness there and, at a dip, the dip's name
  // (", ruhed 16 %; ved dalen: kvint"); nothing while the window is hidden.
  std::string RoughnessWords() const;

  // The handlers.
  void KonsonanskurveClick();  // the main window's button and Ctrl+K: open the window
  // Opens the window (or keeps it open) without taking the focus from the window that asks:
  // the answer and the game show their places on it while the pupil stays where they are.
  void ShowWithoutFocus();
  void opdatersojlerClick();  // the instrument changed: the bridge moved, the timbre changed
  void ScreenChange();        // the main window's screen changed
  void RecomputeTimer();
  void ExplainTimer();
  void OrdinaryStringClick();
  void PlotPaint(QPainter& painter);
  void PlotClickAt(QPoint at);  // in the plot's own pixels
  void PlotDragAt(QPoint at);
  // The window's keys, wherever the focus is in it: ← and → choose a dip, Space plays the
  // chosen one, + and − zoom in and out around it (or the bridge), 0 shows the whole board, I
  // switches between the bridge's axis and the interval's, Escape closes the window. True:
  // used.
  bool KeyDown(int key);

  // What the window shows: the curve of the timbre (and the ordinary string's while
  // OrdinaryString is on), the bridge's x, the highlighted dip and the labels drawn (the
  // ordinary string's with their ratios only); places in the client area's pixels.
  const ConsonanceCurve& Curve() const { return *curve_; }
  const ConsonanceCurve* Harmonic() const { return harmonic_ ? &*harmonic_ : nullptr; }
  int MarkerX() const { return markerX_; }
  // The axis the curve is drawn on (the bridge's whole board unless zoomed or switched to the
  // interval), as the keys + − 0 and I and the mouse wheel over the curve set it.
  const CurveAxis& Axis() const { return axis_; }
  void SetAxis(const CurveAxis& axis);
  std::optional<std::size_t> Highlighted() const { return highlighted_; }
  struct DrawnLabel {
    std::size_t Dip;
    QString Ratio;
    QRect RatioBox;
    QString Name;  // empty where it is left out
    QRect NameBox;
  };
  const std::vector<DrawnLabel>& Labels() const { return labels_; }
  const std::vector<DrawnLabel>& HarmonicLabels() const { return harmonicLabels_; }
  // How many times the curve's picture was drawn afresh (a new curve, a new highlight, a new
  // scale), for the tests that hold a bridge move to the marker's stripe.
  int PicturesDrawn() const { return picturesDrawn_; }
  // The rectangle of the plot (in its own pixels) that a bridge move repaints.
  QRect MarkerStripe(int markerX) const;
  // Whether a length stands at the same x on the screen in the curve as the block in the main
  // window: the whole board's axis, the two windows' insides at one left edge. Elsewhere the
  // bridge's line is labelled as the block.
  bool LinesUpWithBoard() const;

  // The plot's rows for a client area of the given height: where the window must be lower
  // than it wants to be (a low screen), the row of the axis' ends and the legend goes first,
  // then the second row of names, so that the curve's frame keeps a readable height; lower
  // still, the plot is compact: the ticks, the smooth bars and the labels stand in a band at
  // the bottom inside the frame (under the curve's smooth level, CurveBottom), the row of
  // names only while the curve keeps 80 pixels beside it, the ordinary string's ratios only
  // while they are shown (`harmonic`), and the frame stays 100 pixels tall.
  struct Rows {
    int FrameTop, FrameBottom, RoughY, SmoothY, CurveBottom, TickTop, SmoothBarTop, RatioRow,
        NameRows, FirstNameRow, HarmonicRow, EndsRow;
    bool Ends, Compact;
  };
  static Rows RowsFor(int clientHeight, bool harmonic = true);
  const Rows& PlotRows() const { return rows_; }
  // The shapes the window can take beside the main window, in outer pixels for a frame of
  // the given size, the preferred first: wide, the beating pairs beside the readouts, as tall
  // as the window wants down to where the curve's frame is readable without the compact
  // band; for a screen too narrow for that, narrow, the beating pairs under the curve, down to
  // where the meeting and three pairs fit there; wide and lower, down to the least height at
  // which the compact frame is 100 pixels tall; and narrow and lower, fewer lines of the
  // pairs (their heading then says they scroll).
  std::vector<WindowShape> Shapes(QSize frame) const;
  // Gives the window the client area of the given height, wide (the side column in two) or
  // narrow (the pairs under the curve, the readouts beside it), and lays it out.
  void SetClientSize(bool wide, int clientHeight);
  bool Wide() const { return wide_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The main window goes back where it stood if it was moved up for this one.
  void hideEvent(QHideEvent* event) override;
  // Made larger or smaller by the pupil: laid out anew for the size.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void DrawPins(QPainter& painter);
  // What the curve is computed from.
  struct Timbre {
    double Base;
    PartialValues Factors;  // the synthesis's, of the series' stretch
    PartialValues Amplitudes;
    bool Harmonic;
    bool Live;  // the live tone's, not the listen tones'
    bool operator==(const Timbre&) const = default;
  };
  Timbre Sounding() const;
  // Tells a screen reader what Ctrl+H did and which tone the curve now describes.
  void TellHoldTone();
  void Rebuild();
  // Lays the components out for a client area of the given size (wide where it is as wide
  // as the wide shape).
  void LayOut(int clientWidth, int clientHeight);
  void ShowBridge();
  void LayOutLabels();
  bool Choose(double length);
  QString DipInWords(std::size_t dip) const;
  // What the axis shows where it is not the whole board: "Længde 600 – 300", "Forhold 1,67 –
  // 3,33 (884 – 2084 ¢)"; empty on the whole board.
  QString AxisCaption() const;
  // SetAxis for the pupil's key or wheel: and a screen reader is told the new axis.
  void ChangeAxis(const CurveAxis& axis);
  std::string NameOf(const ConsonanceCurve& curve, std::size_t dip, const Octaves& octaves) const;
  void DrawPicture(QPainter& painter);
  // The lines of Why for the bridge at a length.
  std::vector<std::string> WhyLines(double length) const;
  // The pairs WhyLines tells of at a length.
  std::vector<PartialPlaces> Pairs(double length) const;
  void TellPairs(const std::vector<PartialPlaces>& pairs);
  // Beside the main window, covering none of it (PlaceBesideWithout), or where the pupil has
  // moved it; then shown.
  void PlaceAndShow();
  void Redraw();

  Components c_;
  InstrumentModel& model_;
  CurveAxis axis_;
  std::optional<ConsonanceCurve> curve_;
  std::optional<ConsonanceCurve> harmonic_;
  Timbre timbre_{};
  QPolygonF line_, harmonicLine_;
  int markerX_ = 0;
  std::vector<CurvePin> pins_;
  std::function<bool()> hunting_;
  std::optional<std::size_t> highlighted_;
  std::vector<DrawnLabel> labels_, harmonicLabels_;
  bool reopen_ = false;  // hidden by an exercise, shown again after it
  bool live_ = false;    // the live tone sounds
  QPixmap picture_;      // everything but the bridge's line
  bool pictureStale_ = true;
  int picturesDrawn_ = 0;
  int clientHeight_ = 0, clientWidth_ = 0;
  int plotHeight_ = 0;  // the plot's part of the client area's height
  bool wide_ = false;
  Rows rows_{};
  QRect plotArea_;
  std::optional<QPoint> placedAt_;    // where the window was last placed
  std::optional<QPoint> mainReturn_;  // where the main window goes back to
  std::optional<double> hovered_;     // the length under the pointer, while over the plot
  bool pairsTold_ = false;            // OnToldPairs was last told some pairs
  int whyRoom_ = 0;      // the lines the pairs have under the narrow window's plot (none: wide)
  bool covers_ = false;  // placed over the main window: the help says so first
};
