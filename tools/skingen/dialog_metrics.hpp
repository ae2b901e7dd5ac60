// Sizes and bands of the assignment dialog, the profile manager and the rules window, shared by
// their layouts and their pictures.
#pragma once

#include <QRect>

namespace skingen {

inline constexpr int kCompositeWidth = 640;
inline constexpr int kCompositeHeight = 452;
inline constexpr int kProfileWidth = 520;
inline constexpr int kProfileHeight = 362;
inline constexpr int kRulesWidth = 560;
inline constexpr int kRulesHeight = 424;

inline QRect CompositeHeader() {
  return QRect(0, 0, kCompositeWidth, 56);
}
inline QRect CompositeBackdrop() {
  return QRect(16, 104, 608, 288);
}
// Where the dialog keeps the two controls it places itself: the Apply button and the mouse
// function list of the single-key page.
inline QRect CompositeApplyButton() {
  return QRect(300, 404, 100, 34);
}
inline QRect CompositeMouseList() {
  return QRect(62, 294, 314, 30);
}
// The decoration of a page backdrop, clear of every control of every page.
inline QRect CompositeIllustration() {
  return QRect(430, 160, 170, 200);
}

inline QRect ProfileHeader() {
  return QRect(0, 0, kProfileWidth, 52);
}
inline QRect RulesHeader() {
  return QRect(0, 0, kRulesWidth, 52);
}

}  // namespace skingen
