/*
 * Turns annotated hexadecimal text into descriptor bytes, throwing if the file cannot be opened.
 */
#include "descriptor_files.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace hidserv::hidraw::testing {

std::vector<uint8_t> LoadDescriptor(const std::string& name) {
  const std::string path =
      std::string(ZELVOR_TEST_DATA_DIR) + "/report_descriptors/" + name + ".rdesc";
  std::ifstream in(path);
  if (!in) throw std::runtime_error("missing test descriptor " + path);
  std::vector<uint8_t> bytes;
  std::string line;
  while (std::getline(in, line)) {
    // Without a # find returns npos, and substr then keeps the whole line. Blank and comment-only
    // lines yield no words.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    while (words >> word) bytes.push_back(static_cast<uint8_t>(std::stoul(word, nullptr, 16)));
  }
  return bytes;
}

}  // namespace hidserv::hidraw::testing
