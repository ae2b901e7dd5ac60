// The lighting panel's BMP pictures and the Apply progress frames, each sized to the control
// that shows it.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "tools/skingen/skin_layout.hpp"

namespace skingen {

struct NamedPicture {
  QString name;
  QImage image;
};

// At a density (see NewPicture).
std::vector<NamedPicture> PanelPictures(const WindowLayout& main, int density);

}  // namespace skingen
