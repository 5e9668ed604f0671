// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/widgets/accessible_text.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

namespace {

// Qt tells a screen reader where things are in the window's pixels; the screen has twice as many
// at 2×, and a magnifier that follows the focus would look at half the place. These turn a place
// on the screen in the window's pixels into the screen's own pixels, and back.
QPoint ScreenOrigin(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  return screen != nullptr ? screen->geometry().topLeft() : QPoint();
}
QRect InScreenPixels(const QWidget& widget, const QRect& place) {
  if (place.isNull()) return place;
  const qreal scale = widget.devicePixelRatioF();
  const QPoint origin = ScreenOrigin(widget);
  return QRect(origin + (place.topLeft() - origin) * scale, place.size() * scale);
}
QPoint InWindowPixels(const QWidget& widget, const QPoint& point) {
  const QPoint origin = ScreenOrigin(widget);
  return origin + (point - origin) / widget.devicePixelRatioF();
}

// What a screen reader's mouse review finds at a point of the screen (in the screen's pixels):
// the child widget drawn there, the topmost, as a click would find it. (Qt's own answer is the
// first child in creation order whose place holds the point: often a layer that lets clicks
// through.)
QAccessibleInterface* ChildAt(QWidget& widget, const QPoint& point) {
  QWidget* hit = widget.childAt(widget.mapFromGlobal(InWindowPixels(widget, point)));
  while (hit != nullptr && hit->parentWidget() != &widget) hit = hit->parentWidget();
  return hit != nullptr ? QAccessible::queryAccessibleInterface(hit) : nullptr;
}

// The component a widget belongs to: itself, or the one it is part of (a memo's scroll bar).
TControl* ControlOf(QWidget* widget) {
  for (; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget())
    if (auto* control = dynamic_cast<TControl*>(widget)) return control;
  return nullptr;
}

// Whether another component covers the widget's component, as the keyboard sees it (Tab passes
// it by): a screen reader is not shown it, and what it asks of it does nothing.
bool IsCovered(QWidget* widget) {
  const TControl* control = ControlOf(widget);
  return control != nullptr && control->Parent().Owner().Covered(*control);
}

QAccessible::State AsShown(QAccessible::State state, QWidget* widget) {
  if (IsCovered(widget)) {
    state.invisible = true;
    state.focusable = false;
  }
  return state;
}

// A piece of a text as Qt's text interface hands it on.
QString Answer(const TextPiece& piece, int* start, int* end) {
  *start = piece.Start;
  *end = piece.End;
  return piece.Text;
}

// What every component tells in common: where it is on the screen in the screen's own pixels,
// and that a component another one covers is not showing.
template <class Base = QAccessibleWidget>
class Described : public Base {
 public:
  using Base::Base;

  QRect rect() const override {
    const QWidget* w = this->widget();
    if (!w->isVisible()) return QRect();
    return InScreenPixels(*w, QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
  }
  QAccessible::State state() const override { return AsShown(Base::state(), this->widget()); }
  QAccessibleInterface* childAt(int x, int y) const override {
    return ChildAt(*this->widget(), QPoint(x, y));
  }

 protected:
  TControl* Control() const { return dynamic_cast<TControl*>(this->widget()); }
  bool Covered() const { return IsCovered(this->widget()); }
  QString pressAction() const { return QAccessibleActionInterface::pressAction(); }
  // A press that a screen reader asks for acts as a click, where the pupil could click.
  void Press() const {
    TControl* control = Control();
    if (control == nullptr || Covered() || !this->widget()->isEnabled()) return;
    control->Click();
  }
};

// A value control's value in words ("Længde 885, 248,6 Hz", "220,1 Hz"), as the read-only
// text of a spin box. Qt 6.4's AT-SPI bridge sends no object attributes, so it cannot hand a
// screen reader the "valuetext" that Orca 43 would speak for a slider; Orca speaks a spin
// box's text instead of its number, on focus and at each value change.
class ValueWords : public QAccessibleTextInterface {
 public:
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return Words().mid(start, end - start); }
  // Its words, characters and sentences (accessible_text.h).
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    return Answer(TextPieceAt(Words(), offset, boundary), start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    return Answer(TextPieceBefore(Words(), offset, boundary), start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    return Answer(TextPieceAfter(Words(), offset, boundary), start, end);
  }
  int characterCount() const override { return int(Words().size()); }
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

 protected:
  virtual QString Words() const = 0;
};

// A panel, label, picture or shape: its name (caption included) is its widget's accessible
// name, which the component keeps up to date. A panel clicked by keys is a button; one with a
// caption, static text; an empty one with a name, a grouping (an opened panel announced by
// its name); an empty one without, a pane that holds others. A picture or shape without a
// name is decoration, left out for a screen reader; a paint box is a chart. A component with
// a value (the bridge block; the curve, its value the chosen dip) is a spin box whose text is the
// value's words.
class AccessibleComponent final : public Described<>,
                                  public QAccessibleValueInterface,
                                  public ValueWords {
 public:
  explicit AccessibleComponent(QWidget* widget) : Described(widget) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (HasValue() && type == QAccessible::ValueInterface)
      return static_cast<QAccessibleValueInterface*>(this);
    if (HasValue() && type == QAccessible::TextInterface) return static_cast<ValueWords*>(this);
    return Described::interface_cast(type);
  }

