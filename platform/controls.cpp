/*
 * Stacks each component among its siblings, carries its properties over to the Qt widget beneath
 * it and paints shapes, labels, images and panels by hand. Constructing a component registers it:
 * the parent stacks and lists it, then the form that owns the parent is told. Changes of bounds
 * and visibility pass through the shared base, which reports them to that form. The hand-painted
 * kinds store a property and ask for a repaint, so the paint handler sees the latest state. Qt's
 * own signals are routed to OnClick and OnChange.
 */
#include "platform/controls.h"

#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextBlock>

#include "platform/form.h"

// controls_ runs from the lowest to the highest within each group, so the first windowed sibling
// is the lowest one and a non-windowed child goes directly beneath it. With label A, button B and
// button C present, a new label D lands above A and below B. A ceiling set by the container takes
// precedence over the siblings. The list only points at the child and does not own it.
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

// Runs inside the constructor of Control, when the Qt widget exists but the members of the final
// kind (a caption, a brush) do not yet. Whatever handles the new component here can rely on
// Widget() and the name, not on those members.
void TControl::Register() {
  parent_.Adopt(*this);
  parent_.Owner().ComponentAdded(*this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  Widget().setGeometry(left, top, width, height);
  parent_.Owner().ComponentMoved();
}

// The old state is read first because only a change from visible to hidden reports the area given
// up. ComponentMoved is called even when nothing changed.
void TControl::SetVisible(bool visible) {
  const bool wasVisible = Visible();
  Widget().setVisible(visible);
  if (wasVisible && !visible) parent_.Owner().ComponentHidden(*this, Widget().geometry());
  parent_.Owner().ComponentMoved();
}

void TControl::SetHint(std::string hint) {
  hint_ = std::move(hint);
  UpdateToolTip();
}

void TControl::SetShowHint(bool show) {
  showHint_ = show;
  UpdateToolTip();
}

// An empty text removes the tooltip. The hint itself stays stored, so switching ShowHint back on
// restores it.
void TControl::UpdateToolTip() {
  Widget().setToolTip(showHint_ ? QString::fromStdString(hint_) : QString());
}

void TControl::SetFont(const TFont& font) {
  QWidget& widget = Widget();
  widget.setFont(ToQFont(font));
  // A QFont has no colour, so the font's colour goes into the palette: WindowText for labels and
  // panels, ButtonText for buttons, Text for text fields. The Disabled group is left alone, so a
  // disabled component keeps its disabled colour.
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
    // The largest circle that fits, centred. In a box of 40 by 30 the diameter is 30 and the
    // square starts at x = 5; moved in by half a pixel it spans 5.5 to 34.5, so the one-pixel pen
    // stays within 5 to 35.
    const QRectF box((width() - diameter) / 2.0, (height() - diameter) / 2.0, diameter, diameter);
    painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
  }
}

// --- TLabel

TLabel::TLabel(TContainer& parent, std::string name) : Control(parent, std::move(name), false) {}

void TLabel::SetCaption(std::string caption) {
  if (caption == caption_) return;  // the column update re-captions on every bridge tick
  caption_ = std::move(caption);
  // The size is measured with the font of this moment. A later SetFont does not resize the label,
  // nor does setting the same caption again, which returns above.
  if (autoSize_) {
    const QFontMetrics metrics(font());
    SetBounds(Left(), Top(), metrics.horizontalAdvance(QString::fromStdString(caption_)),
              metrics.height());
  }
  update();
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QString::fromStdString(caption_));
}

// --- TImage

TImage::TImage(TContainer& parent, std::string name) : Control(parent, std::move(name), false) {}

// Defined here, where QSvgRenderer is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TImage::~TImage() = default;

void TImage::SetPicture(QString resource) {
  picture_ = std::move(resource);
  // Drops the parsed form of the old picture; Renderer() parses the new one when its size or its
  // drawing is next asked for.
  renderer_.reset();
  update();
}

QSvgRenderer& TImage::Renderer() const {
  if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(picture_);
  return *renderer_;
}

void TImage::SetProportional(bool proportional) {
  proportional_ = proportional;
  update();
}

