// A picture control: shows one picture at its own size and reports clicks (the lighting panel's
// switches and choices, the progress animation).
#pragma once

#include <QLabel>
#include <QPixmap>
#include <functional>

namespace ui {

class PictureStatic : public QLabel {
 public:
  explicit PictureStatic(QWidget* parent = nullptr);

  void SetPicture(const QPixmap& picture);
  // A picture that takes clicks is reached by Tab too: Space and Enter click it.
  void OnClicked(std::function<void()> handler);
  bool TakesClicks() const { return static_cast<bool>(clicked_); }
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void()> clicked_;
};

}  // namespace ui