  QAccessible::Role role() const override {
    const QWidget* w = widget();
    if (HasValue()) return QAccessible::SpinBox;
    if (dynamic_cast<const TPaintBox*>(w) != nullptr) return QAccessible::Chart;
    if (const auto* panel = dynamic_cast<const TPanel*>(w))
      return panel->ClickedByKeys()      ? QAccessible::Button
             : !panel->Caption().empty() ? QAccessible::StaticText
             : panel->Grouping()         ? QAccessible::Grouping
                                         : QAccessible::Pane;
    if (dynamic_cast<const TLabel*>(w) != nullptr) return QAccessible::StaticText;
    return QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State state = Described::state();
    if (Decoration()) state.invisible = true;
    return state;
  }
  QStringList actionNames() const override {
    return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
  }
  // The component this one's caption labels (TControl::SetAccessibleLabelFor).
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto relations = Described::relations(match);
    const TControl* control = Control();
    TControl* labelled = control != nullptr ? control->AccessibleLabelFor() : nullptr;
    if (labelled != nullptr && (match & QAccessible::Labelled))
      if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&labelled->Widget()))
        relations.append({iface, QAccessible::Labelled});
    return relations;
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) Press();
  }

  // The value.
  QVariant currentValue() const override { return Control()->AccessibleValue(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return Control()->AccessibleValue(); }
  QVariant minimumValue() const override { return Control()->AccessibleValue(); }
  QVariant minimumStepSize() const override { return 1; }

  using Described::text;

 private:
  bool HasValue() const {
    const TControl* control = Control();
    return control != nullptr && control->HasAccessibleValue();
  }
  QString Words() const override {
    return QString::fromStdString(Control()->AccessibleValueText());
  }
  bool Decoration() const {
    const QWidget* w = widget();
    return (dynamic_cast<const TShape*>(w) != nullptr ||
            dynamic_cast<const TImage*>(w) != nullptr) &&
           w->accessibleName().isEmpty() && !HasValue();
  }
};

// A button, pressed by a screen reader as by a click where the pupil could click it.
class AccessibleButton final : public Described<> {
 public:
  explicit AccessibleButton(QWidget* widget) : Described(widget, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    QString text = Described::text(t);
    if (t == QAccessible::Name && text.isEmpty())
      text = static_cast<const QAbstractButton*>(widget())->text().remove('&');
    return text;
  }
  QAccessible::State state() const override {
    QAccessible::State state = Described::state();
    state.focusable = state.focusable && !Covered();
    return state;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) Press();
  }
};

