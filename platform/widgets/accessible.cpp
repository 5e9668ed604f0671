// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/accessible.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <cmath>

#include "platform/widgets/controls.h"

namespace {

// A panel, label, picture or shape: its name (caption included) is its widget's accessible
// name, which the component keeps up to date. A panel clicked by keys is a button; one with a
// caption, static text; an empty one, a pane that holds others.
class AccessibleComponent final : public QAccessibleWidget {
 public:
  explicit AccessibleComponent(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    const QWidget* w = widget();
    if (const auto* panel = dynamic_cast<const TPanel*>(w))
      return panel->ClickedByKeys()     ? QAccessible::Button
             : panel->Caption().empty() ? QAccessible::Pane
                                        : QAccessible::StaticText;
    if (dynamic_cast<const TLabel*>(w) != nullptr) return QAccessible::StaticText;
    return QAccessible::Graphic;
  }
  QStringList actionNames() const override {
    return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (action != pressAction()) return;
    if (auto* control = dynamic_cast<TControl*>(widget())) control->Click();
  }
};

// A scroll bar read as the slider it is: the value it shows, in its unit.
class AccessibleSlider final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleSlider(TScrollBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      const TScrollBar::Shown& shown = Bar().ShownAs();
      const double value = Shown(Bar().Position());
      return shown.Text ? QString::fromStdString(shown.Text(value)) : QString::number(value);
    }
    return QAccessibleWidget::text(t);
  }
  QVariant currentValue() const override { return Shown(Bar().Position()); }
  void setCurrentValue(const QVariant& value) override {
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
};

QAccessibleInterface* Describe(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (auto* bar = dynamic_cast<TScrollBar*>(widget)) return new AccessibleSlider(bar);
  if (dynamic_cast<TPaintBox*>(widget) != nullptr)
    return new QAccessibleWidget(widget, QAccessible::Chart);
  if (dynamic_cast<TPanel*>(widget) != nullptr || dynamic_cast<TLabel*>(widget) != nullptr ||
      dynamic_cast<TImage*>(widget) != nullptr || dynamic_cast<TShape*>(widget) != nullptr)
    return new AccessibleComponent(widget);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Describe);
}
