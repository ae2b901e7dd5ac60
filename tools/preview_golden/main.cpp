// Writes the lighting preview's golden frames: to the file named by the one argument, or to
// standard output.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/preview_golden/golden_frames.hpp"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [FILE]\n", argv[0]);
    return 2;
  }
  const std::string text = preview_golden::GoldenFramesText();
  if (argc == 1) {
    std::cout << text;
    return std::cout.good() ? 0 : 1;
  }
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (!file) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