// A scroll bar read by the value it shows. Where the window shows that value with words (a
// unit, a decimal: "220,1Hz" beside the base frequency), it is a spin box whose text is those
// words, because the only number Orca 43 speaks for a slider is its own, with a point and no
// unit ("220.1"), and a pupil must hear "220,1 Hz" at each step; the keys stay the slider's.
// Where it shows a bare whole number (a partial's strength, "100"), it stays a slider, as a
// pupil hears it on the screen: "Partialtone 1 skyder 100".
class AccessibleSlider final : public Described<>,
                               public QAccessibleValueInterface,
                               public ValueWords {
 public:
  explicit AccessibleSlider(TScrollBar* bar) : Described(bar, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (HasWords() && type == QAccessible::TextInterface) return static_cast<ValueWords*>(this);
    return Described::interface_cast(type);
  }
  QAccessible::Role role() const override {
    return HasWords() ? QAccessible::SpinBox : QAccessible::Slider;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Words();
    return Described::text(t);
  }
  using ValueWords::text;
  QVariant currentValue() const override { return Shown(Bar().Position()); }
  void setCurrentValue(const QVariant& value) override {
    if (Covered() || !Bar().isEnabled()) return;
    const TScrollBar::Shown& shown = Bar().ShownAs();
    Bar().SetPosition(
        int(std::lround((value.toDouble() - shown.Offset) * shown.Divisor / shown.Scale)));
  }
  QVariant maximumValue() const override {
    return std::max(Shown(Bar().Min()), Shown(Bar().Max()));
  }
  QVariant minimumValue() const override {
    return std::min(Shown(Bar().Min()), Shown(Bar().Max()));
  }
  QVariant minimumStepSize() const override {
    return std::abs(Bar().ShownAs().Scale / Bar().ShownAs().Divisor);
  }

 private:
  TScrollBar& Bar() const { return *static_cast<TScrollBar*>(widget()); }
  double Shown(int position) const { return Bar().ShownValue(position); }
  bool HasWords() const { return Bar().ShownAs().Words && Bar().ShownAs().Text; }
  QString Words() const override {
    const TScrollBar::Shown& shown = Bar().ShownAs();
    const double value = Shown(Bar().Position());
    return shown.Text ? QString::fromStdString(shown.Text(value)) : QString::number(value);
  }
};

// The form's notice (TForm::Announce): a notification that a screen reader speaks as it shows.
class AccessibleNotice final : public QAccessibleWidget {
 public:
  explicit AccessibleNotice(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Notification) {}
};

