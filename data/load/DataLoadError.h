#pragma once
// A game data file that cannot be used: the message names the file, the place in it (a sheet row
// and column, or a JSON path such as /StageDeployList/3/ObjectDeployList/0/Position) and the fault.
#include "platform/scene/SceneError.h"

namespace Baltrix {

class DataLoadError : public Engine::SceneError {
 public:
  using Engine::SceneError::SceneError;
};

}  // namespace Baltrix
