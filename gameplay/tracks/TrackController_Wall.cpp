/*
 * Rebuilds the chain of wall pieces under a track's mover and adds the wall count to the base
 * track's fields. The chain has to hang before OnTrackMovePlay, because PullBackForWallChain
 * counts the mover's live children: three pieces of length 2 on a first leg of 10 bring the second
 * way-point back to 4.
 */
#include "gameplay/tracks/TrackController_Wall.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/scene/Instantiate.h"

#include <stdexcept>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(TrackController_Wall)

void TrackController_Wall::OnWallSetting(std::int32_t index, std::int32_t wallCount,
                                         const Engine::GameObject* template_Wall) {
  if (!template_Wall) throw std::invalid_argument("track '" + gameObject().name + "': no wall template");
  if (!MoveTarget) throw std::logic_error("track '" + gameObject().name + "' has no mover for its walls");
  TrackIndex = index;
  WallCount = wallCount;
  Engine::Transform& mover = *MoveTarget;
  // Going from the last child down keeps the remaining indices valid whether or not a destroyed
  // piece leaves the list at once.
  for (int i = mover.childCount() - 1; i >= 0; --i) world().Destroy(&mover.GetChild(i)->gameObject());
  for (int i = 0; i < WallCount; ++i) {
    Engine::GameObject& piece = Engine::Instantiate(*template_Wall, &mover);
    piece.transform().SetLocalPosition({0, 0, WallPieceLength * static_cast<float>(i)});
    piece.transform().SetLocalEulerAngles({0, 180, 0});
  }
}

void TrackController_Wall::Fields(Engine::FieldVisitor& v) {
  TrackController::Fields(v);
  BALTRIX_FIELD(v, WallCount);
}

}  // namespace Baltrix
