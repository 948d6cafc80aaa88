#include "platform/render/ViewVolume.h"

namespace Engine {

bool MayShow(const Matrix4x4& toClip, const MeshBounds& box) {
  // Per face of the volume (-w <= x, y, z <= w), the corners beyond it.
  int beyond[6] = {};
  for (int corner = 0; corner < 8; ++corner) {
    const Vector4 p = toClip * Vector4{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                       corner & 4 ? box.max.z : box.min.z, 1.0f};
    for (int axis = 0; axis < 3; ++axis) {
      beyond[axis * 2] += p[axis] < -p.w;
      beyond[axis * 2 + 1] += p[axis] > p.w;
    }
  }
  for (int face : beyond)
    if (face == 8) return false;
  return true;
}

}  // namespace Engine
