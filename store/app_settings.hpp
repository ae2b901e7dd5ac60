// The application's own settings in the user's registry, all stored as text under
// Software\Zelvor_Ondarix\<application title>\PROFILES.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace store {

inline constexpr std::string_view kApplicationTitle = "Brennar VX270LX-1 Mechanical Keyboard";
inline constexpr std::string_view kSettingsKeyPath =
    "Software\\Zelvor_Ondarix\\Brennar VX270LX-1 Mechanical Keyboard\\PROFILES";

// Reads give the stored text as a decimal integer ("0" when missing); writes store "1" for 1 and
// "0" for any other value, and are false when nothing could be written.

// The flip toggle of the main window: value "Flip".
int ReadFlip();
bool WriteFlip(int value);

// Whether macro recording records delays. The value is named by the current language's text of
// "MACRO_ACTION_RECORD_DELAY", so each language keeps its own setting.
int ReadRecordDelay();
bool WriteRecordDelay(int value);

// The addresses the main window's three links open: the maker's site and its two social pages.
// Values "LinkSite", "LinkFacebook" and "LinkTwitter"; the default when a value is missing.
enum class MakerLink { Site, Facebook, Twitter };
std::string ReadMakerLink(MakerLink link, std::string_view defaultAddress);

// The on-screen keyboard the assignment dialog starts: value "OnScreenKeyboard", a program name
// looked up in the PATH or a full path; "onboard" when missing or empty.
inline constexpr std::string_view kDefaultOnScreenKeyboard = "onboard";
std::string ReadOnScreenKeyboard();

// The rows of the profile manager's list, each the path of a profile file: "PROFILE01",
// "PROFILE02", ... for the rows and "PROFILE00" for their number, written together.
bool WriteProfileList(std::span<const std::string> rowPaths);

}  // namespace store
