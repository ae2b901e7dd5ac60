// The factory user lighting modes that every profile starts with and returns to when the user
// restores the default lighting.
#pragma once

#include <QByteArray>

namespace skingen {

// The template lighting file: ten named user modes, each with a colour and base-colour flag for
// every key light, a tool, a base colour and a paint colour. 8-bit text, CR LF line ends.
QByteArray UserLightingTemplate();

}  // namespace skingen
