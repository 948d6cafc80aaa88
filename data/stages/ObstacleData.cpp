/*
 * Fills an obstacle record, with the placed-piece overload handing its values to the plain one.
 */
#include "data/stages/ObstacleData.h"

#include "platform/core/GameObject.h"

namespace Baltrix {

void ObstacleData::OnSetData(std::int32_t index, const Engine::GameObject& piece) {
  OnSetData(index, piece.name, piece.transform().position(), piece.transform().eulerAngles());
}

// The name is stored as it comes, without the clean-up that static pieces get.
void ObstacleData::OnSetData(std::int32_t index, std::string name, Engine::Vector3 pos, Engine::Vector3 angle) {
  Index = index;
  Name = std::move(name);
  Position = pos;
  EulerAngles = angle;
}

}  // namespace Baltrix
