#include "platform/render/gl/InterfaceDamage.h"

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {
bool SameVertex(const UIDrawVertex& a, const UIDrawVertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Bounds {
  DamageRect rect;
  bool any = false;

  void Cover(Vector2 p) {
    rect.min = any ? glm::min(rect.min, p) : p;
    rect.max = any ? glm::max(rect.max, p) : p;
    any = true;
  }
  void CoverAll(const UIDrawBatch& batch) {
    for (const UIDrawVertex& v : batch.vertices) Cover(v.position);
  }
  // Where a batch of the same atlas and material changed: each triangle with a changed corner,
  // where it was and where it is.
  void CoverChanges(const UIDrawBatch& a, const UIDrawBatch& b) {
    if (a.vertices.size() != b.vertices.size() || a.indices != b.indices) {
      CoverAll(a);
      CoverAll(b);
      return;
    }
    const std::size_t n = a.vertices.size();
    for (std::size_t t = 0; t + 2 < a.indices.size(); t += 3) {
      const std::uint32_t* k = &a.indices[t];
      if (std::all_of(k, k + 3, [&](std::uint32_t i) { return i >= n || SameVertex(a.vertices[i], b.vertices[i]); }))
        continue;
      for (int j = 0; j < 3; ++j) {
        if (k[j] >= n) continue;
        Cover(a.vertices[k[j]].position);
        Cover(b.vertices[k[j]].position);
      }
    }
  }
};
}  // namespace

std::optional<DamageRect> InterfaceDamage(const std::vector<UICanvasDraw>& before,
                                          const std::vector<UICanvasDraw>& now, bool atlasesChanged) {
  if (atlasesChanged || before.size() != now.size()) return std::nullopt;
  Bounds bounds;
  for (std::size_t c = 0; c < now.size(); ++c) {
    const UICanvasDraw &a = before[c], &b = now[c];
    if (a.canvas != b.canvas || !(a.screenRect == b.screenRect) || a.batches.size() != b.batches.size())
      return std::nullopt;
    for (std::size_t i = 0; i < b.batches.size(); ++i) {
      const UIDrawBatch &x = a.batches[i], &y = b.batches[i];
      if (x.texture != y.texture || x.material != y.material) return std::nullopt;
      bounds.CoverChanges(x, y);
    }
  }
  return bounds.rect;
}

}  // namespace Engine
