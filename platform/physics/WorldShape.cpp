#include "platform/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// First t >= 0 at which the ray p + t d (unit d) meets a sphere, for a start outside it.
std::optional<float> RaySphere(const Vector3& p, const Vector3& d, const Vector3& c, float r) {
  const Vector3 m = p - c;
  const float b = glm::dot(m, d);
  const float k = glm::dot(m, m) - r * r;
  if (k > 0 && b >= 0) return std::nullopt;  // outside and heading away (or touching, heading out)
  const float disc = b * b - k;
  if (disc < 0) return std::nullopt;
  return std::max(0.0f, -b - std::sqrt(disc));
}

// First t >= 0 at which the ray meets the capsule around segment a-b, for a start outside it:
// the earliest of its side and its two end spheres.
std::optional<float> RayCapsule(const Vector3& p, const Vector3& d, const Vector3& a, const Vector3& b, float r) {
  std::optional<float> best = RaySphere(p, d, a, r);
  if (auto tb = RaySphere(p, d, b, r); tb && (!best || *tb < *best)) best = tb;
  const Vector3 axis = b - a;
  const float len = glm::length(axis);
  if (len <= 0) return best;
  const Vector3 e = axis / len, m = p - a;
  const float md = glm::dot(m, e), nd = glm::dot(d, e);
  const Vector3 mp = m - md * e, dp = d - nd * e;
  const float A = glm::dot(dp, dp), B = glm::dot(mp, dp), C = glm::dot(mp, mp) - r * r;
  const float disc = B * B - A * C;
  if (A < 1e-12f || disc < 0) return best;
  const float t = (-B - std::sqrt(disc)) / A, s = md + t * nd;
  if (t >= 0 && s >= 0 && s <= len && (!best || t < *best)) best = t;
  return best;
}

// Squared distance from a local point to the box [-h, h].
float DistanceSquaredToBox(const Vector3& local, const Vector3& h) {
  const Vector3 out = glm::max(glm::abs(local) - h, Vector3(0));
  return glm::dot(out, out);
}

// Sphere of radius r (may be 0) swept against the box [-h, h], all in the box's frame.
std::optional<SweepHit> SweepLocalBox(const Vector3& h, const Vector3& p, float r, const Vector3& d,
                                      float maxDistance) {
  if (r > 0 ? DistanceSquaredToBox(p, h) < r * r : std::abs(p.x) < h.x && std::abs(p.y) < h.y && std::abs(p.z) < h.z)
    return std::nullopt;  // the start overlaps the box

  // Slabs of the box grown by r: the Minkowski sum's bounding box.
  const Vector3 grown = h + Vector3(r);
  float tEnter = -INFINITY, tExit = INFINITY;
  int faceAxis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(p[i]) >= grown[i]) return std::nullopt;
      continue;
    }
    float t1 = (-grown[i] - p[i]) / d[i], t2 = (grown[i] - p[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tEnter) {
      tEnter = t1;
      faceAxis = i;
    }
    tExit = std::min(tExit, t2);
    if (tEnter > tExit) return std::nullopt;
  }
  if (tExit < 0 || tEnter > maxDistance) return std::nullopt;

  float t = std::max(tEnter, 0.0f);
  const Vector3 q = p + d * t;
  int outside = 0;
  for (int i = 0; i < 3; ++i) outside += std::abs(q[i]) > h[i];

  SweepHit hit;
  if (r == 0 || outside <= 1) {
    // A face of the grown box: exact as it stands.
    if (faceAxis < 0 || tEnter < 0) return std::nullopt;
    hit.normal = Vector3(0);
    hit.normal[faceAxis] = q[faceAxis] > 0 ? 1.0f : -1.0f;
  } else {
    // Near an edge or a corner the grown box is rounded: the capsules along the box's edges that
    // meet at the region's corner (one edge when only two axes are outside).
    Vector3 corner;
    for (int i = 0; i < 3; ++i) corner[i] = q[i] > 0 ? h[i] : -h[i];
    std::optional<float> best;
    for (int i = 0; i < 3; ++i) {
      if (outside == 2 && std::abs(q[i]) > h[i]) continue;  // only the edge along the inside axis
      Vector3 other = corner;
      other[i] = -corner[i];
      if (auto ti = RayCapsule(p, d, corner, other, r); ti && (!best || *ti < *best)) best = ti;
    }
    if (!best || *best > maxDistance) return std::nullopt;
    t = *best;
    const Vector3 centre = p + d * t;
    hit.normal = Normalized(centre - glm::clamp(centre, -h, h));
  }
  hit.distance = t;
  hit.point = glm::clamp(p + d * t - hit.normal * r, -h, h);
  return hit;
}

bool SphereBoxOverlap(const WorldShape& sphere, const WorldShape& box) {
  const Vector3 local = glm::transpose(box.axes) * (sphere.center - box.center);
  return DistanceSquaredToBox(local, box.half) < sphere.radius * sphere.radius;
}

