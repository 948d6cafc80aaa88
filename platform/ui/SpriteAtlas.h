#pragma once
// A world's interface sprites, rasterised from their vector descriptions into one atlas
// ("ui/sprites") when the service is first used. Images name their sprite; an unknown name is
// reported once and drawn as the plain white sprite.
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/ui/AtlasTexture.h"
#include "platform/ui/VectorShape.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

struct Sprite {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;  // texels in the atlas
  Vector4 border{0, 0, 0, 0};               // left, bottom, right, top, in texels
  bool hasBorder() const { return border != Vector4(0, 0, 0, 0); }
};

class SpriteAtlas : public WorldService {
 public:
  explicit SpriteAtlas(World&);

  // Adds (or replaces) a sprite; false when the atlas has no room left.
  bool Add(const VectorSprite& description);
  // The named sprite; the white one, with one warning per name, when there is none.
  const Sprite& Find(std::string_view name);
  bool Has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

  // Texture coordinates of a texel position of the atlas.
  Vector2 UV(float x, float y) const;
  // The centre of the white sprite: solid colour for untextured quads.
  Vector2 WhiteUV() const;
  const AtlasTexture& texture() const { return texture_; }

 private:
  AtlasTexture texture_;
  // Looked up by string_view without making a string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>> sprites_;
  std::unordered_set<std::string> reported_;
};

}  // namespace Engine
