#include "ui/controls/combo_box_4_list_ctrl.hpp"

namespace ui {

CComboBox4ListCtrl::CComboBox4ListCtrl(QWidget* parent) : QComboBox(parent) {
  // A pick of the entry already shown counts too: the owner's edit ends either way.
  connect(this, &QComboBox::activated, this, [this] { Picked(); });
}

void CComboBox4ListCtrl::SetTarget(platform::WindowMessages* target, uint32_t message,
                                   platform::WParam wParam, platform::LParam lParam) {
  target_ = target;
  message_ = message;
  wParam_ = wParam;
  lParam_ = lParam;
}

void CComboBox4ListCtrl::Picked() {
  if (target_) target_->Post(message_, wParam_, lParam_);
}

}  // namespace ui
