// A window's controls by their numeric control ids, and its message hub: what the parts of a
// window are given to create, find and reach their controls, instead of the window itself.
#pragma once

#include <QWidget>
#include <utility>

#include "platform/qt/window_messages.hpp"

namespace ui {

class ControlHost {
 public:
  virtual ~ControlHost() = default;

  // The widget new controls are children of: the window.
  virtual QWidget& Surface() = 0;
  virtual platform::WindowMessages& Messages() = 0;

  // Puts a control made elsewhere (a child of the surface) under its id.
  virtual void Register(int id, QWidget* control) = 0;
  virtual QWidget* Control(int id) const = 0;

  template <class T>
  T* ControlAs(int id) const {
    return dynamic_cast<T*>(Control(id));
  }
  // Creates a control as a child of the surface under its control id; the window owns it.
  template <class ControlClass, class... Args>
  ControlClass& AddControl(int id, Args&&... args) {
    auto* control = new ControlClass(std::forward<Args>(args)..., &Surface());
    Register(id, control);
    return *control;
  }
};

}  // namespace ui
