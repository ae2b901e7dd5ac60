// The drop-down list an owner lays over a report list's cell as its own editor (the macro
// editor's key and direction columns). When the user picks an entry it posts the message the
// owner stored to the window the owner named (typically Enter to the list, which then ends the
// edit with commit, see CReportCtrl); closing the drop-down without a pick does nothing.
#pragma once

#include <QComboBox>
#include <QPointer>
#include <cstdint>

#include "platform/qt/window_messages.hpp"

namespace ui {

class CComboBox4ListCtrl : public QComboBox {
 public:
  // Starts with no target window: a pick posts nothing until the owner names one.
  explicit CComboBox4ListCtrl(QWidget* parent = nullptr);

  void SetTarget(platform::WindowMessages* target, uint32_t message, platform::WParam wParam,
                 platform::LParam lParam);
  platform::WindowMessages* Target() const { return target_; }

 private:
  void Picked();

  QPointer<platform::WindowMessages> target_;
  uint32_t message_ = 0;
  platform::WParam wParam_ = 0;
  platform::LParam lParam_ = 0;
};

}  // namespace ui
