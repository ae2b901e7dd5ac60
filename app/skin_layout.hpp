// Where each control of a skinned window sits: one layout file per window ("Skins/Main.ini",
// "Skins/Composite.ini", "Skins/Profile.ini"), one key per control.
//
// A value is four decimal numbers "x,y,w,h" in client pixels of the window. A missing file or key
// reads as "1,1,1,1,x"; numbers that are missing from a shorter value read as 1. A rect at
// x = 1, y = 1 marks a control this skin does not use.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace app {

inline constexpr std::string_view kSkinButtons = "BUTTONINFO";        // control rects
inline constexpr std::string_view kSkinArrowOrigins = "BUTTONINFO2";  // the arrow picture's origins
inline constexpr std::string_view kSkinScreen = "SCREEN";             // "Main", "Mask", "Link"
inline constexpr std::string_view kSkinRectDefault = "1,1,1,1,x";
// The address of the link control and the About box when the skin names none.
inline constexpr std::string_view kDefaultSkinLink = "https://www.example.com/";

struct SkinRect {
  int x = 1;
  int y = 1;
  int w = 1;
  int h = 1;

  bool Unused() const { return x == 1 && y == 1; }
  friend bool operator==(const SkinRect&, const SkinRect&) = default;
};

// Parses "%d,%d,%d,%d" as the C library's scanner would: blanks before each number are skipped,
// each comma must follow its number at once, and the scan stops at the first mismatch. Numbers
// not reached read as 1; numbers beyond the range of int are clamped.
SkinRect ParseSkinRect(std::string_view text);

SkinRect ReadSkinRect(const std::filesystem::path& file, std::string_view section,
                      std::string_view key);

// A value of a layout file as the INI engine reads it (260-character buffer). A window reads its
// layout once per control as it creates them: the parsed file is kept while the file on disk
// keeps its size and modification time, so a changed file is read afresh.
std::string ReadSkinValue(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view defaultValue);

// The two flip buttons of the main window share one picture ("Arrow.jpg"); section "BUTTONINFO2"
// gives, per side, arrow direction and state, where each button's look lies inside it.
enum class ArrowSide { Left, Right };

// "UP_ARROW_LEFT1" ... "DOWN_ARROW_RIGHT2": up arrows while the key area is flipped, state 0 or 1.
std::string ArrowOriginKey(ArrowSide side, bool flipped, int state);
// The key of the button's own rect in "BUTTONINFO": "LEFT_ARROW" or "RIGHT_ARROW".
std::string_view ArrowRectKey(ArrowSide side);

// The address in "SCREEN"/"Link", or kDefaultSkinLink.
std::string ReadSkinLink(const std::filesystem::path& file);

}  // namespace app
