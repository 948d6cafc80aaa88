#pragma once
// A texture the interface draws from (sprites, glyphs), filled on the CPU: white texels whose
// alpha is the coverage, tinted by vertex colours. Only the coverage is stored (a quarter of the
// memory of RGBA, in the game and in the driver); a backend samples it as (1, 1, 1, alpha).
// Space is handed out in shelves; the texture doubles its height when full. `version` grows with
// every change, so a drawing backend knows when to upload it again; `identity` tells it from
// another atlas that later takes the same name (a new world's atlases count their versions from
// the start again).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class AtlasTexture {
 public:
  AtlasTexture(std::string name, int width, int height);
  // A copy would share the identity while its texels go their own way.
  AtlasTexture(const AtlasTexture&) = delete;
  AtlasTexture& operator=(const AtlasTexture&) = delete;
  AtlasTexture(AtlasTexture&&) = default;
  AtlasTexture& operator=(AtlasTexture&&) = default;

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // One coverage byte a texel, row 0 at the bottom.
  const std::vector<std::uint8_t>& alpha() const { return alpha_; }
  std::uint64_t version() const { return version_; }
  const std::shared_ptr<const char>& identity() const { return identity_; }

  struct Place {
    int x, y;
  };
  // Room for a w x h block with a free margin around it; nullopt when it cannot fit.
  std::optional<Place> Allocate(int w, int h);
  // Writes an alpha block (row 0 at the bottom) as white texels.
  void WriteAlpha(Place at, int w, int h, const std::vector<std::uint8_t>& alpha);

 private:
  static constexpr int Padding = 2;
  static constexpr int MaxHeight = 4096;
  std::string name_;
  int width_, height_;
  std::vector<std::uint8_t> alpha_;
  std::uint64_t version_ = 1;
  std::shared_ptr<const char> identity_ = std::make_shared<const char>('\0');
  int shelfX_ = Padding, shelfY_ = Padding, shelfHeight_ = 0;
};

}  // namespace Engine
