#pragma once
// A mesh effect: a component on a graphic's object that changes the graphic's vertex list each
// time it is built, before it is drawn. Modifiers run in the order of the object's components.
#include "platform/ui/VertexHelper.h"

namespace Engine {

class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace Engine
