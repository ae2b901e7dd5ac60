/*
 * Reads a file in chunks until read reports its end, collecting the bytes in a vector.
 */
#include "platform/whole_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that a part of the path is not a folder.
    if (errno == ENOENT || errno == ENOTDIR) return std::vector<uint8_t>{};
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    // A signal interrupted the read before any data came, so it is repeated.
    if (n < 0 && errno == EINTR) continue;
    // A folder opens without error and fails only here.
    if (n < 0) {
      close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  close(fd);  // opened read-only: its result cannot lose data
  return bytes;
}

}  // namespace platform
