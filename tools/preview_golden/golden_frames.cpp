#include "tools/preview_golden/golden_frames.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "model/key_color_table.hpp"
#include "model/light_settings.hpp"
#include "model/preview/lighting_preview.hpp"
#include "platform/colour_value.hpp"

namespace preview_golden {
namespace {

struct Case {
  int mode;
  bool multicolour;
  int direction;
};

// Every mode number the panel knows and one on either side, in their usual form; then the modes
// whose step takes another path without multicolour or with direction 0.
constexpr std::array<Case, 31> kCases = {{
    {0, true, 255},  {1, true, 255},   {2, true, 255},   {3, true, 255},  {4, true, 255},
    {5, true, 255},  {6, true, 255},   {7, true, 255},   {8, true, 255},  {9, true, 255},
    {10, true, 255}, {11, true, 255},  {12, true, 255},  {13, true, 255}, {14, true, 255},
    {15, true, 255}, {16, true, 255},  {17, true, 255},  {18, true, 255}, {19, true, 255},
    {20, true, 255}, {21, true, 255},  {1, false, 255},  {2, false, 255}, {3, false, 255},
    {5, false, 255}, {10, false, 255}, {14, false, 255}, {1, true, 0},    {2, false, 0},
    {18, true, 0},
}};

// The steps whose frames are kept, counted from 1: the first, and one after the slower
// effects have had time to develop.
constexpr std::array<int, 2> kRecordedSteps = {1, 100};
constexpr int kLastStep = kRecordedSteps.back();

// The clock starts at a fixed second and ticks on every 20 steps of 50 ms.
constexpr int64_t kFirstSecond = 1700000000;
constexpr int kStepsPerSecond = 20;

constexpr uint32_t kLightingColour = platform::ColourOf(200, 120, 40);
constexpr int kLightingProfile = 1;

// Per-key colours for mode 20: a different colour on every LED.
model::KeyColorTable PatternedKeyColours() {
  model::KeyColorTable table;
  for (int led = 0; led < device::kLedCount; ++led) {
    table.SetKeyColor(
        kLightingProfile, led,
        platform::ColourOf(static_cast<uint8_t>(led * 2), static_cast<uint8_t>(255 - led),
                           static_cast<uint8_t>(led * 7)));
  }
  return table;
}

std::string FrameText(const model::PreviewFrame& frame) {
  std::string text;
  for (const std::optional<uint32_t>& colour : frame) {
    if (!colour) {
      text += " -";
      continue;
    }
    const std::array<uint8_t, 3> rgb = platform::ColourBytes(*colour);
    char hex[8];
    std::snprintf(hex, sizeof hex, " %02X%02X%02X", rgb[0], rgb[1], rgb[2]);
    text += hex;
  }
  return text;
}

std::string CaseText(const Case& c, const model::KeyColorTable& keyColours) {
  int step = 0;
  model::LightingPreview preview([&] { return kFirstSecond + (step - 1) / kStepsPerSecond; });
  model::LightSettings settings;
  settings.mode = c.mode;
  settings.multicolour = c.multicolour;
  settings.direction = c.direction;
  settings.colour = kLightingColour;
  settings.lightingProfile = kLightingProfile;

  std::string text;
  std::size_t next = 0;
  for (step = 1; step <= kLastStep; ++step) {
    preview.Step(settings, keyColours, [&](const model::PreviewFrame& frame) {
      if (next == kRecordedSteps.size() || step != kRecordedSteps[next]) return;
      ++next;
      char label[80];
      std::snprintf(label, sizeof label, "mode %d multicolour %d direction %d step %d:", c.mode,
                    c.multicolour ? 1 : 0, c.direction, step);
      text += label + FrameText(frame) + "\n";
    });
  }
  return text;
}

}  // namespace

std::string GoldenFramesText() {
  std::string text =
      "# Lighting preview frames: for each case, the frames of a few steps of a new preview.\n"
      "# Lighting colour C87828, per-key colours of mode 20 patterned; the clock starts at\n"
      "# second 1700000000 and moves on every 20 steps.\n"
      "# A frame lists the 116 buttons in slot order (the key buttons in KeyPositionTable order,\n"
      "# Fn, G1 to G9): its colour as red, green, blue in hex, or - for none.\n"
      "# Written by zelvor_preview_golden: regenerate it, do not edit it.\n";
  const model::KeyColorTable keyColours = PatternedKeyColours();
  for (const Case& c : kCases) text += CaseText(c, keyColours);
  return text;
}

}  // namespace preview_golden
