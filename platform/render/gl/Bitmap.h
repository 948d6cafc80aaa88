#pragma once
// A picture in memory: RGBA, 8 bits a channel, rows from the top. WritePng stores it as a PNG
// file and throws std::runtime_error naming the file when that fails.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4

  const std::uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

void WritePng(const Bitmap& image, const std::filesystem::path& file);
// Reads a PNG (any channel count, given back as RGBA); throws std::runtime_error when it cannot.
Bitmap ReadPng(const std::filesystem::path& file);

}  // namespace Engine
