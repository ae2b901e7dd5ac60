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
  // Events of these names that this user's earlier run left (it was killed before it could remove
  // them) are removed first; while another run of this user holds them, they are shared as they
  // stand.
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
  bool TakeOwnership(const std::string& firstName);
  static void RemoveLeftOver(const std::string& name);

  std::vector<Event> events_;
  int ownership_ = -1;  // the first event's file, locked while this run holds the events
};

}  // namespace platform
