/*
 * Opens a numbered family of POSIX semaphores and keeps the name beside each handle, because Close
 * needs the handle to close and the name to unlink. Names that fail to open are left out, so the
 * list may be shorter than the count.
 */
#include "platform/named_events.hpp"

#include <fcntl.h>

#include <cstdio>

namespace platform {

NamedEvents::NamedEvents(const std::string& prefix, int count) {
  for (int n = 1; n <= count; ++n) {
    std::string name = NameOf(prefix, n);
    sem_t* handle = sem_open(name.c_str(), O_CREAT, 0600, 0);
    if (handle != SEM_FAILED) events_.push_back({std::move(name), handle});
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
  // With the list empty, a second Close, such as the destructor's, does nothing.
  events_.clear();
}

}  // namespace platform
