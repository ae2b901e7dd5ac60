/*
 * Finds controls by key and works out the grid of flip arrow images. The origins and the picture
 * size come from the same three constants, so they change together.
 */
#include "tools/skingen/skin_layout.hpp"

#include <stdexcept>

namespace skingen {
namespace {

constexpr int kArrowWidth = 26;
constexpr int kArrowHeight = 40;
constexpr int kArrowSpacing = 8;

}  // namespace

const SkinControl* WindowLayout::Find(const QString& key) const {
  // The first match wins if a key occurs twice. The pointer goes stale once controls is resized.
  for (const SkinControl& c : controls) {
    if (c.key == key) return &c;
  }
  return nullptr;
}

const SkinControl& WindowLayout::At(const QString& key) const {
  const SkinControl* c = Find(key);
  if (c == nullptr)
    throw std::logic_error("no control " + key.toStdString() + " in " + name.toStdString());
  return *c;
}

std::vector<ArrowOrigin> ArrowOrigins() {
  // Four columns (up left, down left, up right, down right), one row per arrow state.
  struct Column {
    const char* name;
    bool up;
    bool left;
  };
  const Column columns[] = {{"UP_ARROW_LEFT", true, true},
                            {"DOWN_ARROW_LEFT", false, true},
                            {"UP_ARROW_RIGHT", true, false},
                            {"DOWN_ARROW_RIGHT", false, false}};
  std::vector<ArrowOrigin> out;
  for (int state = 1; state <= 2; ++state) {
    for (int col = 0; col < 4; ++col) {
      // The leading 1 offsets the pixel that buttons draw up and left: column 3 gives 1 + 8 + 3 *
      // 34 = 111, shown from 110.
      const int x = 1 + kArrowSpacing + col * (kArrowWidth + kArrowSpacing);
      const int y = 1 + kArrowSpacing + (state - 1) * (kArrowHeight + kArrowSpacing);
      out.push_back({QStringLiteral("%1%2").arg(QLatin1String(columns[col].name)).arg(state),
                     QRect(x, y, kArrowWidth, kArrowHeight), columns[col].up, columns[col].left,
                     state});
    }
  }
  return out;
}

QSize ArrowPictureSize() {
  // Gives 144 by 104, with a gap of 8 on every side.
  return QSize(kArrowSpacing + 4 * (kArrowWidth + kArrowSpacing),
               kArrowSpacing + 2 * (kArrowHeight + kArrowSpacing));
}

}  // namespace skingen
