// The progress animation of Apply: picture control 1177 shows "jdt1.bmp" … "jdt10.bmp" in turn,
// the next one every 50 ms on timer 1050, from the start of an apply until 100 ms after its end.
#pragma once

#include <array>

#include "ui/main/main_context.hpp"

namespace ui {

class ApplyAnimation {
 public:
  explicit ApplyAnimation(const MainContext& context);

  // Shows the first picture at once, so that it is up while the apply holds the window.
  void Start();
  // Hides the picture once it has played on for a moment.
  void Finish();
  bool Showing() const;

 private:
  static constexpr int kFrames = 10;

  void ShowFrame(int frame);

  const MainContext& context_;
  std::array<const QPixmap*, kFrames> frames_{};
  int frame_ = 0;
  int runs_ = 0;  // applies started and not yet finished
};

}  // namespace ui
