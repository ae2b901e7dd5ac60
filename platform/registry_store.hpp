// The user's registry: a settings file of ours (see registry_hive.hpp for its form), by default
// $XDG_CONFIG_HOME/zelvor/registry.reg. Every call reads the file afresh, so what another process
// wrote is seen at once; every write replaces the file atomically, so a crash leaves either the
// old or the new settings, never half of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/registry_hive.hpp"

namespace platform {

class RegistryStore {
 public:
  explicit RegistryStore(std::filesystem::path file);

  // The store of the current user, under the configuration folder as it is now.
  static RegistryStore ForCurrentUser();

  const std::filesystem::path& File() const { return file_; }

  // Opens the key, creating it (and the settings file and its folder) when missing. False when the
  // settings cannot be read or the key cannot be created: the key is not available.
  bool CreateKey(std::string_view keyPath) const;

  // None when the key, the value or the settings file is missing or cannot be read.
  std::optional<RegistryValue> Read(std::string_view keyPath, std::string_view name) const;
  // None also when the value has another type.
  std::optional<uint32_t> ReadDword(std::string_view keyPath, std::string_view name) const;
  std::optional<std::string> ReadString(std::string_view keyPath, std::string_view name) const;

  // Writes the values in one replacement of the file, creating the key. False when nothing was
  // written: the settings file exists but cannot be read, or it cannot be written.
  bool Write(std::string_view keyPath, std::span<const RegistryEntry> entries) const;
  bool WriteDword(std::string_view keyPath, std::string_view name, uint32_t value) const;
  bool WriteString(std::string_view keyPath, std::string_view name, std::string_view value) const;

 private:
  std::optional<RegistryHive> Load() const;
  bool Save(const RegistryHive& hive) const;

  std::filesystem::path file_;
};

}  // namespace platform
