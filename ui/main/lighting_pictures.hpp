// The lighting panel's pictures: BMP files of the skin folder, each decoded once per run and kept.
#pragma once

#include <QPixmap>
#include <string_view>

#include "ui/main/main_context.hpp"

namespace ui {

inline constexpr std::string_view kLightingViewOff = "dengup.bmp";
inline constexpr std::string_view kLightingViewOn = "dengdown.bmp";
inline constexpr std::string_view kMulticolourOff = "sjsup.bmp";
inline constexpr std::string_view kMulticolourOn = "sjsdown.bmp";

const QPixmap& PanelPicture(const MainContext& context, std::string_view file);

// Shows the picture on one of the panel's picture controls.
void ShowPanelPicture(const MainContext& context, int controlId, std::string_view file);
// The same for a switch or a choice, whose picture says whether it is on.
void ShowPanelPicture(const MainContext& context, int controlId, std::string_view file, bool on);

// A slider's picture by its number: "0.bmp", "1.bmp", ...
const QPixmap& NumberedPicture(const MainContext& context, int number);

}  // namespace ui
