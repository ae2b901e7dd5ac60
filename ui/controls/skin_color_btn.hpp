// A colour swatch button: it shows its colour in a framed patch and, when clicked, drops down a
// popup of 10 colour columns with an "other" button for any colour. A swatch with no colour
// stands for its automatic colour.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <functional>
#include <optional>

#include "ui/controls/color_popup.hpp"

namespace ui {

inline constexpr int kSwatchColumns = 10;
inline constexpr const char* kSwatchOtherText = "other";

class CSkinColorBtn : public QAbstractButton {
 public:
  using Picked = std::function<void(const QColor&)>;

  explicit CSkinColorBtn(QWidget* parent = nullptr);

  void SetColor(const QColor& colour);
  void ClearColor();
  void SetAutomaticColor(const QColor& colour);
  // The colour shown: the selected one, else the automatic colour.
  QColor Color() const;
  bool HasColor() const { return colour_.has_value(); }
  // Called after the user picked a colour, which the swatch then shows.
  void SetOnPicked(Picked picked) { onPicked_ = std::move(picked); }

  // Opens the popup (a click does the same); the open popup, if any.
  ColorPopup* OpenPopup();
  ColorPopup* Popup() const { return popup_; }

  // The framed patch: the contents widened by a pixel, cut to half their width plus 5.
  QRect SwatchRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ApplyPicked(const QColor& colour);

  std::optional<QColor> colour_;
  QColor automatic_ = Qt::black;
  Picked onPicked_;
  QPointer<ColorPopup> popup_;
};

}  // namespace ui