QSize TImage::PictureSize() const {
  return Renderer().defaultSize();
}

// A picture of 200 by 100 in a box of 50 by 50 becomes 50 by 25 when proportional; one of 20 by 10
// keeps its size, as nothing is enlarged. Without Proportional a larger picture is cut off at the
// edge of the box.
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
  update();
}

void TPanel::SetBevelOuter(Bevel bevel) {
  bevel_ = bevel;
  update();
}

void TPanel::SetColor(TColor color) {
  color_ = color;
  QPalette palette = this->palette();
  // Labels on the panel fill their background from this palette entry, so it has to follow color_.
  palette.setColor(QPalette::Window, color);
  setPalette(palette);
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), color_);
  if (bevel_ == Bevel::Raised) {
    // The last pixel is at width - 1: a panel 100 wide has its right edge at 99. The shadow is
    // drawn after the highlight and so takes the top-right and bottom-left corners, which both
    // share.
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
  // Qt's signal covers mouse and keyboard alike. Control's release handler leaves buttons out, so
  // OnClick runs once per click.
  QObject::connect(this, &QPushButton::clicked, [this] { Click(); });
}

namespace {
// The glyph at one scale, with the colour of its bottom-left pixel made transparent.
QPixmap GlyphPixmap(QSvgRenderer& renderer, qreal scale) {
  QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    renderer.render(&painter);
  }
  // Only pixels of exactly this value are cleared; blended edge pixels keep their colour. The
  // painter's scope has ended by now, so the drawing is complete.
  const QRgb transparent = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
  }
  QPixmap pixmap = QPixmap::fromImage(image);
  // At scale 2 a glyph of 16 by 16 has 32 by 32 pixels; the ratio makes Qt lay it out as 16 by 16
  // still.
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
  QSvgRenderer renderer(glyph_);
  QIcon icon;
  icon.addPixmap(GlyphPixmap(renderer, 1.0));
  setIcon(icon);
  setIconSize(renderer.defaultSize());
  allScales_ = false;
}

void TBitBtn::paintEvent(QPaintEvent* event) {
  if (!allScales_ && devicePixelRatio() != 1.0) {
    QSvgRenderer renderer(glyph_);
    QIcon icon = this->icon();
    for (qreal scale : {1.5, 2.0, 3.0}) icon.addPixmap(GlyphPixmap(renderer, scale));
    setIcon(icon);
    // setIcon asks for another paint, and the flag keeps that one from rendering the glyphs again.
    // SetGlyph clears it, since its new icon holds scale 1 only.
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
  // A memo is read more than typed into: it takes the keyboard when clicked, and the focus
  // that leaves a hidden button passes it by.
  setFocusPolicy(Qt::ClickFocus);
}

// One entry per paragraph, not per wrapped row. An empty memo yields one empty line.
std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> lines;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    lines.push_back(block.text().toStdString());
  return lines;
}

// A line that itself contains a newline comes back from Lines() as two.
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

TEdit::TEdit(TContainer& parent, std::string name) : Control(parent, std::move(name), true) {}

void TEdit::SetBorderless(bool borderless) {
  setFrame(!borderless);
}

void TEdit::SetColor(TColor color) {
  SetTextGround(*this, color);
}

// --- TScrollBar, TRadioButton

TScrollBar::TScrollBar(TContainer& parent, std::string name, Qt::Orientation kind)
    : Control(parent, std::move(name), true) {
  setOrientation(kind);
  setSingleStep(1);
  setPageStep(1);
  // Narrowing the range can also move the position, and OnChange then runs too.
  QObject::connect(this, &QScrollBar::valueChanged, [this] {
    if (OnChange) OnChange();
  });
}

TRadioButton::TRadioButton(TContainer& parent, std::string name)
    : Control(parent, std::move(name), true) {
  // Choosing one button also unchecks another, whose toggled(false) is ignored here.
  // SetChecked(true) from the program runs OnClick as well when the button was unchecked.
  QObject::connect(this, &QRadioButton::toggled, [this](bool checked) {
    if (checked) Click();
  });
}