// Separating axes of two oriented boxes. Face axes are tested exactly, so boxes that only share a
// face do not overlap; the cross axes get a small allowance so that parallel edges, whose cross
// product vanishes, never count as separating.
bool BoxBoxOverlap(const WorldShape& a, const WorldShape& b) {
  constexpr float kEps = 1e-6f;
  glm::mat3 R, absR;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(a.axes[i], b.axes[j]);
      absR[i][j] = std::abs(R[i][j]);
    }
  const Vector3 dw = b.center - a.center;
  const Vector3 t(glm::dot(dw, a.axes[0]), glm::dot(dw, a.axes[1]), glm::dot(dw, a.axes[2]));
  const Vector3 &ha = a.half, &hb = b.half;
  for (int i = 0; i < 3; ++i) {
    const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
    if (std::abs(t[i]) >= ha[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
    if (std::abs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) >= ra + hb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ha[i1] * (absR[i2][j] + kEps) + ha[i2] * (absR[i1][j] + kEps);
      const float rb = hb[j1] * (absR[i][j2] + kEps) + hb[j2] * (absR[i][j1] + kEps);
      if (std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) >= ra + rb) return false;
    }
  }
  return true;
}

void CornersInside(const WorldShape& box, const WorldShape& other, std::vector<Vector3>& out) {
  for (int k = 0; k < 8; ++k) {
    Vector3 local;
    for (int i = 0; i < 3; ++i) local[i] = (k >> i & 1) ? box.half[i] : -box.half[i];
    const Vector3 p = box.center + box.axes * local;
    if (other.ClosestPoint(p) == p) out.push_back(p);
  }
}

}  // namespace

WorldShape WorldShape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& half) {
  WorldShape s;
  s.kind = Kind::Box;
  s.center = center;
  s.axes = glm::mat3_cast(glm::normalize(rotation));
  s.half = glm::abs(half);
  return s;
}

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
  WorldShape s;
  s.kind = Kind::Sphere;
  s.center = center;
  s.radius = std::abs(radius);
  return s;
}

Bounds WorldShape::bounds() const {
  if (kind == Kind::Sphere) return {center, Vector3(radius)};
  Vector3 e(0);
  for (int j = 0; j < 3; ++j) e += glm::abs(axes[j]) * half[j];
  return {center, e};
}

Vector3 WorldShape::ClosestPoint(const Vector3& p) const {
  if (kind == Kind::Sphere) {
    const Vector3 d = p - center;
    const float len = glm::length(d);
    return len <= radius ? p : center + d * (radius / len);
  }
  const Vector3 local = glm::transpose(axes) * (p - center);
  if (glm::all(glm::lessThanEqual(glm::abs(local), half))) return p;
  return center + axes * glm::clamp(local, -half, half);
}

std::optional<SweepHit> Sweep(const WorldShape& target, const Vector3& origin, float radius, const Vector3& direction,
                              float maxDistance) {
  if (target.kind == WorldShape::Kind::Sphere) {
    const Vector3 m = origin - target.center;
    const float reach = target.radius + radius;
    if (glm::dot(m, m) < reach * reach) return std::nullopt;
    const auto t = RaySphere(origin, direction, target.center, reach);
    if (!t || *t > maxDistance) return std::nullopt;
    SweepHit hit;
    hit.distance = *t;
    hit.normal = Normalized(origin + direction * *t - target.center);
    hit.point = target.center + hit.normal * target.radius;
    return hit;
  }
  const glm::mat3 toLocal = glm::transpose(target.axes);
  auto hit = SweepLocalBox(target.half, toLocal * (origin - target.center), radius, toLocal * direction, maxDistance);
  if (hit) {
    hit->point = target.center + target.axes * hit->point;
    hit->normal = target.axes * hit->normal;
  }
  return hit;
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
  using K = WorldShape::Kind;
  if (a.kind == K::Sphere && b.kind == K::Sphere) {
    const Vector3 d = a.center - b.center;
    const float reach = a.radius + b.radius;
    return glm::dot(d, d) < reach * reach;
  }
  if (a.kind == K::Sphere) return SphereBoxOverlap(a, b);
  if (b.kind == K::Sphere) return SphereBoxOverlap(b, a);
  return BoxBoxOverlap(a, b);
}

std::vector<Vector3> ContactPoints(const WorldShape& a, const WorldShape& b) {
  using K = WorldShape::Kind;
  if (a.kind == K::Sphere && b.kind == K::Sphere) {
    const Vector3 n = Normalized(b.center - a.center);
    return {(a.center + n * a.radius + b.center - n * b.radius) * 0.5f};
  }
  if (a.kind == K::Sphere) return {b.ClosestPoint(a.center)};
  if (b.kind == K::Sphere) return {a.ClosestPoint(b.center)};
  std::vector<Vector3> out;
  CornersInside(a, b, out);
  CornersInside(b, a, out);
  // Edges crossing without a corner inside: halfway between the nearest points to the centres.
  if (out.empty()) out.push_back((a.ClosestPoint(b.center) + b.ClosestPoint(a.center)) * 0.5f);
  return out;
}

}  // namespace Engine
