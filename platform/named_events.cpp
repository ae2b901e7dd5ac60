#include "platform/named_events.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace platform {
namespace {

// Where the C library keeps named semaphores: "/NAME" is the file "sem.NAME" there.
constexpr const char* kSemaphoreFolder = "/dev/shm/sem.";

std::string FileOf(const std::string& name) {
  return kSemaphoreFolder + name.substr(1);
}

}  // namespace

NamedEvents::NamedEvents(const std::string& prefix, int count) {
  if (count < 1) return;
  const std::string first = NameOf(prefix, 1);
  const bool leftOver = TakeOwnership(first);
  for (int n = 1; n <= count; ++n) {
    std::string name = NameOf(prefix, n);
    if (leftOver) RemoveLeftOver(name);
    sem_t* handle = sem_open(name.c_str(), O_CREAT, 0600, 0);
    if (handle != SEM_FAILED) events_.push_back({std::move(name), handle});
    // Held from the moment the first one exists; when another run holds it, this run shares.
    if (n == 1) TakeOwnership(first);
  }
}

NamedEvents::~NamedEvents() {
  Close();
}

std::string NamedEvents::NameOf(const std::string& prefix, int number) {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "Main_%02d", number);
  return "/" + prefix + suffix;
}

void NamedEvents::Close() {
  for (const Event& e : events_) {
    sem_close(e.handle);
    sem_unlink(e.name.c_str());
  }
  events_.clear();
  if (ownership_ >= 0) close(ownership_);
  ownership_ = -1;
}

// A run holds a lock on its first event's file for as long as it runs, so events of these names
// that nobody holds were left by a run that ended without removing them. True when the first
// event exists, is this user's and nobody else holds it: the lock is then this run's.
bool NamedEvents::TakeOwnership(const std::string& firstName) {
  if (ownership_ >= 0) close(ownership_);
  ownership_ = open(FileOf(firstName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  if (ownership_ >= 0 && fstat(ownership_, &st) == 0 && st.st_uid == geteuid() &&
      flock(ownership_, LOCK_EX | LOCK_NB) == 0) {
    return true;
  }
  if (ownership_ >= 0) close(ownership_);
  ownership_ = -1;
  return false;
}

// Only this user's: another user's events of the same names are theirs to keep.
void NamedEvents::RemoveLeftOver(const std::string& name) {
  struct stat st {};
  if (lstat(FileOf(name).c_str(), &st) == 0 && st.st_uid == geteuid()) sem_unlink(name.c_str());
}

}  // namespace platform
