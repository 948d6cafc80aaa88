#include "gameplay/obstacles/ObstacleController.h"

#include "platform/core/Fields.h"

namespace Baltrix {

void ObstacleController::Fields(Engine::FieldVisitor& v) { Engine::Field(v, "Index", Index); }

}  // namespace Baltrix
