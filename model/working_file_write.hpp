// The working profile file written while the keyboard is being written: the caller encodes the
// working model's bytes under the model lock, and a thread of its own writes them to disk and
// flushes them, so that an apply waits for the disk and the keyboard at once, not one after the
// other.
#pragma once

#include <cstdint>
#include <filesystem>
#include <thread>
#include <vector>

#include "model/models.hpp"

namespace model {

class WorkingFileWrite {
 public:
  // Encodes the working model (taking the model lock) and starts writing it to the working
  // profile file, but only when that file exists already.
  explicit WorkingFileWrite(Models& models);
  // Waits for a write still running.
  ~WorkingFileWrite();
  WorkingFileWrite(const WorkingFileWrite&) = delete;
  WorkingFileWrite& operator=(const WorkingFileWrite&) = delete;

  // Waits for the write to end. True when the working file now holds the model; false when it
  // did not exist, the model cannot be written as a profile file, or the write failed (the old
  // file is then as it was).
  bool Wait();
  // Whether there was a working profile file to write.
  bool FileExists() const { return exists_; }

 private:
  void Start();

  std::filesystem::path path_;
  std::vector<uint8_t> bytes_;  // the worker's alone until it is joined
  std::thread worker_;
  bool exists_ = false;
  bool written_ = false;  // set by the worker, read after the join
};

}  // namespace model
