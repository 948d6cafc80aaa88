#pragma once
// What a world draws: its enabled renderers on active objects, in the order they were enabled,
// and the scene-wide ambient light. In the render phase of each frame every renderer gets its
// OnRenderFrame (trails take their points there, after everything has moved); a drawing backend
// reads the same list. Headless, nothing more happens.
#include "platform/core/Math.h"
#include "platform/core/World.h"

#include <vector>

namespace Engine {

class Renderer;

class RenderScene : public WorldService {
 public:
  explicit RenderScene(World& world);

  Color ambientLight{0.2f, 0.2f, 0.2f, 1};

  // The renderers in the scene now; destroyed ones are left out at once.
  std::vector<Renderer*> Renderers() const;

 private:
  friend class Renderer;
  void Add(Renderer& r);
  void Remove(Renderer& r);
  void RenderFrame();

  std::vector<Renderer*> renderers_;  // holes (nullptr) where renderers left, compacted each frame
};

}  // namespace Engine
