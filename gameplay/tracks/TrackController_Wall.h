#pragma once
// A moving track that carries a chain of wall pieces, built on its mover by OnWallSetting()
// before the way-points: piece i at 2 * i along the mover's forward axis, turned half round.
#include "gameplay/tracks/TrackController.h"

namespace Baltrix {

class TrackController_Wall : public TrackController {
  BALTRIX_COMPONENT_NS(Baltrix, TrackController_Wall)

 public:
  std::int32_t WallCount = 0;

  // Replaces the mover's pieces by `wallCount` copies of `template_Wall`. Throws
  // std::invalid_argument for a missing template and std::logic_error without a mover.
  void OnWallSetting(std::int32_t index, std::int32_t wallCount, const Engine::GameObject* template_Wall);

  void Fields(Engine::FieldVisitor& v) override;
};

}  // namespace Baltrix
