#pragma once
// A fingerprint of everything the 3D pass of a frame draws: the main camera, the light and the
// ambient light, and each renderer of the RenderScene with its place, materials and geometry
// (meshes, lines, trails, beams), plus the particle effects on show. Two frames with equal
// signatures draw the same 3D picture, so a renderer may reuse the last one. Headless.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Material;
class World;

class RenderSignature {
 public:
  // The signature of what the world would draw now.
  static RenderSignature Of(World& world);

  // Anything else the picture depends on (the viewport, the palette).
  void Add(float value);
  void Add(std::uint64_t value);
  // Plain data (no padding), byte for byte.
  void Add(std::span<const std::byte> bytes);
  // A material's identity and everything it draws with: shader, keywords, textures, parameters.
  void Add(const Material* material);

  bool operator==(const RenderSignature&) const = default;

 private:
  std::vector<std::uint32_t> words_;
};

}  // namespace Engine
