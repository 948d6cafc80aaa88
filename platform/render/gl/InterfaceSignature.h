#pragma once
// What the interface pass draws, for a frame's signature: the screen the canvases are laid out
// on, and each canvas's area and batches (vertices, triangles, atlas with its version, material).
// Equal signatures draw the same interface.
#include "platform/render/RenderSignature.h"
#include "platform/ui/UIDrawList.h"

#include <vector>

namespace Engine {

void AddInterface(RenderSignature& signature, World& world, const std::vector<UICanvasDraw>& canvases);

}  // namespace Engine
