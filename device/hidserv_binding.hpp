// Binding the HID service library at run time.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "device/hidserv_api.hpp"

namespace device {

inline constexpr const char* kHidServLibrary = "libHidServ.so";
inline constexpr const char* kHidServVariable = "ZELVOR_HIDSERV";

// The library to load: $ZELVOR_HIDSERV when set (a bare file name is looked up in the program
// folder), else libHidServ.so in the program folder.
std::filesystem::path HidServLibraryPath(const std::filesystem::path& programDir);

// Loads the library and looks up all twelve exports; nothing when it does not load or an export
// is missing, with the reason in `why` when given (the loader's own words, or the missing export).
// The library is never unloaded.
std::optional<HidServApi> BindHidService(const std::filesystem::path& library,
                                         std::string* why = nullptr);

}  // namespace device
