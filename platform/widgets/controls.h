// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The component kinds the window is built from, on Qt Widgets.
//
// Each component has a parent (the form's client area or a panel), a name, a place and size
// in pixels relative to its parent, and the properties and events its kind offers, under the
// toolkit's names: Left()/SetLeft(), Visible()/Show()/Hide(), Caption(), OnClick, ...
//
// Stacking: among one parent's children, windowed kinds (panel, buttons, memo, edit, scroll
// bar, radio button, check box, paint box) lie above non-windowed kinds (shape, label, image);
// within each group a later component lies above an earlier one. Showing or hiding never
// changes the order.
// Mouse: a click on a component is that component's and never reaches the form.

#include <QCheckBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/widgets/drawing.h"
#include "platform/widgets/look.h"

class TControl;
class TForm;

// A component that holds others: the form's client area or a panel.
class TContainer {
 public:
  virtual ~TContainer() = default;
  virtual QWidget& Host() = 0;
  virtual TForm& Owner() = 0;
  const std::vector<TControl*>& Controls() const { return controls_; }

  // Puts a new child in its place in the stacking order.
  void Adopt(TControl& child);

 protected:
  // Non-windowed children lie below this widget when it is set (the form's canvas layer).
  QWidget* nonWindowedCeiling_ = nullptr;

 private:
  std::vector<TControl*> controls_;
};

class TControl {
 public:
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  virtual QWidget& Widget() = 0;
  const QWidget& Widget() const { return const_cast<TControl*>(this)->Widget(); }

  const std::string& Name() const { return name_; }
  TContainer& Parent() const { return parent_; }
  bool Windowed() const { return windowed_; }

  int Left() const { return Widget().x(); }
  int Top() const { return Widget().y(); }
  int Width() const { return Widget().width(); }
  int Height() const { return Widget().height(); }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  void SetBounds(int left, int top, int width, int height);

  // The component's own flags, whatever its parent's are. Qt's own show(), hide() and
  // setVisible() come to the same rules as these (Control<W>::setVisible).
  bool Visible() const { return !Widget().isHidden(); }
  void SetVisible(bool visible) { Widget().setVisible(visible); }
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return !Widget().testAttribute(Qt::WA_ForceDisabled); }
  void SetEnabled(bool enabled) { Widget().setEnabled(enabled); }
  // Whether the window locks the component with the others while it is busy (a tone
  // sounds); the window's lock and unlock go through the components that say so.
  bool Lockable() const { return lockable_; }
  void SetLockable(bool lockable) { lockable_ = lockable; }

  // The hint shows as a tooltip on hover, only while ShowHint is on, with the keys of the
  // component's shortcut after it.
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show);

  void SetFont(const TFont& font);
  void SetFocus() { Widget().setFocus(Qt::OtherFocusReason); }
  // Whether Tab reaches the component; a click still gives it the keyboard.
  void SetTabStop(bool tabStop) {
    Widget().setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  }
  // Where Tab reaches the component in reading order, when that is not where it lies (the
  // bridge block is read after the arrow buttons that move it): a place of the form's client
  // area.
  void SetReadingPlace(QPoint place) { readingPlace_ = place; }
  std::optional<QPoint> ReadingPlace() const { return readingPlace_; }
  bool Focused() const { return Widget().hasFocus(); }

  // The keyboard. A component clicked by keys takes the focus, and Space or Enter on it runs
  // its click (buttons have that of their own). A shortcut runs the click too, while the
  // component is within the keyboard's reach (TForm::Reachable); its keys are named in the
  // tooltip, after the hint.
  void SetClickedByKeys(bool clicked);
  bool ClickedByKeys() const { return clickedByKeys_; }
  void SetShortcut(const QKeySequence& keys);

  // What a screen reader says: the component's Danish name (for a caption, the words before
  // it: "Længde, Streng 2" reads "Længde, Streng 2: 885"), and a description that follows
  // what the component shows.
  void SetAccessibleName(std::string name);
  // The unit a screen reader says after the caption, where the caption is a bare number
  // (" Hz": "Streng 1, Partialtone 2: 462 Hz").
  void SetAccessibleUnit(std::string unit);
  void SetAccessibleDescription(const std::string& description);
  // A value that a screen reader reads and is told of when it changes (the bridge block that
  // the arrow keys move): the number, and the words it is spoken with ("Længde 885,
  // 248,6 Hz"). A component with a value is read as a value control.
  void SetAccessibleValue(double value, std::string text);
  bool HasAccessibleValue() const { return hasValue_; }
  // The component a painted caption is the label of (a partial's strength, of its slider): a
  // screen reader then reads it with that component rather than on its own as the focus
  // enters the panel around it.
  void SetAccessibleLabelFor(TControl* target) { labelFor_ = target; }
  TControl* AccessibleLabelFor() const { return labelFor_; }
  double AccessibleValue() const { return value_; }
  const std::string& AccessibleValueText() const { return valueText_; }

  // Runs the click handler, as a click of the user does.
  void Click() {
    if (OnClick) OnClick();
  }

  std::function<void()> OnClick;
  std::function<void()> OnMouseDown;  // a mouse button pressed on the component
  std::function<void()> OnMouseUp;    // and released again
  // The component's own Visible flag has changed (by Show, Hide or SetVisible).
  std::function<void()> OnVisibleChange;
  // A key (a Qt::Key) pressed without Ctrl, Alt or Shift on the component while it has the
  // focus, before the component's own keys: returns whether it was taken.
  std::function<bool(int key)> OnKeyDown;

 protected:
  TControl(TContainer& parent, std::string name, bool windowed)
      : parent_(parent), name_(std::move(name)), windowed_(windowed) {}
  // Called once the widget exists: stacks it and makes it known to its form.
  void Register();
  // The rules of showing and hiding, after the widget's visibility has been set (`was`: it
  // was visible before): the focus moves on from a hidden component, the drawing under a
  // hidden windowed one is wiped, the form fits its client area, OnVisibleChange runs.
  void VisibilitySet(bool was, bool visible);
  // The widget has moved or changed size: the form fits its client area.
  void Moved();
  // A mouse button (or Space) pressed on the component, and released on it: the form sees to
  // it that a release elsewhere, or on the component disabled meanwhile, still reaches
  // OnMouseUp.
  void PressBegan();
  void PressEnded();
  // The name a screen reader gets for a component showing `caption`.
  void CaptionChanged(const std::string& caption);

 private:
  void UpdateToolTip();

  TContainer& parent_;
  std::string name_;
  bool windowed_;
  std::string hint_;
  bool showHint_ = false;
  bool clickedByKeys_ = false;
  bool lockable_ = false;
  std::string shortcutText_;
  std::string accessibleName_;
  std::string accessibleUnit_;
  std::string caption_;
  std::optional<QPoint> readingPlace_;
  bool hasValue_ = false;
  TControl* labelFor_ = nullptr;
  double value_ = 0;
  std::string valueText_;
};

