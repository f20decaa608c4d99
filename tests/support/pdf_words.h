// Words of a PDF with their places (pdftotext -bbox), in points from the
// top-left corner of their page, and the printed game lines read back from them.
#pragma once

#include <string>
#include <vector>

namespace drawmate::testing {

struct PdfWord {
  int page;  // from 1
  double x_min, y_min, x_max, y_max;
  std::string text;
};

// Words in the order pdftotext finds them.
std::vector<PdfWord> PdfWords(const std::string& pdf_path);

// Words grouped into lines (the same page and the same top), top to bottom,
// each line left to right.
std::vector<std::vector<PdfWord>> PdfLines(std::vector<PdfWord> words);

// A line "[Game n ] a - b - ..." read back: the game number, the numbers and
// where each number's digits start. `valid` is false for any other line.
struct PrintedGame {
  bool valid = false;
  int game = 0;
  std::vector<int> numbers;
  std::vector<double> number_x;
};

PrintedGame ReadGameLine(const std::vector<PdfWord>& line);

}  // namespace drawmate::testing
