#include "model/working_file_write.hpp"

#include <exception>
#include <optional>
#include <system_error>

#include "model/profile_file.hpp"
#include "store/user_folder.hpp"

namespace model {

WorkingFileWrite::WorkingFileWrite(Models& models) : path_(store::WorkingProfilePath(0)) {
  std::error_code error;
  exists_ = std::filesystem::is_regular_file(path_, error);
  if (!exists_) return;
  std::optional<std::vector<uint8_t>> bytes = EncodeWorkingModel(models);
  if (!bytes) return;
  bytes_ = std::move(*bytes);
  Start();
}

WorkingFileWrite::~WorkingFileWrite() {
  if (worker_.joinable()) worker_.join();
}

bool WorkingFileWrite::Wait() {
  if (worker_.joinable()) worker_.join();
  return written_;
}

void WorkingFileWrite::Start() {
  const auto write = [this] {
    try {
      written_ = WriteProfileFile(path_, bytes_);
    } catch (const std::exception&) {
      // Nothing may leave the thread; a write that throws has not renamed anything over the file.
      written_ = false;
    }
  };
  try {
    worker_ = std::thread(write);
  } catch (const std::system_error&) {
    write();  // no thread to be had: the file is written here and now
  }
}

}  // namespace model
