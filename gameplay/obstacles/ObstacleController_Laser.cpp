#include "gameplay/obstacles/ObstacleController_Laser.h"

#include "gameplay/obstacles/TableRow.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(ObstacleController_Laser)

void ObstacleController_Laser::OnPlayAndInit() {
  CurrentData = RowByNumber(*Tables().Laser_TurretList, Index, "laser turret");
  if (!Trf_RotateTarget) return;
  // The pool stops only the tweens of the laser's own transform: a reused laser must not get a
  // second turn on top of the one its head kept.
  StopTurning();
  Trf_RotateTarget->SetLocalEulerAngles({0, 0, 0});
  if (!(CurrentData->ROTATION_TIME > 0)) {
    Engine::Debug::LogError("Laser turret " + std::to_string(Index) + ": ROTATION_TIME must be above 0");
    return;
  }
  Engine::Tweens::LocalRotate(*Trf_RotateTarget, {0, 360, 0}, CurrentData->ROTATION_TIME,
                              Engine::RotateMode::FastBeyond360)
      .SetEase(Engine::Ease::Linear)
      .SetLoops(-1, Engine::LoopType::Restart);
}

void ObstacleController_Laser::OnObstacleDestroy() {
  StopTurning();
  BlowUpAsTurret(CurrentData ? CurrentData->GOLD : 0);
}

void ObstacleController_Laser::StopTurning() {
  if (Trf_RotateTarget) Engine::Tweens::Kill(*Trf_RotateTarget);
}

void ObstacleController_Laser::Fields(Engine::FieldVisitor& v) {
  ObstacleController::Fields(v);
  BALTRIX_FIELD(v, Trf_RotateTarget);
  BALTRIX_FIELD(v, CurrentData);
}

}  // namespace Baltrix
