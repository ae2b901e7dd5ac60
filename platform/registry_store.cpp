/*
 * Keeps a registry hive in a file: a read loads and parses all of it, and a write loads it,
 * changes the copy in memory and saves the whole. CreateKey, Read and Write take the mutex, and
 * Load and Save run under it without locking. The typed calls go through Read or Write and must
 * not lock either, since a std::mutex cannot be taken twice by one thread.
 */
#include "platform/registry_store.hpp"

#include <mutex>
#include <system_error>
#include <vector>

#include "platform/atomic_file.hpp"
#include "platform/user_dirs.hpp"
#include "platform/whole_file.hpp"

namespace platform {
namespace {

// Read-modify-write cycles of the threads of this process never interleave.
std::mutex& StoreMutex() {
  // One mutex for all stores, since two of them may name the same file.
  static std::mutex mutex;
  return mutex;
}

}  // namespace

RegistryStore::RegistryStore(std::filesystem::path file) : file_(std::move(file)) {}

RegistryStore RegistryStore::ForCurrentUser() {
  return RegistryStore(ConfigHome() / "zelvor" / "registry.reg");
}

bool RegistryStore::CreateKey(std::string_view keyPath) const {
  std::lock_guard lock(StoreMutex());
  auto hive = Load();
  // Going on with an empty hive after a failed load would make Save replace the settings that
  // could not be read.
  if (!hive) return false;
  // Opening a key that exists leaves the file untouched.
  if (hive->HasKey(keyPath)) return true;
  return hive->CreateKey(keyPath) && Save(*hive);
}

std::optional<RegistryValue> RegistryStore::Read(std::string_view keyPath,
                                                 std::string_view name) const {
  std::lock_guard lock(StoreMutex());
  const auto hive = Load();
  if (!hive) return std::nullopt;
  const RegistryValue* value = hive->Find(keyPath, name);
  if (!value) return std::nullopt;
  // Returned as a copy, because the pointer leads into the local hive.
  return *value;
}

std::optional<uint32_t> RegistryStore::ReadDword(std::string_view keyPath,
                                                 std::string_view name) const {
  const auto value = Read(keyPath, name);
  // Types are not converted: a value stored as "0" is a string and gives nothing here.
  if (!value || value->type != RegistryType::Dword) return std::nullopt;
  return value->number;
}

std::optional<std::string> RegistryStore::ReadString(std::string_view keyPath,
                                                     std::string_view name) const {
  auto value = Read(keyPath, name);
  if (!value || value->type != RegistryType::String) return std::nullopt;
  return std::move(value->text);
}

bool RegistryStore::Write(std::string_view keyPath, std::span<const RegistryEntry> entries) const {
  std::lock_guard lock(StoreMutex());
  auto hive = Load();
  if (!hive || !hive->CreateKey(keyPath)) return false;
  // The entries change only the copy in memory, so a refused one leaves the file as it was. With
  // no entries the key is still created and saved.
  for (const RegistryEntry& entry : entries) {
    if (!hive->Set(keyPath, entry)) return false;
  }
  return Save(*hive);
}

bool RegistryStore::WriteDword(std::string_view keyPath, std::string_view name,
                               uint32_t value) const {
  const RegistryEntry entry{std::string(name), RegistryValue::Dword(value)};
  // The span refers to the local entry, which lives until Write returns.
  return Write(keyPath, {&entry, 1});
}

bool RegistryStore::WriteString(std::string_view keyPath, std::string_view name,
                                std::string_view value) const {
  const RegistryEntry entry{std::string(name), RegistryValue::String(std::string(value))};
  return Write(keyPath, {&entry, 1});
}

// The settings as stored: empty when there is no file yet, none when it cannot be read.
std::optional<RegistryHive> RegistryStore::Load() const {
  const auto bytes = ReadWholeFile(file_);
  if (!bytes) return std::nullopt;
  // Parse copies the names and values it keeps, so the bytes need not outlive this call.
  return RegistryHive::Parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

bool RegistryStore::Save(const RegistryHive& hive) const {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  // The error is tested, not the returned bool, which is also false when the folder already
  // exists.
  if (error) return false;
  const std::string text = hive.Serialize();
  return WriteFileAtomically(file_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace platform