// A component kind built on a Qt widget class W.
//
// The layer's rules hold whichever API is called: Qt's show(), hide() and setVisible() run
// the same hooks as Show(), Hide() and SetVisible(), and Qt's move(), resize() and
// setGeometry() fit the form as SetBounds() does (platform/widgets/README.md).
template <class W>
class Control : public W, public TControl {
 public:
  QWidget& Widget() override { return *this; }

  void setVisible(bool visible) override {
    const bool was = !this->isHidden();
    W::setVisible(visible);
    VisibilitySet(was, visible);
  }

 protected:
  Control(TContainer& parent, std::string name, bool windowed)
      : W(&parent.Host()), TControl(parent, std::move(name), windowed) {
    Register();
  }

  static constexpr bool IsButton = std::is_base_of_v<QAbstractButton, W>;

  // A hidden widget gets these when it is shown; showing fits the form already.
  void moveEvent(QMoveEvent* event) override {
    W::moveEvent(event);
    Moved();
  }
  void resizeEvent(QResizeEvent* event) override {
    W::resizeEvent(event);
    Moved();
  }

  void mousePressEvent(QMouseEvent* event) override {
    W::mousePressEvent(event);
    event->accept();
    PressBegan();
    if (OnMouseDown) OnMouseDown();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    W::mouseReleaseEvent(event);
    event->accept();
    PressEnded();
    if (OnMouseUp) OnMouseUp();
    // Buttons report their clicks themselves; the other kinds click on a left release inside.
    if constexpr (!IsButton)
      if (event->button() == Qt::LeftButton && this->rect().contains(event->position().toPoint()))
        Click();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    W::mouseDoubleClickEvent(event);
    event->accept();
  }

