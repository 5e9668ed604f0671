// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The form: a top-level window whose client area holds the components, with a canvas to
// draw lines on.

#include <QElapsedTimer>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/widgets/canvas.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/placement.h"

// The program's main window: the first form created that still exists, or nothing.
TForm* MainForm();

class TForm : public QScrollArea, public TContainer {
 public:
  // The frame around the client area that the form's outer size counts, whatever the window
  // manager draws: a 754 × 512 client area is a 770 × 551 window.
  static constexpr int FrameWidth = 16;
  static constexpr int FrameHeight = 39;

  TForm();
  ~TForm() override;

  QWidget& Host() override;
  TForm& Owner() override { return *this; }

  // Place on the screen and outer size.
  int Left() const { return pos().x(); }
  int Top() const { return pos().y(); }
  void SetLeft(int left) { move(left, Top()); }
  void SetTop(int top) { move(Left(), top); }
  int Width() const { return width() + FrameWidth; }
  int Height() const { return height() + FrameHeight; }
  void SetWidth(int width) { resize(width - FrameWidth, height()); }
  void SetHeight(int height) { resize(width(), height - FrameHeight); }
  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }

  std::string Caption() const { return windowTitle().toStdString(); }
  void SetCaption(const std::string& caption);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  void SetFont(const TFont& font);
  void SetIcon(const QIcon& icon) { setWindowIcon(icon); }
  bool Visible() const { return isVisible(); }
  // Shows the window where it stands, or as near as the screen allows (PlaceOnScreen).
  void Show();
  void Hide() { hide(); }

  // Makes the form a secondary window of `main`: it keeps above the main window, closing it
  // only hides it, and the run ends with the main window whether this one is open or not.
  // It stays owned by whoever made it (Qt's parent link only places it): destroy it before
  // `main`, which then has nothing of it left to delete.
  void SetSecondaryOf(TForm& main);
  // What a screen reader is told of the window besides its caption; it hears of a change.
  void SetAccessibleDescription(const std::string& description);

  TCanvas& Canvas() { return *canvas_; }

  // A component is within the keyboard's reach while it is visible and enabled and no other
  // component lying above it covers it (what cannot be seen or clicked is not reached).
  bool Reachable(const TControl& control) const;
  // Whether another component lying above the component covers it (the same rule): a covered
  // component is not shown to a screen reader, and its actions there do nothing.
  bool Covered(const TControl& control) const;
  // The components Tab reaches, in reading order (top to bottom, left to right): those within
  // reach that take the focus by Tab. Of a group of radio buttons only the checked one is
  // reached; the arrow keys choose within the group.
  std::vector<TControl*> KeyboardChain() const;

  // Keys that click a component while it is within reach (TControl::SetShortcut), or run an
  // action of the window. Several components may share keys (Escape closes whichever panel
  // is open): the first within reach, in the order they were given, is clicked.
  void AddShortcut(const QKeySequence& keys, TControl& control);
  void AddShortcut(const QKeySequence& keys, std::function<void()> action);
  // An action that tells whether it did anything: one that did not leaves the keys to the
  // others, and to the window's word on why nothing happened (below). Given as a
  // std::function<bool()>, since a lambda that returns bool would fit either kind.
  void AddShortcut(const QKeySequence& keys, std::function<bool()> action);
  // Keys of this window, given before, that act once for each press: held down, their
  // repeats do nothing, as a held mouse button clicks once. (Keys repeat by default: a held
  // Ctrl+Right keeps stepping.) For keys that open or close a window, which the keyboard's
  // repeats would open and close over and over.
  void ActOncePerPress(const QKeySequence& keys);
  // Keys that did nothing because a component of this window that they would click is covered
  // (an open panel lies over it), and no other action of theirs ran: the window says why.
  std::function<void(const TControl& covered)> OnShortcutCovered;
  // Keys that did nothing because the component of this window that they would click is
  // shown and uncovered but disabled (a lock holds it), and no other action of theirs ran.
  std::function<void(const TControl& disabled)> OnShortcutDisabled;
  // Keys of another window that work in this one too, as they do there (a window beside the
  // main window takes the main window's shortcuts).
  void ShareShortcuts(TForm& other, std::initializer_list<QKeySequence> keys);
  // Moves the focus on from a component that hides, as Tab would, also while the window is
  // not active (when it is, Qt does so itself).
  void MoveFocusOnFrom(const TControl& control);
  // Puts the focus on the first component of the keyboard's chain inside `panel` (a panel
  // that has just opened): a screen reader announces the panel with it.
  void FocusFirstIn(const TControl& panel);
  // Has a screen reader say `text` once, whatever has the focus (the new length after an
  // arrow button): a notice that shows for it once no other has come for NoticeDelay ms, so
  // that a run of steps (a double arrow held) is told once, with its last value.
  void Announce(const std::string& text);
  static constexpr int NoticeDelay = 250;

  // Repaints of the window at most once in `milliseconds` (0, as made: every change painted
  // with the next turn of the event loop). A change after a rest is painted at once; the
  // changes that follow within the interval are painted together when it is over, so that
  // the last state is always on screen. For a window that follows another one's every step
  // (a bridge held moving every 10 ms): it is painted, and sent to the X server, less often.
  void SetPaintInterval(int milliseconds);
  int PaintInterval() const { return paintInterval_; }
  // Every window's postponed repaint, now (before the thread is held).
  static void PaintPostponed();
  // The ring that shows the keyboard's focus: drawn around the focused component once the
  // pupil uses the keyboard, until the mouse is used again.
  bool FocusRingShown() const;

  // Every component of the form, in creation order, and one by name.
  const std::vector<TControl*>& Components() const { return components_; }
  TControl* FindComponent(const std::string& name) const;

  // Runs once the components exist, before the window is first shown.
  std::function<void()> OnCreate;
  // Runs for a click on the bare client area only.
  std::function<void()> OnClick;

  // Called by the components.
  void ComponentAdded(TControl& control);
  void ComponentMoved();
  void ComponentHidden(TControl& control, const QRect& area);
  void PressBegan(TControl& control) { pressed_ = &control; }
  void PressEnded(TControl& control);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Sees every mouse release of the application: one that does not reach the component holding
  // the press still ends that press.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Tab and Shift+Tab, and the focus leaving a component that hides, follow KeyboardChain.
  // A component that is locked (disabled) keeps the focus: the pupil's next key does nothing
  // rather than acting on another control, and the focus is there when the lock ends.
  bool focusNextPrevChild(bool next) override;
  // A repaint Qt asks for within the paint interval waits for its end.
  bool event(QEvent* event) override;

 private:
  class Client;
  class CanvasLayer;
  class FocusRing;

  void FitClientArea();
  void KeyboardUsed(bool used);
  void PlaceFocusRing();
  // A component that the keyboard's focus reaches shows its tooltip (the hint and its keys),
  // as the mouse resting on it does.
  void ShowHintOfFocus(QWidget* focus);
  bool MoveFocus(bool next);
  // Where Tab reads a component: the place of the grouping it lies in or is drawn over (its
  // own place when there is none), whether it is drawn over it, then its own place; places in
  // rows from the top, left to right.
  struct ReadingPlace {
    QPoint group;
    bool over;
    QPoint own;
  };
  ReadingPlace ReadingPlaceOf(const TControl& control) const;
  static bool ReadBefore(const ReadingPlace& a, const ReadingPlace& b);
  void ShowNotice();
  void RepaintPostponed();

  Client* client_;
  CanvasLayer* layer_;
  std::unique_ptr<TCanvas> canvas_;
  TColor color_ = clBtnFace;
  std::vector<TControl*> components_;
  std::map<std::string, TControl*> byName_;
  bool fitPending_ = false;
  TControl* pressed_ = nullptr;
  FocusRing* focusRing_;
  QWidget* notice_;
  QTimer* noticeDelay_;
  QMetaObject::Connection focusWatch_;
  bool keyboardUsed_ = false;
  int paintInterval_ = 0;
  QElapsedTimer sincePaint_;  // since the last repaint, while the interval is set
  QTimer* paintLater_;        // the end of the interval, for the repaint postponed to it
  std::map<QString, std::vector<std::function<bool()>>> shortcuts_;
};
