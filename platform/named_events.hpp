// The program's named events: POSIX named semaphores that other programs may open, created at
// start and removed at exit. The program itself never waits on them nor signals them.
#pragma once

#include <semaphore.h>

#include <string>
#include <vector>

namespace platform {

class NamedEvents {
 public:
  // Creates "/<prefix>Main_01" … "/<prefix>Main_<count>" (two digits at least), unsignalled.
  NamedEvents(const std::string& prefix, int count);
  ~NamedEvents();
  NamedEvents(const NamedEvents&) = delete;
  NamedEvents& operator=(const NamedEvents&) = delete;

  static std::string NameOf(const std::string& prefix, int number);
  std::size_t Created() const { return events_.size(); }
  // Closes and removes every event; also done at destruction.
  void Close();

 private:
  struct Event {
    std::string name;
    sem_t* handle;
  };
  std::vector<Event> events_;
};

}  // namespace platform
