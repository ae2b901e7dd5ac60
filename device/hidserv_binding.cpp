#include "device/hidserv_binding.hpp"

#include <dlfcn.h>

#include <cstdlib>

namespace device {
namespace {

template <typename Fn>
bool Lookup(void* library, const char* name, Fn& slot) {
  slot = reinterpret_cast<Fn>(dlsym(library, name));
  return slot != nullptr;
}

}  // namespace

std::filesystem::path HidServLibraryPath(const std::filesystem::path& programDir) {
  const char* chosen = std::getenv(kHidServVariable);
  if (chosen == nullptr || *chosen == '\0') return programDir / kHidServLibrary;
  const std::filesystem::path path(chosen);
  return path.has_parent_path() ? path : programDir / path;
}

std::optional<HidServApi> BindHidService(const std::filesystem::path& library) {
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  HidServApi api;
  const bool complete = Lookup(handle, "Debug", api.Debug) && Lookup(handle, "Init", api.Init) &&
                        Lookup(handle, "End", api.End) &&
                        Lookup(handle, "RequestGetDeviceCount", api.RequestGetDeviceCount) &&
                        Lookup(handle, "DeleteRequestFromUnitId", api.DeleteRequestFromUnitId) &&
                        Lookup(handle, "DeleteRequestFromHandle", api.DeleteRequestFromHandle) &&
                        Lookup(handle, "RequestWrite", api.RequestWrite) &&
                        Lookup(handle, "RequestWriteOne", api.RequestWriteOne) &&
                        Lookup(handle, "RequestStatusWrite", api.RequestStatusWrite) &&
                        Lookup(handle, "RequestStatusGet", api.RequestStatusGet) &&
                        Lookup(handle, "RequestAsyncRead", api.RequestAsyncRead) &&
                        Lookup(handle, "RequestStatusSetFeature", api.RequestStatusSetFeature);
  if (!complete) {
    dlclose(handle);
    return std::nullopt;
  }
  return api;
}

}  // namespace device
