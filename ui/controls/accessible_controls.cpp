/*
 * Gives Qt an accessible interface for each of the skinned controls. Factory picks the interface
 * by the control's C++ class; the clickable ones share ClickableAccessible, which works out role,
 * name, state and actions, while the slider has its own class with a value interface. Roles and
 * the on state of pictures are kept as dynamic properties on the widget itself, so the setters
 * work before any interface exists and the interfaces read the current value at each question. The
 * Announce functions tell listeners that something changed, and these then ask the interface
 * again.
 */
#include "ui/controls/accessible_controls.hpp"

#include <QAccessibleWidget>
#include <QVariant>
#include <mutex>

#include "ui/controls/bitmap_slider.hpp"
#include "ui/controls/picture_static.hpp"
#include "ui/controls/png_button.hpp"
#include "ui/controls/skin_color_btn.hpp"

namespace ui {
namespace {

constexpr const char* kRoleProperty = "zelvorAccessibleRole";
constexpr const char* kOnProperty = "zelvorAccessibleOn";

QAccessible::Role QtRole(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::Button:
      return QAccessible::Button;
    case AccessibleRole::Toggle:
      return QAccessible::CheckBox;
    case AccessibleRole::Choice:
      return QAccessible::RadioButton;
    case AccessibleRole::Label:
      return QAccessible::StaticText;
    case AccessibleRole::Picture:
      return QAccessible::Graphic;
  }
  // Reached only by a number outside the enumeration, which is possible because roles are cast
  // back from a stored int.
  return QAccessible::Button;
}

bool Checkable(AccessibleRole role) {
  return role == AccessibleRole::Toggle || role == AccessibleRole::Choice;
}

// A control that is clicked: its role, its name and its state, with press (and toggle) actions.
// The role is read at each question: the window sets it after Qt may have asked.
class ClickableAccessible : public QAccessibleWidget {
 public:
  // The role passed to the base is only a starting value, as role() is overridden and looks at the
  // property each time.
  ClickableAccessible(QWidget* control, AccessibleRole otherwise)
      : QAccessibleWidget(control, QtRole(otherwise)), otherwise_(otherwise) {}

  QAccessible::Role role() const override { return QtRole(Role()); }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    // A name set on the widget wins over the one the control can make up from its own texts.
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    return FallbackName();
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // Only switches and choices report a checked state; for other roles On() is not asked, so a
    // plain button is not presented as an unchecked box.
    if (Checkable(Role())) {
      s.checkable = true;
      s.checked = On();
    }
    return s;
  }

