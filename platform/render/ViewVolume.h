#pragma once
// Whether a box may show in a view: a frame need not draw what lies wholly outside the picture
// (the title keeps four preview stages side by side, one in view).
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace Engine {

// False only when every corner of `box` (in its own space) lies beyond one and the same face of
// the view volume, `toClip` taking that space to clip space. A box across a face, or round the
// eye, counts as in view.
bool MayShow(const Matrix4x4& toClip, const MeshBounds& box);

}  // namespace Engine
