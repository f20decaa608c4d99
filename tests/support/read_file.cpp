/*
 * Reads a file's bytes unchanged into a string, which stays empty if the file cannot be opened.
 */
#include "tests/support/read_file.h"

#include <fstream>
#include <iterator>

namespace drawmate::testing {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace drawmate::testing
