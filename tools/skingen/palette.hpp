// The skin's colours: a dark body, light legends and one orange accent (the same orange the
// assignment dialog uses for hovered captions).
#pragma once

#include <QColor>

namespace skingen::colour {

inline const QColor kWindow{0x14, 0x16, 0x1b};
inline const QColor kBand{0x0f, 0x11, 0x15};  // title bar and footer
inline const QColor kBandEdge{0x24, 0x27, 0x2e};
inline const QColor kOutline{0x30, 0x34, 0x3d};  // window border
inline const QColor kDeckTop{0x1d, 0x20, 0x26};
inline const QColor kDeckBottom{0x18, 0x1a, 0x1f};
inline const QColor kDeckEdge{0x2c, 0x30, 0x39};
inline const QColor kCard{0x19, 0x1c, 0x22};  // lighting panel, dialog pages: flat
inline const QColor kCardEdge{0x2a, 0x2e, 0x36};
inline const QColor kWell{0x10, 0x12, 0x16};
inline const QColor kWellEdge{0x3a, 0x3f, 0x4a};
inline const QColor kSeparator{0x26, 0x2a, 0x31};

inline const QColor kAccent{0xff, 0x82, 0x00};
inline const QColor kAccentLight{0xff, 0xa8, 0x4a};
inline const QColor kAccentDeep{0xc2, 0x5e, 0x00};
inline const QColor kAccentShade{0x4a, 0x2b, 0x0c};  // accent-tinted dark fill

inline const QColor kText{0xe8, 0xea, 0xed};
inline const QColor kTextSoft{0xc4, 0xc9, 0xd1};
inline const QColor kTextMuted{0x8b, 0x92, 0x9e};
inline const QColor kTextDim{0x50, 0x56, 0x60};
inline const QColor kDanger{0xc4, 0x2b, 0x1c};

}  // namespace skingen::colour
