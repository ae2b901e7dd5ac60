// A limit on the size of files this process writes, as a full disk would stop a write half way;
// the previous limit and the handling of SIGXFSZ are put back when it goes.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <cstdint>

namespace zelvor_test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(uint64_t bytes) : previousHandler_(signal(SIGXFSZ, SIG_IGN)) {
    ok_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
    struct rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ok_ = ok_ && setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() {
    if (ok_) setrlimit(RLIMIT_FSIZE, &saved_);  // lowering only the soft limit can be undone
    signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // False when the limit could not be set; the test then proves nothing.
  bool Ok() const { return ok_; }

 private:
  struct rlimit saved_ {};
  sighandler_t previousHandler_;
  bool ok_ = false;
};

}  // namespace zelvor_test