// A widget that Qt describes itself: a field, a memo and its parts, a radio button, a check box,
// the window, a message box. Qt's own interface reads and edits it; this one stands in front of
// it and adds what every component tells (Described): its place in the screen's own pixels, and
// that a covered one is not showing and ignores a screen reader's actions, edits, caret and
// selection moves and values. A read-only text is not rewritten through a screen reader either,
// as Qt's own interface would let it be.
//
// Qt keeps one interface per object, made by the first factory that answers for it; Qt's own
// widget factory is not public. So this one is made in two steps (Describe): Qt's is asked for
// while this file's factory stands aside, and this one, made from it, is what the factory then
// answers. Both are in Qt's cache for the object; an object's lookup finds this one, the last.
// Qt deletes this one with the object, and this one deletes Qt's. Where widgets outlive the
// application object, Qt empties its cache in the order of the ids and deletes Qt's interface
// first: this one then answers for its object without asking Qt's (it keeps the object itself).
class AccessibleQtWidget final : public QAccessibleInterface,
                                 public QAccessibleActionInterface,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface,
                                 public QAccessibleValueInterface {
 public:
  explicit AccessibleQtWidget(QAccessibleInterface* qt)
      : qt_(qt), qtId_(QAccessible::uniqueId(qt)), object_(qt->object()) {}
  ~AccessibleQtWidget() override {
    if (QAccessible::accessibleInterface(qtId_) == qt_)
      QAccessible::deleteAccessibleInterface(qtId_);
  }

  bool isValid() const override { return qt_->isValid(); }
  QObject* object() const override { return object_; }
  QWindow* window() const override { return qt_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return qt_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return qt_->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* child = ChildAt(Widget(), QPoint(x, y));
    return child != nullptr ? child : qt_->childAt(x, y);  // a menu's items are no widgets
  }
  QAccessibleInterface* parent() const override { return qt_->parent(); }
  QAccessibleInterface* child(int index) const override { return qt_->child(index); }
  int childCount() const override { return qt_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return qt_->indexOfChild(child);
  }
  QString text(QAccessible::Text t) const override { return qt_->text(t); }
  void setText(QAccessible::Text t, const QString& text) override {
    if (!Covered()) qt_->setText(t, text);
  }
  QRect rect() const override { return InScreenPixels(Widget(), qt_->rect()); }
  QAccessible::Role role() const override { return qt_->role(); }
  QAccessible::State state() const override { return AsShown(qt_->state(), &Widget()); }
  QColor foregroundColor() const override { return qt_->foregroundColor(); }
  QColor backgroundColor() const override { return qt_->backgroundColor(); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    switch (type) {
      case QAccessible::ActionInterface:
        return qt_->actionInterface() != nullptr ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
      case QAccessible::TextInterface:
        return qt_->textInterface() != nullptr ? static_cast<QAccessibleTextInterface*>(this)
                                               : nullptr;
      case QAccessible::EditableTextInterface:
        return qt_->editableTextInterface() != nullptr
                   ? static_cast<QAccessibleEditableTextInterface*>(this)
                   : nullptr;
      case QAccessible::ValueInterface:
        return qt_->valueInterface() != nullptr ? static_cast<QAccessibleValueInterface*>(this)
                                                : nullptr;
      default:
        return qt_->interface_cast(type);
    }
  }

  // Actions.
  QStringList actionNames() const override { return Actions().actionNames(); }
  QString localizedActionName(const QString& name) const override {
    return Actions().localizedActionName(name);
  }
  QString localizedActionDescription(const QString& name) const override {
    return Actions().localizedActionDescription(name);
  }
  void doAction(const QString& name) override {
    if (!Covered()) Actions().doAction(name);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    return Actions().keyBindingsForAction(name);
  }

  // The text, its caret and its selection; places in the screen's own pixels.
  void selection(int index, int* start, int* end) const override {
    Text().selection(index, start, end);
  }
  int selectionCount() const override { return Text().selectionCount(); }
  void addSelection(int start, int end) override {
    if (!Covered()) Text().addSelection(start, end);
  }
  void removeSelection(int index) override {
    if (!Covered()) Text().removeSelection(index);
  }
  void setSelection(int index, int start, int end) override {
    if (!Covered()) Text().setSelection(index, start, end);
  }
  int cursorPosition() const override { return Text().cursorPosition(); }
  void setCursorPosition(int position) override {
    if (!Covered()) Text().setCursorPosition(position);
  }
  QString text(int start, int end) const override { return Text().text(start, end); }
  // The pieces of the text are found here (accessible_text.h), never by Qt's own search, which
  // loops for good at the end of a field; a memo's lines are those it lays out.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    const std::vector<int> places = Places(boundary);
    return Answer(TextPieceBefore(Whole(), offset, boundary, &places), start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    const std::vector<int> places = Places(boundary);
    return Answer(TextPieceAfter(Whole(), offset, boundary, &places), start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    const std::vector<int> places = Places(boundary);
    return Answer(TextPieceAt(Whole(), offset, boundary, &places), start, end);
  }
  int characterCount() const override { return Text().characterCount(); }
  // The box of a character; at the end of a field, where the caret stands while the pupil
  // types, a caret's box after the last character (Qt's field has none there, and a magnifier
  // that follows the caret would lose it), or in an empty field at its start.
  QRect characterRect(int offset) const override {
    QRect box = Text().characterRect(offset);
    const int count = Text().characterCount();
    const auto* field = qobject_cast<const QLineEdit*>(object_.data());
    if (box.isNull() && field != nullptr && offset == count) {
      if (count > 0) {
        const QRect last = Text().characterRect(count - 1);
        if (!last.isNull()) box = QRect(last.right() + 1, last.top(), 1, last.height());
      } else {
        const QRect inside = field->contentsRect().marginsRemoved(field->textMargins());
        const int height = field->fontMetrics().height();
        box = QRect(field->mapToGlobal(
                        QPoint(inside.left() + 1, inside.top() + (inside.height() - height) / 2)),
                    QSize(1, height));
      }
    }
    return InScreenPixels(Widget(), box);
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Text().offsetAtPoint(InWindowPixels(Widget(), point));
  }
  void scrollToSubstring(int start, int end) override {
    if (!Covered()) Text().scrollToSubstring(start, end);
  }
  // A run of the same attributes holds the offset: a screen reader reads a line run by run.
  // Qt's field answers an empty run at the offset ("999" read as "99"); where Qt's run does
  // not hold the offset, the whole text is one run.
  QString attributes(int offset, int* start, int* end) const override {
    const QString attributes = Text().attributes(offset, start, end);
    const int length = Text().characterCount();
    if (*start <= offset && (offset < *end || (offset == length && *end == length)) &&
        *start < *end)
      return attributes;
    *start = 0;
    *end = length;
    return attributes;
  }

  // Editing.
  void deleteText(int start, int end) override {
    if (Editable()) qt_->editableTextInterface()->deleteText(start, end);
  }
  void insertText(int offset, const QString& text) override {
    if (Editable()) qt_->editableTextInterface()->insertText(offset, text);
  }
  void replaceText(int start, int end, const QString& text) override {
    if (Editable()) qt_->editableTextInterface()->replaceText(start, end, text);
  }

  // A value (a memo's scroll bar).
  QVariant currentValue() const override { return Value().currentValue(); }
  void setCurrentValue(const QVariant& value) override {
    if (!Covered()) Value().setCurrentValue(value);
  }
  QVariant maximumValue() const override { return Value().maximumValue(); }
  QVariant minimumValue() const override { return Value().minimumValue(); }
  QVariant minimumStepSize() const override { return Value().minimumStepSize(); }

 private:
  QWidget& Widget() const { return *static_cast<QWidget*>(object_.data()); }
  bool Covered() const { return IsCovered(&Widget()); }
  bool Editable() const { return !Covered() && !qt_->state().readOnly; }
  QAccessibleActionInterface& Actions() const { return *qt_->actionInterface(); }
  QAccessibleTextInterface& Text() const { return *qt_->textInterface(); }
  QString Whole() const { return Text().text(0, Text().characterCount()); }
  // Where the text's pieces start: a memo's lines start where it wraps them, unless each of
  // its lines is a sentence (TMemo::SetSentenceLines), read whole.
  std::vector<int> Places(QAccessible::TextBoundaryType boundary) const {
    const auto* memo = qobject_cast<const QPlainTextEdit*>(object_.data());
    const auto* sentences = dynamic_cast<const TMemo*>(object_.data());
    if (boundary != QAccessible::LineBoundary || memo == nullptr ||
        (sentences != nullptr && sentences->SentenceLines()))
      return PiecePlaces(Whole(), boundary);
    std::vector<int> places;
    const QTextDocument& document = *memo->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      document.documentLayout()->blockBoundingRect(block);  // lays the block out
      const QTextLayout* layout = block.layout();
      places.push_back(block.position());
      for (int i = 1; layout != nullptr && i < layout->lineCount(); ++i)
        places.push_back(block.position() + layout->lineAt(i).textStart());
    }
    places.push_back(Text().characterCount());
    return places;
  }
  QAccessibleValueInterface& Value() const { return *qt_->valueInterface(); }

  QAccessibleInterface* qt_;
  QAccessible::Id qtId_;
  QPointer<QObject> object_;
};

