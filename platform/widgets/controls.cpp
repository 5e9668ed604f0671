// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/controls.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/widgets/form.h"

void TContainer::Adopt(TControl& child) {
  QWidget& widget = child.Widget();
  if (child.Windowed()) {
    widget.raise();
  } else {
    QWidget* ceiling = nonWindowedCeiling_;
    for (TControl* sibling : controls_)
      if (ceiling == nullptr && sibling->Windowed()) ceiling = &sibling->Widget();
    if (ceiling != nullptr)
      widget.stackUnder(ceiling);
    else
      widget.raise();
  }
  controls_.push_back(&child);
}

void TControl::Register() {
  parent_.Adopt(*this);
  parent_.Owner().ComponentAdded(*this);
}

void TControl::PressBegan() {
  parent_.Owner().PressBegan(*this);
}

void TControl::PressEnded() {
  parent_.Owner().PressEnded(*this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  Widget().setGeometry(left, top, width, height);
  parent_.Owner().ComponentMoved();
}

void TControl::VisibilitySet(bool was, bool visible) {
  if (!visible) parent_.Owner().MoveFocusOnFrom(*this);
  if (was && !visible) parent_.Owner().ComponentHidden(*this, Widget().geometry());
  parent_.Owner().ComponentMoved();
  if (was != visible && OnVisibleChange) OnVisibleChange();
}

void TControl::Moved() {
  parent_.Owner().ComponentMoved();
}

void TControl::SetClickedByKeys(bool clicked) {
  clickedByKeys_ = clicked;
  Widget().setFocusPolicy(clicked ? Qt::StrongFocus : Qt::NoFocus);
}

void TControl::SetShortcut(const QKeySequence& keys) {
  shortcutText_ = keys.toString(QKeySequence::NativeText).toStdString();
  UpdateToolTip();
  parent_.Owner().AddShortcut(keys, *this);
}

void TControl::SetAccessibleName(std::string name) {
  accessibleName_ = std::move(name);
  CaptionChanged(caption_);
}

void TControl::SetAccessibleUnit(std::string unit) {
  accessibleUnit_ = std::move(unit);
  CaptionChanged(caption_);
}

void TControl::CaptionChanged(const std::string& caption) {
  caption_ = caption;
  std::string spoken = accessibleName_;
  const std::string shown = caption + accessibleUnit_;
  if (!caption.empty()) spoken = spoken.empty() ? shown : spoken + ": " + shown;
  // Qt tells a screen reader of a new name itself; an unchanged one is no news.
  const QString name = QString::fromStdString(spoken);
  if (Widget().accessibleName() != name) Widget().setAccessibleName(name);
}

void TControl::SetAccessibleDescription(const std::string& description) {
  const QString words = QString::fromStdString(description);
  if (Widget().accessibleDescription() != words) Widget().setAccessibleDescription(words);
}

void TControl::SetAccessibleValue(double value, std::string text) {
  const bool changed = !hasValue_ || value != value_ || text != valueText_;
  hasValue_ = true;
  value_ = value;
  valueText_ = std::move(text);
  // One event for one change: a screen reader speaks the focused control's new value once.
  if (changed && QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(&Widget(), value_);
    QAccessible::updateAccessibility(&event);
  }
}

void TControl::SetHint(std::string hint) {
  hint_ = std::move(hint);
  UpdateToolTip();
}

void TControl::SetShowHint(bool show) {
  showHint_ = show;
  UpdateToolTip();
}

void TControl::UpdateToolTip() {
  // The shortcut's keys follow the hint while it shows; a component without a hint of its
  // own names its keys alone.
  const std::string keys = shortcutText_.empty() ? "" : "(" + shortcutText_ + ")";
  std::string tip = keys;
  if (!hint_.empty()) tip = !showHint_ ? "" : keys.empty() ? hint_ : hint_ + "  " + keys;
  Widget().setToolTip(QString::fromStdString(tip));
}

void TControl::SetFont(const TFont& font) {
  QWidget& widget = Widget();
  widget.setFont(ToQFont(font));
  QPalette palette = widget.palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    palette.setColor(QPalette::Active, role, font.Color);
    palette.setColor(QPalette::Inactive, role, font.Color);
  }
  widget.setPalette(palette);
}

// --- TShape

TShape::TShape(TContainer& parent, std::string name) : Control(parent, std::move(name), false) {}

