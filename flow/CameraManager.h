#pragma once
// Puts the main camera in one of three fixed views (title, shop, in game) at once, by local
// position and local Euler angles set in the scene. The title view also parks the ball at the
// origin and hides it.
#include "foundation/singleton/MonoSingleton.h"
#include "platform/core/Fields.h"

namespace Baltrix {

class CameraManager : public MonoSingleton<CameraManager> {
  BALTRIX_COMPONENT_NS(Baltrix, CameraManager)

 public:
  Engine::Vector3 Title_LocalPos{0, 0, 0};
  Engine::Vector3 Title_LocalAngle{0, 0, 0};
  Engine::Vector3 Shop_LocalPos{0, 0, 0};
  Engine::Vector3 Shop_LocalAngle{0, 0, 0};
  Engine::Vector3 InGame_LocalPos{0, 0, 0};
  Engine::Vector3 InGame_LocalAngle{0, 0, 0};

  void OnTitleCameraSetting();
  void OnShopCameraSetting();
  void OnInGameCameraSetting();

  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  void PlaceMainCamera(const Engine::Vector3& localPos, const Engine::Vector3& localAngle);
};

}  // namespace Baltrix
