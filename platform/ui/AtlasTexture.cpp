#include "platform/ui/AtlasTexture.h"

#include <algorithm>

namespace Engine {

AtlasTexture::AtlasTexture(std::string name, int width, int height)
    : name_(std::move(name)), width_(width), height_(height), alpha_(static_cast<std::size_t>(width) * height, 0) {}

std::optional<AtlasTexture::Place> AtlasTexture::Allocate(int w, int h) {
  if (w <= 0 || h <= 0 || w + 2 * Padding > width_) return std::nullopt;
  if (shelfX_ + w + Padding > width_) {
    shelfY_ += shelfHeight_ + Padding;
    shelfX_ = Padding;
    shelfHeight_ = 0;
  }
  while (shelfY_ + h + Padding > height_) {
    if (height_ * 2 > MaxHeight) return std::nullopt;
    // Rows grow upward from the bottom, so what is placed keeps its texel rows; its texture
    // coordinates are rescaled by the caller through height().
    alpha_.resize(static_cast<std::size_t>(width_) * height_ * 2, 0);
    height_ *= 2;
  }
  const Place at{shelfX_, shelfY_};
  shelfX_ += w + Padding;
  shelfHeight_ = std::max(shelfHeight_, h);
  ++version_;
  return at;
}

void AtlasTexture::WriteAlpha(Place at, int w, int h, const std::vector<std::uint8_t>& alpha) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      alpha_[static_cast<std::size_t>(at.y + y) * width_ + at.x + x] = alpha[static_cast<std::size_t>(y) * w + x];
  ++version_;
}

}  // namespace Engine