// The widget whose interface Qt's own factory is making, while this file's stands aside.
const QObject* askingQt = nullptr;

QAccessibleInterface* Describe(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr || widget == askingQt) return nullptr;
  if (widget->objectName() == "Notice" && dynamic_cast<TForm*>(widget->window()) != nullptr)
    return new AccessibleNotice(widget);
  if (auto* bar = dynamic_cast<TScrollBar*>(widget)) return new AccessibleSlider(bar);
  if (dynamic_cast<TButton*>(widget) != nullptr || dynamic_cast<TBitBtn*>(widget) != nullptr)
    return new AccessibleButton(widget);
  if (dynamic_cast<TPanel*>(widget) != nullptr || dynamic_cast<TLabel*>(widget) != nullptr ||
      dynamic_cast<TImage*>(widget) != nullptr || dynamic_cast<TShape*>(widget) != nullptr ||
      dynamic_cast<TPaintBox*>(widget) != nullptr)
    return new AccessibleComponent(widget);
  const QObject* before = std::exchange(askingQt, widget);
  QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(widget);
  askingQt = before;
  return qt != nullptr ? new AccessibleQtWidget(qt) : nullptr;
}

const QObject* quiet = nullptr;

// Hands an event on to the platform's bridge, past this file's handler.
void Send(QAccessibleEvent* event);

