/*
 * Reads the link Linux keeps to the running executable and drops the file name; the error codes
 * keep failures from throwing.
 */
#include "platform/program_dir.hpp"

#include <system_error>

namespace platform {

std::filesystem::path ProgramDir() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path(error);
  return exe.parent_path();
}

}  // namespace platform