void TShape::SetShape(Kind shape) {
  shape_ = shape;
  update();
}

void TShape::SetBrushColor(TColor color) {
  brush_ = color;
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setBrush(brush_);
  painter.setPen(QPen(clBlack, 1));
  if (shape_ == Kind::Rectangle) {
    // The one-pixel outline runs along the box's outermost pixels.
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
  } else {
    painter.setRenderHint(QPainter::Antialiasing);
    const int diameter = std::min(width(), height());
    const QRectF box((width() - diameter) / 2.0, (height() - diameter) / 2.0, diameter, diameter);
    painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
  }
}

// --- TLabel

TLabel::TLabel(TContainer& parent, std::string name) : Control(parent, std::move(name), false) {}

void TLabel::SetCaption(std::string caption) {
  if (caption == caption_) return;  // the column update re-captions on every bridge tick
  caption_ = std::move(caption);
  CaptionChanged(caption_);
  if (autoSize_) {
    const QFontMetrics metrics(font());
    SetBounds(Left(), Top(), metrics.horizontalAdvance(QString::fromStdString(caption_)),
              metrics.height());
  }
  UpdateElision();
  update();
}

void TLabel::SetElided(bool elided) {
  elided_ = elided;
  UpdateElision();
  update();
}

QString TLabel::ShownCaption() const {
  const QString caption = QString::fromStdString(caption_);
  return elided_ ? fontMetrics().elidedText(caption, Qt::ElideRight, width()) : caption;
}

void TLabel::UpdateElision() {
  if (!elided_) return;
  // The readouts are captioned anew on every step of a held bridge: a tip that stays is not
  // set again.
  const QString caption = QString::fromStdString(caption_);
  const QString tip = fontMetrics().horizontalAdvance(caption) > width() ? caption : QString();
  if (toolTip() != tip) setToolTip(tip);
}

void TLabel::resizeEvent(QResizeEvent*) {
  UpdateElision();
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ShownCaption());
}

// --- TImage

TImage::TImage(TContainer& parent, std::string name) : Control(parent, std::move(name), false) {}

TImage::~TImage() = default;

void TImage::SetPicture(QString resource) {
  picture_ = std::move(resource);
  renderer_.reset();
  update();
}

Drawing& TImage::Renderer() const {
  if (!renderer_) renderer_ = std::make_unique<Drawing>(picture_);
  return *renderer_;
}

void TImage::SetProportional(bool proportional) {
  proportional_ = proportional;
  update();
}

QSize TImage::PictureSize() const {
  return Renderer().defaultSize();
}

QRect TImage::PictureRect() const {
  QSize size = PictureSize();
  if (proportional_ && (size.width() > width() || size.height() > height()))
    size = size.scaled(this->size(), Qt::KeepAspectRatio);
  return QRect(QPoint(0, 0), size);
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.isEmpty()) return;
  QPainter painter(this);
  Renderer().render(&painter, PictureRect());
}

// --- TPanel

TPanel::TPanel(TContainer& parent, std::string name) : Control(parent, std::move(name), true) {}

void TPanel::SetCaption(std::string caption) {
  if (caption == caption_) return;  // the column update re-captions on every bridge tick
  caption_ = std::move(caption);
  CaptionChanged(caption_);
  update();
}

void TPanel::SetBevelOuter(Bevel bevel) {
  bevel_ = bevel;
  update();
}

void TPanel::SetColor(TColor color) {
  color_ = color;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, color);
  setPalette(palette);
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), color_);
  if (bevel_ == Bevel::Raised) {
    const int r = width() - 1, b = height() - 1;
    painter.setPen(clBtnHighlight);
    painter.drawLine(0, 0, r, 0);
    painter.drawLine(0, 0, 0, b);
    painter.setPen(clBtnShadow);
    painter.drawLine(r, 0, r, b);
    painter.drawLine(0, b, r, b);
  }
  if (!caption_.empty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine,
                     QString::fromStdString(caption_));
  }
}

// --- TButton, TBitBtn

TButton::TButton(TContainer& parent, std::string name) : Control(parent, std::move(name), true) {
  setAutoDefault(false);
  QObject::connect(this, &QPushButton::clicked, [this] { Click(); });
}

