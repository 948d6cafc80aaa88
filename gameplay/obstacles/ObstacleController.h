#pragma once
// The base of every obstacle (turrets, laser turrets, saws, bombs, gold items): pooled by
// template name, started by the stage builder with OnPlayAndInit(), and told to go away with
// OnObstacleDestroy() when the ball, its explosion or a blast destroys it.
#include "foundation/singleton/BaseBehaviour.h"

#include <cstdint>

namespace Baltrix {

class ObstacleController : public BaseBehaviour {
 public:
  // The obstacle's position in its table (from 1), given by the stage layout.
  std::int32_t Index = 0;

  virtual void OnPlayAndInit() = 0;
  virtual void OnObstacleDestroy() = 0;

  void Fields(Engine::FieldVisitor& v) override;
};

}  // namespace Baltrix
