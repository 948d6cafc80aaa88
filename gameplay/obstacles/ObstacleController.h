#pragma once
// The base of every obstacle (turrets, laser turrets, saws, bombs, gold items, lethal walls):
// pooled by template name, started by the stage builder with OnPlayAndInit() once Index is set,
// and told to go away with OnObstacleDestroy() when the ball, its explosion or a blast destroys it.
#include <cstdint>

#include "flow/SoundManager.h"
#include "foundation/singleton/BaseBehaviour.h"

namespace Baltrix {

class ObstacleController : public BaseBehaviour {
 public:
  // The obstacle's position in its table (from 1), given by the stage layout.
  std::int32_t Index = 0;

  virtual void OnPlayAndInit() = 0;
  virtual void OnObstacleDestroy() = 0;

  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 protected:
  // Back to the obstacle pool (hidden where there is no pool).
  void ReleaseToPool();
  // Whether the obstacle rides a moving track (its parent carries the track's controller).
  bool RidesTrack() const;
  // What a destroyed turret or laser turret does: one flying gold item per whole step below
  // `gold`, the explosion effect and sound, then gone for good on a track, else back to the pool.
  // A turret already gone (hidden in the pool, or destroyed) is left alone.
  void BlowUpAsTurret(float gold);
  static void PlaySound(SoundType type, float volume = SoundManager::DefaultVolume);
};

}  // namespace Baltrix