  static bool IsClickKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
           event->key() == Qt::Key_Enter;
  }
  // Space held on a button stands for the mouse button held on it (a double arrow repeats);
  // Enter on a button presses it as a click does; Space or Enter on a component clicked by
  // keys clicks it.
  void keyPressEvent(QKeyEvent* event) override {
    if (OnKeyDown &&
        (event->modifiers() &
         (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier)) == 0 &&
        OnKeyDown(event->key())) {
      event->accept();
      return;
    }
    if constexpr (IsButton) {
      if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && this->isEnabled()) {
        W::keyPressEvent(event);
        PressBegan();
        if (OnMouseDown) OnMouseDown();
        return;
      }
      if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
          (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat() && this->isEnabled()) this->click();
        return;
      }
    } else {
      if (ClickedByKeys() && IsClickKey(event)) {
        event->accept();
        if (!event->isAutoRepeat()) Click();
        return;
      }
    }
    W::keyPressEvent(event);
  }
  void keyReleaseEvent(QKeyEvent* event) override {
    W::keyReleaseEvent(event);
    if constexpr (IsButton) {
      if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        PressEnded();
        if (OnMouseUp) OnMouseUp();
      }
    }
  }
};

// A rectangle or a circle, filled with its brush and outlined by a black one-pixel pen.
class TShape final : public Control<QWidget> {
 public:
  enum class Kind { Rectangle, Circle };
  TShape(TContainer& parent, std::string name);

  Kind Shape() const { return shape_; }
  void SetShape(Kind shape);
  TColor BrushColor() const { return brush_; }
  void SetBrushColor(TColor color);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Kind shape_ = Kind::Rectangle;
  TColor brush_ = clWhite;
};

// One line of text on its parent's colour. With AutoSize on, a new caption sizes the label
// to fit it.
class TLabel final : public Control<QWidget> {
 public:
  TLabel(TContainer& parent, std::string name);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
  // An elided label cuts a caption wider than itself at a whole letter with an ellipsis and
  // shows the whole caption as its tool tip (a screen reader reads it whole, as its name).
  void SetElided(bool elided);
  // What the label shows of its caption.
  QString ShownCaption() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  void UpdateElision();

  std::string caption_;
  bool autoSize_ = false;
  bool elided_ = false;
};

// A picture (an SVG resource), drawn at its own size at the top-left of the box, or, when
// Proportional is on, scaled down with its proportions kept where it is larger than the box.
class TImage final : public Control<QWidget> {
 public:
  TImage(TContainer& parent, std::string name);
  ~TImage() override;
  const QString& Picture() const { return picture_; }
  void SetPicture(QString resource);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool proportional);
  // The picture's own size in pixels.
  QSize PictureSize() const;
  // Where the picture is drawn inside the box.
  QRect PictureRect() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  // The picture parsed, on first use: a hidden picture costs nothing, a shown one is parsed once.
  Drawing& Renderer() const;

  QString picture_;
  mutable std::unique_ptr<Drawing> renderer_;
  bool proportional_ = false;
};

// A box in the window colour with its caption centred, raised or flat; it holds components.
class TPanel final : public Control<QWidget>, public TContainer {
 public:
  enum class Bevel { Raised, None };
  TPanel(TContainer& parent, std::string name);

  QWidget& Host() override { return *this; }
  TForm& Owner() override { return Parent().Owner(); }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  Bevel BevelOuter() const { return bevel_; }
  void SetBevelOuter(Bevel bevel);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // A panel without a caption that has a name, not clicked by keys, is a grouping: a screen
  // reader announces it by its name as the focus enters it (an opened editor or entry), and
  // Tab reads it in one piece.
  bool Grouping() const {
    return caption_.empty() && !ClickedByKeys() && !accessibleName().isEmpty();
  }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::string caption_;
  Bevel bevel_ = Bevel::Raised;
  TColor color_ = clBtnFace;
};

class TButton final : public Control<QPushButton> {
 public:
  TButton(TContainer& parent, std::string name);
  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
};

// A button that shows a small picture, its glyph, and no text. The colour of the glyph's
// bottom-left pixel is drawn transparent.
class TBitBtn final : public Control<QPushButton> {
 public:
  TBitBtn(TContainer& parent, std::string name);
  const QString& Glyph() const { return glyph_; }
  void SetGlyph(QString resource);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString glyph_;
  bool allScales_ = false;  // the glyph rendered for screens of every scale, not only 1
};

// Multi-line text with word wrap.
class TMemo final : public Control<QPlainTextEdit> {
 public:
  TMemo(TContainer& parent, std::string name);
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);
  void SetBorderless(bool borderless);
  void SetColor(TColor color);
  // A vertical scroll bar while the text is longer than the memo (off at creation), so that
  // the reader sees there is more; as the toolkit's ScrollBars = ssVertical.
  void SetScrollBar(bool shown);
  // How many whole lines of the memo's text a memo of the given height shows, and the height
  // that shows the given number of whole lines (none cut): the lines follow one another at the
  // font's line spacing, which is fractional, so that one line's height times a count may cut
  // the last one.
  int LinesIn(int height) const;
  int HeightFor(int lines) const;
  // Whether each line of its text is one whole sentence (off at creation). A memo's lines, as
  // a screen reader reads them and the arrow keys go through them, are the lines it shows,
  // where it wraps a long paragraph; a memo of sentences is read a whole line of its text at a
  // time however narrow it is, and the arrow keys go a line of its text at a time.
  void SetSentenceLines(bool sentences) { sentenceLines_ = sentences; }
  bool SentenceLines() const { return sentenceLines_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool sentenceLines_ = false;
};

