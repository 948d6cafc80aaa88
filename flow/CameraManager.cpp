#include "flow/CameraManager.h"

#include "gameplay/player/PlayerController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/render/Camera.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(CameraManager)

void CameraManager::OnTitleCameraSetting() {
  if (PlayerController* ball = PlayerController::Instance()) {
    ball->transform().SetPosition({0, 0, 0});
    ball->OnPlayerHide(false);
  }
  PlaceMainCamera(Title_LocalPos, Title_LocalAngle);
}

void CameraManager::OnShopCameraSetting() { PlaceMainCamera(Shop_LocalPos, Shop_LocalAngle); }

void CameraManager::OnInGameCameraSetting() { PlaceMainCamera(InGame_LocalPos, InGame_LocalAngle); }

void CameraManager::PlaceMainCamera(const Engine::Vector3& localPos, const Engine::Vector3& localAngle) {
  Engine::Camera* camera = Engine::Camera::main(world());
  if (!camera) {
    Engine::Debug::LogWarning("CameraManager: the scene has no main camera");
    return;
  }
  camera->transform().SetLocalPosition(localPos);
  camera->transform().SetLocalEulerAngles(localAngle);
}

void CameraManager::Fields(Engine::FieldVisitor& v) {
  Engine::Field(v, "Title_LocalPos", Title_LocalPos);
  Engine::Field(v, "Title_LocalAngle", Title_LocalAngle);
  Engine::Field(v, "Shop_LocalPos", Shop_LocalPos);
  Engine::Field(v, "Shop_LocalAngle", Shop_LocalAngle);
  Engine::Field(v, "InGame_LocalPos", InGame_LocalPos);
  Engine::Field(v, "InGame_LocalAngle", InGame_LocalAngle);
}

void CameraManager::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnTitleCameraSetting", &CameraManager::OnTitleCameraSetting);
  Engine::Method(m, "OnShopCameraSetting", &CameraManager::OnShopCameraSetting);
  Engine::Method(m, "OnInGameCameraSetting", &CameraManager::OnInGameCameraSetting);
}

}  // namespace Baltrix