  QStringList actionNames() const override {
    const AccessibleRole role = Role();
    // Leaves out the base class's actions too, so a label or picture offers none at all.
    if (role == AccessibleRole::Label || role == AccessibleRole::Picture) return {};
    QStringList names{Checkable(role) ? toggleAction() : pressAction()};
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (!widget()->isEnabled()) return;
    // Both names lead to the same click, since a control's role, and with it the name it offers,
    // can change between the question and the action.
    if (action == pressAction() || action == toggleAction()) {
      Click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 protected:
  virtual QString FallbackName() const { return {}; }
  virtual bool On() const { return AccessibleOn(*widget()); }
  virtual void Click() = 0;

 private:
  AccessibleRole Role() const { return AccessibleRoleOf(*widget(), otherwise_); }

  // The role that applies while none has been set on the widget.
  AccessibleRole otherwise_;
};

class ButtonAccessible final : public ClickableAccessible {
 public:
  ButtonAccessible(CPngButton* button, AccessibleRole role)
      : ClickableAccessible(button, role), button_(button) {}

 private:
  // A caption the tooltip repeats is said once.
  QString FallbackName() const override {
    // With the "&" marks taken out, caption "&Save" and tooltip "Save the profile" give just the
    // tooltip, while "A" and "Left Ctrl" give "A: Left Ctrl". If one of the two is empty, the
    // other is the name.
    QString caption = button_->Text();
    caption.remove(QLatin1Char('&'));
    const QString tooltip = button_->TooltipText();
    if (caption.isEmpty() || tooltip.contains(caption)) return tooltip;
    if (tooltip.isEmpty()) return caption;
    return caption + QStringLiteral(": ") + tooltip;
  }
  // A button knows its own checked state, so the property written by SetAccessibleOn plays no part
  // here.
  bool On() const override { return button_->IsChecked(); }
  void Click() override { button_->click(); }

  CPngButton* button_;
};

class PictureAccessible final : public ClickableAccessible {
 public:
  PictureAccessible(PictureStatic* picture, AccessibleRole role)
      : ClickableAccessible(picture, role), picture_(picture) {}

 private:
  void Click() override { picture_->Click(); }

  PictureStatic* picture_;
};

// A colour swatch says its colour as its value.
class SwatchAccessible final : public ClickableAccessible {
 public:
  explicit SwatchAccessible(CSkinColorBtn* swatch)
      : ClickableAccessible(swatch, AccessibleRole::Button), swatch_(swatch) {}

  QString text(QAccessible::Text t) const override {
    // QColor::name() gives "#rrggbb", so an orange is read out as "#FF8000".
    if (t == QAccessible::Value) return swatch_->Color().name().toUpper();
    return ClickableAccessible::text(t);
  }

 private:
  void Click() override { swatch_->click(); }

  CSkinColorBtn* swatch_;
};

class SliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SliderAccessible(CBitmapSlider* slider)
      : QAccessibleWidget(slider, QAccessible::Slider), slider_(slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast to the value interface matters: the result is a void pointer, and with two base
    // classes that part of the object lies at a different address than this.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString::number(slider_->Position());
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return slider_->Position(); }
  // Goes through the slider's Choose, so the control itself handles a value set by an assistive
  // technology.
  void setCurrentValue(const QVariant& value) override { slider_->Choose(value.toInt()); }
  QVariant maximumValue() const override { return slider_->Maximum(); }
  QVariant minimumValue() const override { return slider_->Minimum(); }
  QVariant minimumStepSize() const override { return 1; }

 private:
  CBitmapSlider* slider_;
};

// Qt owns the interface returned here. A null result tells it that the object is not one of ours,
// and it goes on to its other factories.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* button = dynamic_cast<CPngButton*>(object)) {
    return new ButtonAccessible(button, AccessibleRole::Button);
  }
  if (auto* picture = dynamic_cast<PictureStatic*>(object)) {
    // Asked once, when the interface is made, and used only as the fallback; a role set through
    // SetAccessibleRole still takes precedence.
    return new PictureAccessible(
        picture, picture->TakesClicks() ? AccessibleRole::Button : AccessibleRole::Picture);
  }
  if (auto* swatch = dynamic_cast<CSkinColorBtn*>(object)) return new SwatchAccessible(swatch);
  if (auto* slider = dynamic_cast<CBitmapSlider*>(object)) return new SliderAccessible(slider);
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  static std::once_flag installed;
  // Every control class may call this; the first call installs the factory and later ones do
  // nothing.
  std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

void SetAccessibleRole(QWidget& control, AccessibleRole role) {
  control.setProperty(kRoleProperty, static_cast<int>(role));
  if (role == AccessibleRole::Label || role == AccessibleRole::Picture) {
    control.setFocusPolicy(Qt::NoFocus);
  }
}

AccessibleRole AccessibleRoleOf(const QWidget& control, AccessibleRole otherwise) {
  const QVariant role = control.property(kRoleProperty);
  // An invalid QVariant means the property was never set, which differs from a stored 0, the value
  // of Button.
  return role.isValid() ? static_cast<AccessibleRole>(role.toInt()) : otherwise;
}

void AnnounceCheckedChange(QWidget& control) {
  QAccessible::State changed;
  // In this event a set bit means that the state changed, not that it is now on; the new value
  // comes from state().
  changed.checked = true;
  QAccessibleStateChangeEvent event(&control, changed);
  QAccessible::updateAccessibility(&event);
}

void AnnounceNameChange(QWidget& control) {
  QAccessibleEvent event(&control, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void SetAccessibleOn(QWidget& control, bool on) {
  // An unset property also reads as false, so validity is tested as well: the first call with off
  // is stored and announced, and only a true repeat is dropped.
  if (control.property(kOnProperty).toBool() == on && control.property(kOnProperty).isValid()) {
    return;
  }
  control.setProperty(kOnProperty, on);
  AnnounceCheckedChange(control);
}

bool AccessibleOn(const QWidget& control) {
  return control.property(kOnProperty).toBool();
}

}  // namespace ui