// A one-line text field; a borderless one in the window colour serves as a text label, and
// the keyboard's Tab passes it by.
class TEdit final : public Control<QLineEdit> {
 public:
  TEdit(TContainer& parent, std::string name);
  std::string Text() const { return text().toStdString(); }
  void SetText(const std::string& text) { setText(QString::fromStdString(text)); }
  void SelectAll() { selectAll(); }
  void SetBorderless(bool borderless);
  void SetColor(TColor color);
};

// A slider with Min, Max and Position. Arrow and track clicks move it by one; OnChange runs
// only when the position really changes, also when the program sets it.
//
// It takes the focus: the arrow keys move it by one, Page Up and Page Down by ten, Home and
// End to its ends. What it shows may differ from its position (a partial's slider shows
// 100 − position per cent): the shown value, Offset + Scale × position / Divisor, written by
// Text, is what a screen reader reads.
class TScrollBar final : public Control<QScrollBar> {
 public:
  TScrollBar(TContainer& parent, std::string name, Qt::Orientation kind);
  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Position() const { return value(); }
  void SetRange(int min, int max) { setRange(min, max); }
  void SetPosition(int position) { setValue(position); }

  struct Shown {
    double Offset = 0, Scale = 1, Divisor = 1;
    std::function<std::string(double)> Text;  // the value as a screen reader reads it
    // Whether the reader must speak Text itself (a unit, a decimal comma) rather than the
    // bare number it says of a slider: the slider is read as a spin box then.
    bool Words = false;
  };
  void SetShown(Shown shown) { shown_ = std::move(shown); }
  const Shown& ShownAs() const { return shown_; }
  double ShownValue(int position) const {
    return shown_.Offset + shown_.Scale * position / shown_.Divisor;
  }

  std::function<void()> OnChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Shown shown_;
};

// A box with a tick and a caption. OnClick runs whenever Checked changes: by a click anywhere
// on the box, by the Space key or by the program.
class TCheckBox final : public Control<QCheckBox> {
 public:
  TCheckBox(TContainer& parent, std::string name);
  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }

 protected:
  bool hitButton(const QPoint& at) const override { return rect().contains(at); }
};

// A box that the program paints itself: OnPaint gets a painter on it, in the box's own pixels,
// at every repaint (Invalidate asks for one). It takes the keyboard by Tab and by a click and
// hands each key to OnKeyDown, which says whether it used it; a left click tells OnClickAt
// where it landed (after OnClick). Having no text of its own, it is known to a screen reader
// as a chart, by its accessible name and description.
// A press that moves farther than the desktop's drag distance before it is released is a drag
// instead of a click: OnDragAt follows the pointer from there (also outside the box), OnDragEnd
// comes at the release (or when the box hides), and no click follows.
class TPaintBox final : public Control<QWidget> {
 public:
  TPaintBox(TContainer& parent, std::string name);
  void Invalidate() { update(); }
  bool Dragging() const { return dragging_; }

  std::function<void(QPainter&)> OnPaint;
  std::function<void(QPoint)> OnClickAt;
  std::function<void(QPoint)> OnDragAt;
  std::function<void()> OnDragEnd;
  // The pointer over the box with no button held, and the pointer leaving it.
  std::function<void(QPoint)> OnHoverAt;
  std::function<void()> OnHoverEnd;
  // The mouse wheel turned over the box, at a point: whole notches, away from the user
  // positive.
  std::function<void(QPoint, int)> OnWheelAt;

 protected:
  void paintEvent(QPaintEvent*) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void EndDrag();
  std::optional<QPoint> pressedAt_;  // the left button is down, since a press here
  bool dragging_ = false;
  int wheelEighths_ = 0;  // of a degree, turned and not yet a whole notch
};

// Radio buttons of one parent form one group. OnClick runs when a button becomes checked,
// never when the checked one is clicked again.
class TRadioButton final : public Control<QRadioButton> {
 public:
  TRadioButton(TContainer& parent, std::string name);
  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }
};
