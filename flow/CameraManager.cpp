/*
 * Switches the main camera between three views by passing one position and angle pair to a shared
 * helper. No current view is remembered, so the calls may come in any order and repeating one is
 * harmless to the camera. Only the title view touches the ball; the other two leave it as it is.
 */
#include "flow/CameraManager.h"

#include "gameplay/player/PlayerController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/render/Camera.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(CameraManager)

void CameraManager::OnTitleCameraSetting() {
  // Without a ball this part is skipped and the camera is still placed.
  if (PlayerController* ball = PlayerController::Instance()) {
    ball->transform().SetPosition({0, 0, 0});
    ball->OnPlayerHide(false);
  }
  PlaceMainCamera(Title_LocalPos, Title_LocalAngle);
}

void CameraManager::OnShopCameraSetting() { PlaceMainCamera(Shop_LocalPos, Shop_LocalAngle); }

void CameraManager::OnInGameCameraSetting() { PlaceMainCamera(InGame_LocalPos, InGame_LocalAngle); }

void CameraManager::PlaceMainCamera(const Engine::Vector3& localPos, const Engine::Vector3& localAngle) {
  // Looked up at each call rather than kept, so a replaced main camera is picked up.
  Engine::Camera* camera = Engine::Camera::main(world());
  if (!camera) {
    Engine::Debug::LogWarning("CameraManager: the scene has no main camera");
    return;
  }
  // Local values are relative to the camera's parent, so a parent that moves carries the view
  // along.
  camera->transform().SetLocalPosition(localPos);
  camera->transform().SetLocalEulerAngles(localAngle);
}

void CameraManager::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, Title_LocalPos);
  BALTRIX_FIELD(v, Title_LocalAngle);
  BALTRIX_FIELD(v, Shop_LocalPos);
  BALTRIX_FIELD(v, Shop_LocalAngle);
  BALTRIX_FIELD(v, InGame_LocalPos);
  BALTRIX_FIELD(v, InGame_LocalAngle);
}

void CameraManager::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnTitleCameraSetting", &CameraManager::OnTitleCameraSetting);
  Engine::Method(m, "OnShopCameraSetting", &CameraManager::OnShopCameraSetting);
  Engine::Method(m, "OnInGameCameraSetting", &CameraManager::OnInGameCameraSetting);
}

}  // namespace Baltrix
