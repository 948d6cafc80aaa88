#pragma once
// Keeps its object facing the same way as the main camera, every frame; without a main camera it
// stays as it is.
#include "foundation/singleton/BaseBehaviour.h"

namespace Baltrix {

class Billboard : public BaseBehaviour {
  BALTRIX_COMPONENT_NS(Baltrix, Billboard)

 public:
  void Update() override;
};

}  // namespace Baltrix
