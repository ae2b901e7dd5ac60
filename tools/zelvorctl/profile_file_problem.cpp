/*
 * Puts the result of checking a profile file into an English phrase that follows the file's name
 * in a message. Most results map straight to a fixed text. The result for a file that could not be
 * opened covers several causes, so for it the path is examined again on disk to name the actual
 * one. That answer describes the file at the time of the message, not of the check.
 */
#include "profile_file_problem.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zelvorctl {
namespace {

// The file is looked at again, as the check gives one answer for a missing file, a folder and a
// file the user may not read.
std::string WhyNotOpened(const std::filesystem::path& path) {
  struct stat st {};
  // errno must be read straight after the failing call, before another call can change it. stat
  // follows symbolic links, so a dangling link is reported as a missing file.
  if (stat(path.c_str(), &st) != 0) return std::string("cannot be opened: ") + std::strerror(errno);
  if (S_ISDIR(st.st_mode)) return "is a folder, not a file";
  if (!S_ISREG(st.st_mode)) return "is not a regular file";
  // Only a regular file gets this far. Opening a named pipe for reading would block until
  // something opened it for writing.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string("cannot be opened: ") + std::strerror(errno);
  close(fd);  // opened read-only to learn why: closing loses nothing
  // Reached when opening works this time, so no more exact cause can be given.
  return "cannot be opened as a file";
}

}  // namespace

std::string ProblemText(model::ProfileFileProblem problem, const std::filesystem::path& path) {
  using enum model::ProfileFileProblem;
  // There is no default label, so a compiler can warn when a new problem has no text. The return
  // after the switch serves values that match no case.
  switch (problem) {
    case None:
      return "valid";
    case CannotOpen:
      return WhyNotOpened(path);
    case TooSmall:
      return "is shorter than 32832 bytes";
    case TooLarge:
      return "is 4 GiB or larger";
    case ReadFailed:
      return "could not be read";
    case NoMemory:
      return "is too large to load";
    case BadMagic:
      return "is not a profile file (wrong magic number)";
    case BadHeaderSize:
      return "has a wrong header size";
    case BadProfileCount:
      return "does not hold three profiles";
    case BadVersion:
      return "has an unknown format version";
    case BadKeyRecordCount:
      return "has a wrong number of key records";
    case TooManyMacros:
      return "holds more than 100 macros";
    case BadFlag:
      return "has an unknown header flag";
    case SizeMismatch:
      return "has a total size that does not match its contents";
    case BadChecksum:
      return "has a wrong header checksum";
    case Truncated:
      return "is shorter than its header says (truncated)";
    case BadText:
      return "has a text outside its text block or without its end";
  }
  return "is not valid";
}

}  // namespace zelvorctl
