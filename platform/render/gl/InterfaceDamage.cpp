#include "platform/render/gl/InterfaceDamage.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace Engine {

namespace {
bool SameVertex(const UIDrawVertex& a, const UIDrawVertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A box drawn on its own costs a pass over the whole interface: two boxes share one when that
// adds fewer pixels than this.
constexpr float kPassInPixels = 20000;

DamageRect Union(const DamageRect& a, const DamageRect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

struct Boxes {
  std::vector<DamageRect> boxes;

  // The box around these points (where `at` puts each); none for no points.
  template <class Points, class At = std::identity>
  void Add(const Points& points, At at = {}) {
    if (points.begin() == points.end()) return;
    DamageRect box{at(*points.begin()), at(*points.begin())};
    for (const auto& p : points) box = Union(box, {at(p), at(p)});
    boxes.push_back(box);
  }
  void AddAll(const UIDrawBatch& batch) { Add(batch.vertices, [](const UIDrawVertex& v) { return v.position; }); }
  // Where a batch of the same atlas and material changed: each triangle with a changed corner,
  // where it was and where it is.
  void AddChanges(const UIDrawBatch& a, const UIDrawBatch& b) {
    if (a.vertices.size() != b.vertices.size() || a.indices != b.indices) {
      AddAll(a);
      AddAll(b);
      return;
    }
    const std::size_t n = a.vertices.size();
    for (std::size_t t = 0; t + 2 < a.indices.size(); t += 3) {
      const std::uint32_t* k = &a.indices[t];
      if (std::any_of(k, k + 3, [&](std::uint32_t i) { return i >= n; }) ||
          std::all_of(k, k + 3, [&](std::uint32_t i) { return SameVertex(a.vertices[i], b.vertices[i]); }))
        continue;
      Add(std::initializer_list<Vector2>{a.vertices[k[0]].position, a.vertices[k[1]].position, a.vertices[k[2]].position,
                                         b.vertices[k[0]].position, b.vertices[k[1]].position, b.vertices[k[2]].position});
    }
  }
  std::vector<DamageRect> Merged() {
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
        for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j) {
          const DamageRect both = Union(boxes[i], boxes[j]);
          if (both.area() <= boxes[i].area() + boxes[j].area() + kPassInPixels) {
            boxes[i] = both;
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
            merged = true;
          }
        }
    }
    return boxes;
  }
};
}  // namespace

std::optional<std::vector<DamageRect>> InterfaceDamage(const std::vector<UICanvasDraw>& before,
                                                       const std::vector<UICanvasDraw>& now, bool atlasesChanged) {
  if (atlasesChanged || before.size() != now.size()) return std::nullopt;
  Boxes boxes;
  for (std::size_t c = 0; c < now.size(); ++c) {
    const UICanvasDraw &a = before[c], &b = now[c];
    if (a.canvas != b.canvas || !(a.screenRect == b.screenRect) || a.batches.size() != b.batches.size())
      return std::nullopt;
    for (std::size_t i = 0; i < b.batches.size(); ++i) {
      const UIDrawBatch &x = a.batches[i], &y = b.batches[i];
      if (x.texture != y.texture || x.material != y.material) return std::nullopt;
      boxes.AddChanges(x, y);
    }
  }
  return boxes.Merged();
}

}  // namespace Engine