namespace {
// The glyph at one scale, with the colour of its bottom-left pixel made transparent.
QPixmap GlyphPixmap(Drawing& renderer, qreal scale) {
  QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    renderer.render(&painter);
  }
  const QRgb transparent = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
  }
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(scale);
  return pixmap;
}
}  // namespace

TBitBtn::TBitBtn(TContainer& parent, std::string name) : Control(parent, std::move(name), true) {
  setAutoDefault(false);
  QObject::connect(this, &QPushButton::clicked, [this] { Click(); });
}

// The glyph is rendered for a screen of scale 1 at once, and for screens of scales 1.5, 2 and 3
// only when the button is first painted on a screen whose scale is not 1. At scale 1 the icon
// picks the same pixmap either way.
void TBitBtn::SetGlyph(QString resource) {
  glyph_ = std::move(resource);
  Drawing renderer(glyph_);
  QIcon icon;
  icon.addPixmap(GlyphPixmap(renderer, 1.0));
  setIcon(icon);
  setIconSize(renderer.defaultSize());
  allScales_ = false;
}

void TBitBtn::paintEvent(QPaintEvent* event) {
  if (!allScales_ && devicePixelRatio() != 1.0) {
    Drawing renderer(glyph_);
    QIcon icon = this->icon();
    for (qreal scale : {1.5, 2.0, 3.0}) icon.addPixmap(GlyphPixmap(renderer, scale));
    setIcon(icon);
    allScales_ = true;
  }
  QPushButton::paintEvent(event);
}

// --- TMemo, TEdit

namespace {
// The colour behind a text field's text, enabled or not.
void SetTextGround(QWidget& widget, TColor color) {
  QPalette palette = widget.palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::Base, color);
  widget.setPalette(palette);
}
}  // namespace

TMemo::TMemo(TContainer& parent, std::string name) : Control(parent, std::move(name), true) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  document()->setDocumentMargin(1);
  // A memo is read, not typed into: Tab reaches it (and leaves it again) as read-only text,
  // and the arrow keys move through it a line at a time, as a screen reader reads it.
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setTabChangesFocus(true);
  setFocusPolicy(Qt::StrongFocus);
}

std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> lines;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    lines.push_back(block.text().toStdString());
  return lines;
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  setPlainText(text.join('\n'));
}