// A component's or window's name, description and value change with every step while the
// pupil holds a double arrow (a step each 10 ms: the length, frequency and partial labels of
// string 2, the block, the board's description). Their change events wait until the burst is over,
// one per component and kind, and tell the last state; a burst that goes on sends what it has twice
// a second, so that a braille line or a magnifier is never far behind. What a screen reader reads
// is never stale: the names and values themselves change at once, only the events wait.
class Coalescer final : public QObject {
 public:
  static constexpr int Quiet = 100;    // ms without a change that end a burst
  static constexpr int Longest = 500;  // ms a change waits at most

  Coalescer() {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Flush(); });
  }

  // Whether the event waits here: a component's or window's change of name, description or
  // value does.
  bool Hold(const QAccessibleEvent& event) {
    const QAccessible::Event type = event.type();
    if (type != QAccessible::NameChanged && type != QAccessible::DescriptionChanged &&
        type != QAccessible::ValueChanged)
      return false;
    auto* widget = qobject_cast<QWidget*>(event.object());
    if (widget == nullptr ||
        (dynamic_cast<TControl*>(widget) == nullptr && dynamic_cast<TForm*>(widget) == nullptr))
      return false;
    const Pending change{widget, type};
    if (std::find(pending_.begin(), pending_.end(), change) == pending_.end())
      pending_.push_back(change);
    if (!since_.isValid()) since_.start();
    if (since_.elapsed() < Longest - Quiet)
      timer_.start(Quiet);
    else if (!timer_.isActive())
      timer_.start(0);
    return true;
  }

 private:
  struct Pending {
    QPointer<QWidget> widget;
    QAccessible::Event type;
    bool operator==(const Pending& other) const {
      return widget == other.widget && type == other.type;
    }
  };

  void Flush() {
    const std::vector<Pending> pending = std::exchange(pending_, {});
    since_.invalidate();
    for (const Pending& change : pending) {
      if (change.widget == nullptr) continue;
      if (change.type == QAccessible::ValueChanged) {
        // The value now, as the control's interface tells it (a slider's is the one it shows).
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(change.widget);
        const QAccessibleValueInterface* value =
            iface != nullptr ? iface->valueInterface() : nullptr;
        QAccessibleValueChangeEvent event(change.widget,
                                          value != nullptr ? value->currentValue() : QVariant());
        Send(&event);
      } else {
        QAccessibleEvent event(change.widget, change.type);
        Send(&event);
      }
    }
  }

  std::vector<Pending> pending_;
  QElapsedTimer since_;
  QTimer timer_;
};

Coalescer& Changes() {
  // Made on the first event, with the application there; kept to the end of the program, so
  // that no timer outlives the application that runs it.
  static auto* changes = new Coalescer;
  return *changes;
}

// Every accessibility event of the program passes here: those of a quiet object are dropped,
// the changes of a burst wait, every other event goes on at once.
void Route(QAccessibleEvent* event) {
  if (event->object() == quiet) return;
  if (Changes().Hold(*event)) return;
  Send(event);
}

void Send(QAccessibleEvent* event) {
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(Route);
}

}  // namespace

void Quietly(const QObject& object, const std::function<void()>& change) {
  const QObject* before = quiet;
  quiet = &object;
  change();
  quiet = before;
}

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Describe);
  QAccessible::installUpdateHandler(Route);
}
