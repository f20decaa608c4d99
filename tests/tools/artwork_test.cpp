// The committed picture and icon are what the artwork generator draws, in the
// formats the window is built with, and the ready pixels the program paints
// are those very pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "tests/support/read_file.h"
#include "tests/support/run_process.h"

namespace drawmate {
namespace {

using testing::ReadFile;

std::uint32_t Le32(const std::string& b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
         std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t Le16(const std::string& b, std::size_t at) {
  return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

class ArtworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    out_ = std::filesystem::temp_directory_path() / ("drawmate-art-" + std::to_string(getpid()));
    const auto run =
        testing::RunProcess({DRAWMATE_ARTWORK, out_.string()}, {"QT_QPA_PLATFORM=offscreen"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
  }
  void TearDown() override { std::filesystem::remove_all(out_); }
  std::filesystem::path out_;
  const std::filesystem::path committed_ = DRAWMATE_RESOURCES;
};

TEST_F(ArtworkTest, CommittedFilesAreWhatTheGeneratorDraws) {
  for (const char* name : {"flag.bmp", "icon.ico", "flag.runs", "icon.argb32", "program.ico"}) {
    EXPECT_EQ(ReadFile(out_ / name), ReadFile(committed_ / name))
        << name << " differs: run drawmate-artwork ui/resources and commit the result";
  }
}

TEST_F(ArtworkTest, PictureIs632By412WithA256ColourPalette) {
  const std::string bmp = ReadFile(committed_ / "flag.bmp");
  ASSERT_GT(bmp.size(), 54u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(Le32(bmp, 18), 632u);  // width
  EXPECT_EQ(Le32(bmp, 22), 412u);  // height, bottom-up
  EXPECT_EQ(Le16(bmp, 28), 8u);    // bits per pixel
  EXPECT_EQ(Le32(bmp, 30), 0u);    // no compression
  EXPECT_EQ(Le32(bmp, 46), 256u);  // palette entries
}

TEST_F(ArtworkTest, IconIs32By32In16ColoursWithTransparentBands) {
  const std::string ico = ReadFile(committed_ / "icon.ico");
  ASSERT_GT(ico.size(), 22u + 40u + 64u);
  EXPECT_EQ(Le16(ico, 2), 1u);  // an icon
  EXPECT_EQ(Le16(ico, 4), 1u);  // one image
  EXPECT_EQ(std::uint8_t(ico[6]), 32u);
  EXPECT_EQ(std::uint8_t(ico[7]), 32u);
  EXPECT_EQ(std::uint8_t(ico[8]), 16u);  // colours
  EXPECT_EQ(Le16(ico, 12), 4u);          // bits per pixel
  // The 1-bit mask: the top and bottom rows are transparent, the middle row is not.
  const std::size_t mask = 22 + 40 + 16 * 4 + 16 * 32;
  auto mask_row = [&](int y) { return Le32(ico, mask + 4 * std::size_t(31 - y)); };
  EXPECT_EQ(mask_row(0), 0xffffffffu);
  EXPECT_EQ(mask_row(31), 0xffffffffu);
  EXPECT_EQ(mask_row(16), 0u);
}

// The picture's runs spelled out into its rows, top row first; empty where
// a row's runs do not cover its width exactly or the file ends early.
std::vector<std::uint32_t> Unrun(const std::string& runs, std::size_t width, std::size_t height) {
  std::vector<std::uint32_t> pixels;
  if (runs.size() < 4 * (height + 1)) return {};
  for (std::size_t y = 0; y < height; ++y) {
    std::size_t at = Le32(runs, 4 * y);
    const std::size_t row_end = Le32(runs, 4 * (y + 1));
    const std::size_t row_full = pixels.size() + width;
    while (pixels.size() < row_full) {
      if (at + 2 > row_end) return {};
      const std::uint16_t head = Le16(runs, at);
      const std::size_t count = head & 0x7fffu;
      const bool one_colour = (head & 0x8000u) != 0;
      at += 2;
      if (count == 0 || pixels.size() + count > row_full ||
          at + 4 * (one_colour ? 1 : count) > row_end) {
        return {};
      }
      for (std::size_t i = 0; i < count; ++i)
        pixels.push_back(Le32(runs, one_colour ? at : at + 4 * i));
      at += 4 * (one_colour ? 1 : count);
    }
    if (at != row_end) return {};
  }
  if (Le32(runs, 4 * height) != runs.size()) return {};
  return pixels;
}

// The Windows program's icon holds the sizes the desktop shows, each in 32-bit
// colour with its alpha, the largest as PNG; the flag fills the width with
// transparent bands above and below.
TEST_F(ArtworkTest, ProgramIconHoldsTheDesktopsSizesInTrueColour) {
  const std::string ico = ReadFile(committed_ / "program.ico");
  ASSERT_GT(ico.size(), 6u + 5 * 16u);
  EXPECT_EQ(Le16(ico, 2), 1u);  // an icon
  ASSERT_EQ(Le16(ico, 4), 5u);  // images
  const unsigned sizes[] = {16, 24, 32, 48, 256};
  for (std::size_t i = 0; i < 5; ++i) {
    const std::size_t entry = 6 + 16 * i;
    const unsigned side = sizes[i] == 256 ? 0 : sizes[i];  // 256 is written as 0
    SCOPED_TRACE(sizes[i]);
    EXPECT_EQ(std::uint8_t(ico[entry]), side);
    EXPECT_EQ(std::uint8_t(ico[entry + 1]), side);
    EXPECT_EQ(Le16(ico, entry + 6), 32u);  // bits per pixel
    const std::size_t at = Le32(ico, entry + 12);
    ASSERT_LE(at + Le32(ico, entry + 8), ico.size());
    if (sizes[i] == 256) {
      EXPECT_EQ(ico.substr(at, 8), "\x89PNG\r\n\x1a\n");
      EXPECT_EQ(ico.substr(at + 16, 8), std::string("\0\0\x01\0\0\0\x01\0", 8));  // 256 x 256
      continue;
    }
    EXPECT_EQ(Le32(ico, at), 40u);               // BITMAPINFOHEADER
    EXPECT_EQ(Le32(ico, at + 4), sizes[i]);      // width
    EXPECT_EQ(Le32(ico, at + 8), 2 * sizes[i]);  // height: colour and mask
    EXPECT_EQ(Le16(ico, at + 14), 32u);          // bits per pixel
    // Bottom-up BGRA rows: the bottom row is a transparent band, the middle
    // row is the flag.
    const std::size_t side_pixels = sizes[i];
    auto alpha = [&](std::size_t x, std::size_t y) {
      return std::uint8_t(ico[at + 40 + 4 * ((side_pixels - 1 - y) * side_pixels + x) + 3]);
    };
    EXPECT_EQ(alpha(side_pixels / 2, side_pixels - 1), 0u);
    EXPECT_EQ(alpha(side_pixels / 2, side_pixels / 2), 255u);
  }
}

// The ready pixels against the bitmap files decoded here by hand: the
// picture's palette entries, row by row from the top, and the icon's 16
// colours where its mask shows the pixel, nothing (0) where it hides it.
TEST_F(ArtworkTest, ReadyPixelsAreTheCommittedBitmapsDecoded) {
  const std::string bmp = ReadFile(committed_ / "flag.bmp");
  constexpr std::size_t kWidth = 632, kHeight = 412, kStride = 632;  // 632 is a multiple of 4
  const std::string runs = ReadFile(committed_ / "flag.runs");
  const std::vector<std::uint32_t> rgb32 = Unrun(runs, kWidth, kHeight);
  ASSERT_EQ(rgb32.size(), kWidth * kHeight) << "flag.runs does not spell out 632 x 412 pixels";
  const std::size_t bits = Le32(bmp, 10);
  auto palette = [](const std::string& file, std::size_t at, std::uint8_t index) {
    return 0xff000000u | (Le32(file, at + 4 * std::size_t(index)) & 0xffffffu);
  };
  std::size_t differing = 0;
  for (std::size_t y = 0; y < kHeight; ++y) {
    for (std::size_t x = 0; x < kWidth; ++x) {
      const auto index = std::uint8_t(bmp[bits + (kHeight - 1 - y) * kStride + x]);
      differing += rgb32[y * kWidth + x] != palette(bmp, 54, index);
    }
  }
  EXPECT_EQ(differing, 0u) << "pixels of flag.runs that differ from flag.bmp";

  const std::string ico = ReadFile(committed_ / "icon.ico");
  const std::string argb32 = ReadFile(committed_ / "icon.argb32");
  ASSERT_EQ(argb32.size(), 32u * 32u * 4u);
  const std::size_t colours = 22 + 40, pixels = colours + std::size_t{16} * 4,
                    mask = pixels + std::size_t{16} * 32;
  differing = 0;
  for (std::size_t y = 0; y < 32; ++y) {
    for (std::size_t x = 0; x < 32; ++x) {
      const auto pair = std::uint8_t(ico[pixels + (31 - y) * 16 + x / 2]);
      const auto index = std::uint8_t(x % 2 == 0 ? pair >> 4 : pair & 0x0f);
      const bool hidden = (std::uint8_t(ico[mask + (31 - y) * 4 + x / 8]) & (0x80 >> (x % 8))) != 0;
      differing += Le32(argb32, 4 * (y * 32 + x)) != (hidden ? 0u : palette(ico, colours, index));
    }
  }
  EXPECT_EQ(differing, 0u) << "pixels of icon.argb32 that differ from icon.ico";
}

}  // namespace
}  // namespace drawmate
