// A whole file as bytes, for tests that compare or search what a program wrote.
//
//   EXPECT_EQ(ReadFile(out / "flag.bmp"), ReadFile(committed / "flag.bmp"));
#pragma once

#include <filesystem>
#include <string>

namespace drawmate::testing {

// Empty when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace drawmate::testing
