/*
 * Rasterises vector sprites into one shared texture and answers lookups by name. The constructor
 * adds the built-in set; later lookups fall back to the sprite named "White", so that entry must
 * exist before Find or WhiteUV runs.
 */
#include "platform/ui/SpriteAtlas.h"

#include "platform/core/Log.h"
#include "platform/ui/Graphic.h"

namespace Engine {

SpriteAtlas::SpriteAtlas(World&) : texture_(std::string(Graphic::SpriteTexture), 512, 256) {
  for (const VectorSprite& s : BuiltinSprites()) Add(s);
}

bool SpriteAtlas::Add(const VectorSprite& d) {
  const auto at = texture_.Allocate(d.width, d.height);
  if (!at) {
    Debug::LogError("UI sprite \"" + d.name + "\" does not fit in the sprite atlas");
    return false;
  }
  texture_.WriteAlpha(*at, d.width, d.height, Rasterize(d));
  // Replacing a name points it at the newly allocated area, and a failed Add leaves the earlier
  // entry as it was.
  sprites_[d.name] = Sprite{d.name, at->x, at->y, d.width, d.height, d.border};
  return true;
}

const Sprite& SpriteAtlas::Find(std::string_view name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  // insert reports true only the first time, which limits the warning to one per name.
  if (!name.empty() && reported_.insert(std::string(name)).second)
    Debug::LogWarning("UI sprite \"" + std::string(name) + "\" is unknown; drawn plain");
  return sprites_.find(std::string_view("White"))->second;
}

Vector2 SpriteAtlas::UV(float x, float y) const {
  return {x / static_cast<float>(texture_.width()), y / static_cast<float>(texture_.height())};
}

Vector2 SpriteAtlas::WhiteUV() const {
  const Sprite& w = sprites_.find(std::string_view("White"))->second;
  // The middle of the sprite keeps texture filtering away from neighbouring sprites.
  return UV(w.x + w.width / 2.0f, w.y + w.height / 2.0f);
}

}  // namespace Engine
