#pragma once

// The component kinds the window is built from, on Qt Widgets.
//
// Each component has a parent (the form's client area or a panel), a name, a place and size
// in pixels relative to its parent, and the properties and events its kind offers, under the
// toolkit's names: Left()/SetLeft(), Visible()/Show()/Hide(), Caption(), OnClick, ...
//
// Stacking: among one parent's children, windowed kinds (panel, buttons, memo, edit, scroll
// bar, radio button) lie above non-windowed kinds (shape, label, image); within each group a
// later component lies above an earlier one. Showing or hiding never changes the order.
// Mouse: a click on a component is that component's and never reaches the form.

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/look.h"

class QSvgRenderer;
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

  // The component's own flags, whatever its parent's are.
  bool Visible() const { return !Widget().isHidden(); }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return !Widget().testAttribute(Qt::WA_ForceDisabled); }
  void SetEnabled(bool enabled) { Widget().setEnabled(enabled); }

  // The hint shows as a tooltip on hover, only while ShowHint is on.
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show);

  void SetFont(const TFont& font);
  void SetFocus() { Widget().setFocus(Qt::OtherFocusReason); }
  bool Focused() const { return Widget().hasFocus(); }

  // Runs the click handler, as a click of the user does.
  void Click() {
    if (OnClick) OnClick();
  }

  std::function<void()> OnClick;
  std::function<void()> OnMouseDown;  // a mouse button pressed on the component
  std::function<void()> OnMouseUp;    // and released again

 protected:
  TControl(TContainer& parent, std::string name, bool windowed)
      : parent_(parent), name_(std::move(name)), windowed_(windowed) {}
  // Called once the widget exists: stacks it and makes it known to its form.
  void Register();

 private:
  void UpdateToolTip();

  TContainer& parent_;
  std::string name_;
  bool windowed_;
  std::string hint_;
  bool showHint_ = false;
};

// A component kind built on a Qt widget class W.
template <class W>
class Control : public W, public TControl {
 public:
  QWidget& Widget() override { return *this; }

 protected:
  Control(TContainer& parent, std::string name, bool windowed)
      : W(&parent.Host()), TControl(parent, std::move(name), windowed) {
    Register();
  }

  static constexpr bool IsButton = std::is_base_of_v<QAbstractButton, W>;

  void mousePressEvent(QMouseEvent* event) override {
    W::mousePressEvent(event);
    event->accept();
    if (OnMouseDown) OnMouseDown();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    W::mouseReleaseEvent(event);
    event->accept();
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

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::string caption_;
  bool autoSize_ = false;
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
  QSvgRenderer& Renderer() const;

  QString picture_;
  mutable std::unique_ptr<QSvgRenderer> renderer_;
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
};

// A one-line text field; a borderless one in the window colour serves as a text label.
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
class TScrollBar final : public Control<QScrollBar> {
 public:
  TScrollBar(TContainer& parent, std::string name, Qt::Orientation kind);
  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Position() const { return value(); }
  void SetRange(int min, int max) { setRange(min, max); }
  void SetPosition(int position) { setValue(position); }

  std::function<void()> OnChange;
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
