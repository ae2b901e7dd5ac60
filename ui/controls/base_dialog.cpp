#include "ui/controls/base_dialog.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <cstdlib>

#include "platform/ini_file.hpp"
#include "ui/controls/skin_image_set.hpp"
#include "ui/controls/skin_picture.hpp"

namespace ui {
namespace {

constexpr const char* kControlIdProperty = "zelvorControlId";

}  // namespace

CBaseDialog::CBaseDialog(QWidget* parent, std::filesystem::path skinFile,
                         std::filesystem::path skinFolder)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      skinFile_(std::move(skinFile)),
      skinFolder_(std::move(skinFolder)),
      messages_(new platform::WindowMessages(this)) {}

CBaseDialog::~CBaseDialog() = default;

void CBaseDialog::InitDialog() {
  if (initialised_) return;
  initialised_ = true;
  OnInitDialog();
}

void CBaseDialog::Register(int id, QWidget* control) {
  control->setProperty(kControlIdProperty, id);
  controls_[id] = control;
}

QWidget* CBaseDialog::Control(int id) const {
  const auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : found->second.data();
}

void CBaseDialog::OnInitDialog() {
  const std::string main = platform::ReadIniString(skinFile_, "SCREEN", "Main", "");
  const std::string mask = platform::ReadIniString(skinFile_, "SCREEN", "Mask", main);
  background_ = KeptSkinPicture(skinFolder_ / main);
  if (background_.isNull()) EndForMissingSkin();
  // A mask that cannot be read leaves the window rectangular, as a mask of no shape does.
  mask_ = mask == main ? background_ : KeptSkinPicture(skinFolder_ / mask);

  setFixedSize(background_.size());
  if (const std::optional<QRegion> shape = RegionFromMask(mask_.toImage())) {
    setMask(*shape);
  } else {
    clearMask();
  }
}

void CBaseDialog::setVisible(bool visible) {
  if (visible) InitDialog();
  QDialog::setVisible(visible);
}

void CBaseDialog::done(int result) {
  background_ = QPixmap();
  mask_ = QPixmap();
  initialised_ = false;
  QDialog::done(result);
}

void CBaseDialog::paintEvent(QPaintEvent*) {
  if (background_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
}

void CBaseDialog::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QDialog::mousePressEvent(event);
  // The desktop moves the window as it would by its title bar; where it cannot, we follow the
  // pointer ourselves.
  QWindow* handle = window()->windowHandle();
  if (handle && handle->startSystemMove()) return;
  dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void CBaseDialog::mouseMoveEvent(QMouseEvent* event) {
  if (dragOffset_ && (event->buttons() & Qt::LeftButton)) {
    move(event->globalPosition().toPoint() - *dragOffset_);
    return;
  }
  QDialog::mouseMoveEvent(event);
}

void CBaseDialog::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragOffset_.reset();
  QDialog::mouseReleaseEvent(event);
}

int ControlIdOf(const QWidget& control) {
  return control.property(kControlIdProperty).toInt();
}

CBaseDialog* OwnerDialog(const QWidget& control) {
  for (QWidget* w = control.parentWidget(); w; w = w->parentWidget()) {
    if (auto* dialog = dynamic_cast<CBaseDialog*>(w)) return dialog;
  }
  return nullptr;
}

void EndForMissingSkin() {
  std::_Exit(0);
}

}  // namespace ui
