// A private home for a test: temporary folders for $HOME and the XDG folders, removed afterwards,
// and the environment variables a test changes put back as they were.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace zelvor_test {

class TempHome {
 public:
  TempHome() {
    // mkdtemp overwrites the six X characters in place with a unique ending, so the pattern has to
    // be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "zelvor-test-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    for (const char* folder : {"home", "data", "config", "program"}) {
      std::filesystem::create_directories(root_ / folder);
    }
    Set("HOME", (root_ / "home").string());
    Set("XDG_DATA_HOME", (root_ / "data").string());
    Set("XDG_CONFIG_HOME", (root_ / "config").string());
    // Tests start without the locale of whoever runs them; one that needs a language sets it
    // through Set.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) Unset(name);
  }
  ~TempHome() {
    // Undone from the newest entry back, because a variable changed twice is saved twice. If HOME
    // was /a, the constructor saves /a and a later Set saves the temporary path; going backwards
    // writes the temporary path first and /a last.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path DataHome() const { return root_ / "data"; }
  std::filesystem::path ConfigHome() const { return root_ / "config"; }
  std::filesystem::path ProgramDir() const { return root_ / "program"; }

  void Set(const std::string& name, const std::string& value) {
    Save(name);
    setenv(name.c_str(), value.c_str(), 1);
  }
  void Unset(const std::string& name) {
    Save(name);
    unsetenv(name.c_str());
  }

 private:
  // An unset variable is kept as nullopt, apart from one set to empty text, so that the destructor
  // knows which to unset.
  void Save(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }

  std::filesystem::path root_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream is closed at the end of this statement, so the bytes are written out before
  // the function returns.
  std::ofstream(file, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace zelvor_test
