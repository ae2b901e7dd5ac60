/*
 * Plays the frames on a message timer while applies run. Start counts a run and each Finish takes
 * one off after a delay; the timer stops and the picture hides when the count reaches zero, so
 * each Start needs one Finish.
 */
#include "ui/main/apply_animation.hpp"

#include <QTimer>

#include "app/main_messages.hpp"
#include "ui/controls/picture_static.hpp"
#include "ui/controls/skin_image_set.hpp"
#include "ui/main/main_controls.hpp"

namespace ui {
namespace {

constexpr int kFramePeriod = 50;
constexpr int kAfterEnd = 100;

}  // namespace

ApplyAnimation::ApplyAnimation(const MainContext& context) : context_(context) {
  for (int f = 0; f < kFrames; ++f) {
    frames_[f] = ComingSkinPicture(context.paths.SkinImage("jdt" + std::to_string(f + 1) + ".bmp"));
  }
}

void ApplyAnimation::Start() {
  ++runs_;
  ShowFrame(0);
  if (QWidget* picture = context_.controls.Control(control::kProgress)) {
    picture->show();
    // Paints now instead of waiting for the event loop, which may not run during the apply.
    picture->repaint();
  }
  // The modulus wraps the last frame to the first: (9 + 1) % 10 = 0.
  context_.controls.Messages().SetTimer(app::kTimerApplyFrames, kFramePeriod,
                                        [this] { ShowFrame((frame_ + 1) % kFrames); });
}

void ApplyAnimation::Finish() {
  // Tied to the surface: Qt drops the pending call if that widget is destroyed first.
  QTimer::singleShot(kAfterEnd, &context_.controls.Surface(), [this] {
    if (--runs_ > 0) return;  // a later apply is still running
    context_.controls.Messages().KillTimer(app::kTimerApplyFrames);
    if (QWidget* picture = context_.controls.Control(control::kProgress)) picture->hide();
  });
}

bool ApplyAnimation::Showing() const {
  const QWidget* picture = context_.controls.Control(control::kProgress);
  return picture != nullptr && picture->isVisible();
}

void ApplyAnimation::ShowFrame(int frame) {
  frame_ = frame;
  CompleteSkinPictures();
  if (auto* picture = context_.controls.ControlAs<PictureStatic>(control::kProgress)) {
    picture->SetPicture(*frames_[frame]);
  }
}

}  // namespace ui
