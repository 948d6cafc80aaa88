/*
 * Judges a rendered picture against a stored one by the average colour of small blocks, not pixel
 * by pixel. Compare yields the mean and the worst block, and ExpectLooksLikeReference turns these
 * into a test result after saving the new picture.
 */
#include "ImageDifference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace Baltrix::testing {

namespace {
constexpr int kBlock = 10;
}

std::string ImageDifference::Describe() const {
  std::ostringstream out;
  if (!sameSize) return "the pictures differ in size";
  out << "mean block difference " << meanBlock << ", worst block " << worstBlock << " (of 255)";
  return out.str();
}

ImageDifference Compare(const Engine::Bitmap& a, const Engine::Bitmap& b) {
  ImageDifference d;
  // Empty pictures count as different, so the divisions below always have at least one pixel and
  // one block.
  d.sameSize = a.width == b.width && a.height == b.height && a.width > 0 && a.height > 0;
  if (!d.sameSize) return d;
  double total = 0;
  int blocks = 0;
  for (int by = 0; by < a.height; by += kBlock)
    for (int bx = 0; bx < a.width; bx += kBlock) {
      double sum[3] = {0, 0, 0};
      int n = 0;
      // Blocks at the right and bottom edges are cut short: a width of 25 leaves a last block 5
      // wide. The count n follows the real size. Alpha is not compared.
      for (int y = by; y < std::min(by + kBlock, a.height); ++y)
        for (int x = bx; x < std::min(bx + kBlock, a.width); ++x, ++n)
          for (int c = 0; c < 3; ++c) sum[c] += a.pixel(x, y)[c] - b.pixel(x, y)[c];
      double block = 0;
      // Differences are summed with their sign, so +50 and -50 within a block cancel and a
      // slightly shifted edge hardly counts.
      for (double s : sum) block += std::abs(s) / n / 3;
      total += block;
      d.worstBlock = std::max(d.worstBlock, block);
      ++blocks;
    }
  d.meanBlock = total / blocks;
  return d;
}

void ExpectLooksLikeReference(const Engine::Bitmap& shot, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path out = fs::temp_directory_path() / ("baltrix-visual-" + name + ".png");
  Engine::WritePng(shot, out);
  const fs::path reference = fs::path(BALTRIX_VISUAL_REFERENCES) / (name + ".png");
  const char* update = std::getenv("BALTRIX_UPDATE_REFERENCES");
  // The variable may be unset, and a string must not be built from a null pointer.
  if (!fs::exists(reference) || (update && std::string(update) == "1")) {
    Engine::WritePng(shot, reference);
    ADD_FAILURE() << "reference " << reference << " written: look at it, then commit it";
    return;
  }
  // Small raster differences stay far below these; a moved element or a lost effect do not.
  const ImageDifference d = Compare(shot, Engine::ReadPng(reference));
  EXPECT_TRUE(d.sameSize && d.meanBlock <= 1.5 && d.worstBlock <= 40)
      << name << ": " << d.Describe() << "; this run's picture is " << out;
}

}  // namespace Baltrix::testing
