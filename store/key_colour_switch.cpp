/*
 * Stores one on/off flag in the current user's switches file, asking for the path at each call so
 * that it follows the user folder last resolved.
 */
#include "store/key_colour_switch.hpp"

#include "platform/ini_file.hpp"
#include "store/user_folder.hpp"

namespace store {
namespace {

constexpr const char* kSection = "KEYCOLOR";
constexpr const char* kKey = "DengCheck";

}  // namespace

bool ReadKeyColourSwitch() {
  return platform::ReadIniInt(CurrentUserPaths().switchesFile, kSection, kKey, 0) == 1;
}

bool WriteKeyColourSwitch(bool on) {
  return platform::WriteIniString(CurrentUserPaths().switchesFile, kSection, kKey, on ? "1" : "0");
}

}  // namespace store