void TMemo::SetBorderless(bool borderless) {
  setFrameShape(borderless ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TMemo::SetColor(TColor color) {
  SetTextGround(*this, color);
}

void TMemo::SetScrollBar(bool shown) {
  setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int TMemo::LinesIn(int height) const {
  const double margins = 2 * document()->documentMargin() + 2 * frameWidth();
  return std::max(0, int(std::floor((height - margins) / QFontMetricsF(font()).lineSpacing())));
}

int TMemo::HeightFor(int lines) const {
  const double margins = 2 * document()->documentMargin() + 2 * frameWidth();
  return int(std::ceil(lines * QFontMetricsF(font()).lineSpacing() + margins));
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  const bool upOrDown = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
  if (!sentenceLines_ || !upOrDown || event->modifiers() != Qt::NoModifier) {
    Control::keyPressEvent(event);
    return;
  }
  event->accept();
  if (OnKeyDown && OnKeyDown(event->key())) return;
  // To the start of the next or the previous line of the text, past the lines it wraps into.
  QTextCursor cursor = textCursor();
  cursor.clearSelection();
  cursor.movePosition(event->key() == Qt::Key_Down ? QTextCursor::NextBlock
                                                   : QTextCursor::PreviousBlock);
  if (cursor != textCursor()) {
    setTextCursor(cursor);
    ensureCursorVisible();
  }
}

TEdit::TEdit(TContainer& parent, std::string name) : Control(parent, std::move(name), true) {
  // The whole of what is typed or pasted reaches the program: Qt would silently cut a paste
  // at 32767 characters, and what is left might read as a number the whole does not.
  setMaxLength(std::numeric_limits<int>::max());
}

void TEdit::SetBorderless(bool borderless) {
  setFrame(!borderless);
  // A borderless field is a readout or a prompt: the keyboard passes it by (Tab would land in
  // it with its text selected), a click still reaches it.
  SetTabStop(!borderless);
}

void TEdit::SetColor(TColor color) {
  SetTextGround(*this, color);
}

// --- TScrollBar, TRadioButton

TScrollBar::TScrollBar(TContainer& parent, std::string name, Qt::Orientation kind)
    : Control(parent, std::move(name), true) {
  setFocusPolicy(Qt::StrongFocus);
  setOrientation(kind);
  setSingleStep(1);
  setPageStep(1);
  QObject::connect(this, &QScrollBar::valueChanged, [this] {
    if (OnChange) OnChange();
  });
}

TCheckBox::TCheckBox(TContainer& parent, std::string name)
    : Control(parent, std::move(name), true) {
  QObject::connect(this, &QCheckBox::toggled, [this] { Click(); });
}

// --- TPaintBox

TPaintBox::TPaintBox(TContainer& parent, std::string name)
    : Control(parent, std::move(name), true) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

void TPaintBox::leaveEvent(QEvent* event) {
  Control::leaveEvent(event);
  if (OnHoverEnd) OnHoverEnd();
}

void TPaintBox::wheelEvent(QWheelEvent* event) {
  if (!OnWheelAt) {
    Control::wheelEvent(event);
    return;
  }
  // A notch is 15 degrees, 120 eighths; a touch pad's smaller steps add up to notches.
  wheelEighths_ += event->angleDelta().y();
  const int notches = wheelEighths_ / 120;
  wheelEighths_ -= notches * 120;
  if (notches != 0) OnWheelAt(event->position().toPoint(), notches);
  event->accept();
}

void TPaintBox::paintEvent(QPaintEvent*) {
  if (!OnPaint) return;
  QPainter painter(this);
  OnPaint(painter);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  Control::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) pressedAt_ = event->position().toPoint();
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  Control::mouseMoveEvent(event);
  event->accept();
  if (event->buttons() == Qt::NoButton) {
    if (OnHoverAt) OnHoverAt(event->position().toPoint());
    return;
  }
  if (!pressedAt_ || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = event->position().toPoint();
  if (!dragging_ && (at - *pressedAt_).manhattanLength() < QApplication::startDragDistance())
    return;
  dragging_ = true;
  if (OnDragAt) OnDragAt(at);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  Control::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const bool dragged = dragging_;
  EndDrag();
  const QPoint at = event->position().toPoint();
  if (!dragged && rect().contains(at) && OnClickAt) OnClickAt(at);
}

void TPaintBox::hideEvent(QHideEvent* event) {
  Control::hideEvent(event);
  EndDrag();
}

void TPaintBox::EndDrag() {
  pressedAt_.reset();
  if (!std::exchange(dragging_, false)) return;
  if (OnDragEnd) OnDragEnd();
}

// The box draws its focus itself, from Focused(): a change of focus repaints it.
void TPaintBox::focusInEvent(QFocusEvent* event) {
  Control::focusInEvent(event);
  update();
}

void TPaintBox::focusOutEvent(QFocusEvent* event) {
  Control::focusOutEvent(event);
  update();
}

TRadioButton::TRadioButton(TContainer& parent, std::string name)
    : Control(parent, std::move(name), true) {
  QObject::connect(this, &QRadioButton::toggled, [this](bool checked) {
    if (checked) Click();
  });
}

void TScrollBar::keyPressEvent(QKeyEvent* event) {
  // The arrows move as they point (up, on an upright slider, is towards its top and its Min);
  // Page Up moves as the up arrow does, ten times as far.
  const bool upright = orientation() == Qt::Vertical;
  const int up = upright ? -10 : 10;
  switch (event->key()) {
    case Qt::Key_Up:
      SetPosition(std::clamp(Position() + up / 10, Min(), Max()));
      break;
    case Qt::Key_Down:
      SetPosition(std::clamp(Position() - up / 10, Min(), Max()));
      break;
    case Qt::Key_Right:
    case Qt::Key_Left:
      if (upright) return Control::keyPressEvent(event);
      SetPosition(std::clamp(Position() + (event->key() == Qt::Key_Right ? 1 : -1), Min(), Max()));
      break;
    case Qt::Key_PageUp:
      SetPosition(std::clamp(Position() + up, Min(), Max()));
      break;
    case Qt::Key_PageDown:
      SetPosition(std::clamp(Position() - up, Min(), Max()));
      break;
    case Qt::Key_Home:
      SetPosition(Min());
      break;
    case Qt::Key_End:
      SetPosition(Max());
      break;
    default:
      Control::keyPressEvent(event);
      return;
  }
  event->accept();
}
