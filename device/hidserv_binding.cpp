/*
 * Locates a HID service library, loads it and fills a table of function pointers from its exported
 * names. The result is all or nothing: a failed load or a single absent function yields nullopt,
 * with the reason stored if the caller asked for it.
 */
#include "device/hidserv_binding.hpp"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace device {
namespace {

template <typename Fn>
bool Lookup(void* library, const char* name, Fn& slot) {
  slot = reinterpret_cast<Fn>(dlsym(library, name));
  return slot != nullptr;
}

// The loader names the file first; the caller names it already.
std::string WithoutPath(const char* error, const std::filesystem::path& library) {
  if (error == nullptr) return "it does not load";
  const std::string text = error;
  const std::string prefix = library.string() + ": ";
  return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

}  // namespace

std::filesystem::path HidServLibraryPath(const std::filesystem::path& programDir) {
  const char* chosen = std::getenv(kHidServVariable);
  // An empty variable counts as unset.
  if (chosen == nullptr || *chosen == '\0') return programDir / kHidServLibrary;
  const std::filesystem::path path(chosen);
  // A bare file name is looked for beside the program; a path with a directory part is used as
  // given.
  return path.has_parent_path() ? path : programDir / path;
}

std::optional<HidServApi> BindHidService(const std::filesystem::path& library, std::string* why) {
  // RTLD_NOW resolves the library's own undefined functions here, so an unresolved one fails the
  // load instead of a later call.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    if (why) *why = WithoutPath(dlerror(), library);
    return std::nullopt;
  }
  HidServApi api;
  const char* missing = nullptr;
  auto lookup = [&](const char* name, auto& slot) {
    // Once a name is missing the remaining lookups are skipped, so the message names the first
    // one.
    if (missing == nullptr && !Lookup(handle, name, slot)) missing = name;
  };
  lookup("Debug", api.Debug);
  lookup("Init", api.Init);
  lookup("End", api.End);
  lookup("RequestGetDeviceCount", api.RequestGetDeviceCount);
  lookup("DeleteRequestFromUnitId", api.DeleteRequestFromUnitId);
  lookup("DeleteRequestFromHandle", api.DeleteRequestFromHandle);
  lookup("RequestWrite", api.RequestWrite);
  lookup("RequestWriteOne", api.RequestWriteOne);
  lookup("RequestStatusWrite", api.RequestStatusWrite);
  lookup("RequestStatusGet", api.RequestStatusGet);
  lookup("RequestAsyncRead", api.RequestAsyncRead);
  lookup("RequestStatusSetFeature", api.RequestStatusSetFeature);
  if (missing != nullptr) {
    if (why) *why = std::string("it lacks the function ") + missing;
    dlclose(handle);
    return std::nullopt;
  }
  // The library stays loaded, because the returned pointers lead into it.
  return api;
}

}  // namespace device
