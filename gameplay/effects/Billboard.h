#pragma once
// Keeps its object facing the same way as the main camera, every frame; without a main camera it
// stays as it is. The camera is looked up again only once the one found stops being usable.
#include "foundation/singleton/BaseBehaviour.h"
#include "platform/core/Ref.h"

namespace Engine {
class Camera;
}

namespace Baltrix {

class Billboard : public BaseBehaviour {
  BALTRIX_COMPONENT_NS(Baltrix, Billboard)

 public:
  void Update() override;

 private:
  Engine::Ref<Engine::Camera> camera_;
};

}  // namespace Baltrix
