/*
 * Translates between the words of the command line and the numbers the lighting settings hold, in
 * both directions. Words match whatever their case, and one that cannot be read gives no value,
 * leaving the error message to the caller. Direction words depend on the mode, so the mode must be
 * settled before a direction is read or shown.
 */
#include "lighting_words.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "app/lang_text.hpp"
#include "model/lighting_changes.hpp"
#include "model/lighting_modes.hpp"
#include "platform/colour_value.hpp"

namespace zelvorctl {
namespace {

constexpr int kEnglish = 0;  // the language index of Lang0409.ini
constexpr int kHighestModeNumber = 255;
constexpr std::size_t kColourDigits = 6;

// Both ends are given to std::equal, so words of different length never match. The unsigned char
// parameters keep bytes above 127 from reaching tolower as negative numbers.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

// The whole word must be digits within range: "12x", an empty word and, with a maximum of 255,
// "300" all give nothing.
std::optional<int> WholeNumber(std::string_view word, int max) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > max) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<int> ModeOfWord(std::string_view word, std::span<const int> candidates,
                              const DisplayNames& names) {
  // A number is returned without a look at the candidates, so the caller must check that the mode
  // is offered.
  if (const std::optional<int> number = WholeNumber(word, kHighestModeNumber)) return number;
  for (const int mode : candidates) {
    for (const int language : {names.LanguageIndex(), kEnglish}) {
      const std::string name = app::LangMode(mode, language);
      // A mode without a name is skipped, so typing the error marker itself selects nothing.
      if (name != app::kLangError && SameIgnoringCase(name, word)) return mode;
    }
  }
  return std::nullopt;
}

DirectionPair DirectionsOf(int mode) {
  switch (model::LightingModeOf(mode).direction) {
    case model::DirectionKind::UpDown:
      return {"up", "down"};
    case model::DirectionKind::OutwardInward:
      return {"outward", "inward"};
    // Modes without a direction share left and right, so there is a pair for every mode.
    case model::DirectionKind::LeftRight:
    case model::DirectionKind::None:
      break;
  }
  return {"left", "right"};
}

std::optional<int> DirectionOfWord(std::string_view word, int mode) {
  const DirectionPair pair = DirectionsOf(mode);
  if (SameIgnoringCase(word, pair.first)) return model::kDirectionFirst;
  if (SameIgnoringCase(word, pair.second)) return model::kDirectionSecond;
  const std::optional<int> number = WholeNumber(word, model::kDirectionFirst);
  if (number == model::kDirectionFirst || number == model::kDirectionSecond) return number;
  return std::nullopt;
}

std::string DirectionWord(int direction, int mode) {
  const DirectionPair pair = DirectionsOf(mode);
  if (direction == model::kDirectionFirst) return pair.first;
  if (direction == model::kDirectionSecond) return pair.second;
  return std::to_string(direction);
}

std::optional<uint32_t> ColourOfWord(std::string_view word) {
  if (word.starts_with('#')) word.remove_prefix(1);
  // Counted after the optional '#', so the short form "F80" is refused. "#FF8000" becomes red 255,
  // green 128, blue 0.
  if (word.size() != kColourDigits) return std::nullopt;
  uint32_t rgb = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), rgb, 16);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return platform::ColourOf(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                            static_cast<uint8_t>(rgb));
}

std::string ColourWord(uint32_t colour) {
  const auto [red, green, blue] = platform::ColourBytes(colour);
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", red, green, blue);
  return text;
}

std::optional<bool> SwitchOfWord(std::string_view word) {
  if (SameIgnoringCase(word, "on")) return true;
  if (SameIgnoringCase(word, "off")) return false;
  return std::nullopt;
}

}  // namespace zelvorctl
