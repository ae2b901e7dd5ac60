#include "ui/controls/base_dialog.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <cstdlib>

#include "app/lang_text.hpp"
#include "app/language.hpp"
#include "app/text_format.hpp"
#include "platform/ini_file.hpp"
#include "platform/qt/prompt_service.hpp"
#include "platform/qt/window_system.hpp"
#include "ui/controls/skin_image_set.hpp"
#include "ui/controls/skin_picture.hpp"

namespace ui {
namespace {

constexpr const char* kControlIdProperty = "zelvorControlId";

}  // namespace

CBaseDialog::CBaseDialog(QWidget* parent, std::filesystem::path skinFile,
                         std::filesystem::path skinFolder, MissingPicture missingPicture)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      skinFile_(std::move(skinFile)),
      skinFolder_(std::move(skinFolder)),
      missingPicture_(missingPicture),
      messages_(new platform::WindowMessages(this)) {
  // Where a mask does not cut the window's surface, the window is cut by the transparent pixels
  // around its shape instead. Set before the window reaches the window system: the surface is
  // made with room for transparency only then.
  if (!platform::CurrentWindowSystem().masksCutWindows) {
    setAttribute(Qt::WA_TranslucentBackground);
  }
}

CBaseDialog::~CBaseDialog() = default;

bool CBaseDialog::InitDialog() {
  if (initialised_) return true;
  if (const std::optional<std::filesystem::path> missing = LoadPictures()) {
    background_ = QPixmap();
    shape_.reset();
    if (missingPicture_ == MissingPicture::EndProgram) EndForMissingSkin();
    ReportMissingPicture(parentWidget(), *missing);
    return false;
  }
  initialised_ = true;
  OnInitDialog();
  return true;
}

void CBaseDialog::Register(int id, QWidget* control) {
  control->setProperty(kControlIdProperty, id);
  controls_[id] = control;
}

QWidget* CBaseDialog::Control(int id) const {
  const auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : found->second.data();
}

std::optional<std::filesystem::path> CBaseDialog::LoadPictures() {
  const std::string main = platform::ReadIniString(skinFile_, "SCREEN", "Main", "");
  const std::string mask = platform::ReadIniString(skinFile_, "SCREEN", "Mask", main);
  background_ = KeptSkinPicture(skinFolder_ / main);
  if (background_.isNull()) return skinFolder_ / main;
  // A mask that cannot be read leaves the window rectangular, as a mask of no shape does.
  shape_ = mask == main ? RegionFromMask(background_.toImage()) : KeptSkinShape(skinFolder_ / mask);
  return std::nullopt;
}

void CBaseDialog::OnInitDialog() {
  setFixedSize(background_.deviceIndependentSize().toSize());
  ApplyShape();
}

// Where the window system cuts the window by its mask, only the native window is shaped: a
// widget mask would clip every control's painting against the shape, at every frame of the
// lighting preview. Where it does not, the widget mask is what keeps the painting inside the
// shape (and gives the native window its input region).
void CBaseDialog::ApplyShape() {
  const QRegion shape = shape_.value_or(QRegion());
  if (!platform::CurrentWindowSystem().masksCutWindows) {
    setMask(shape);
    return;
  }
  clearMask();
  if (QWindow* handle = windowHandle()) handle->setMask(shape);
}

void CBaseDialog::showEvent(QShowEvent* event) {
  // The native window may be made only now, just before it appears.
  ApplyShape();
  QDialog::showEvent(event);
}

void CBaseDialog::setVisible(bool visible) {
  if (visible && !InitDialog()) return;
  QDialog::setVisible(visible);
}

int CBaseDialog::exec() {
  if (!InitDialog()) return Rejected;
  return QDialog::exec();
}

void CBaseDialog::done(int result) {
  background_ = QPixmap();
  shape_.reset();
  initialised_ = false;
  QDialog::done(result);
}

void CBaseDialog::paintEvent(QPaintEvent*) {
  if (background_.isNull()) return;
  QPainter painter(this);
  // A see-through window shows the background only inside its shape.
  if (testAttribute(Qt::WA_TranslucentBackground) && !mask().isEmpty()) {
    painter.setClipRegion(mask());
  }
  DrawSkinPart(painter, rect(), background_, QPoint(0, 0));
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

void ReportMissingPicture(QWidget* owner, const std::filesystem::path& file) {
  std::string text = app::FormatText(
      app::LangText("EXTRA_SKIN_PICTURE_MISSING", app::CurrentLanguageIndex()), {file.string()});
  // The file is named even by a language file that lacks the text or its place for the name.
  if (text.find(file.string()) == std::string::npos) text += "\n" + file.string();
  platform::Prompts().Message(owner, QString::fromStdString(text), QString(),
                              platform::PromptButtons::Ok, platform::PromptIcon::Warning);
}

}  // namespace ui
