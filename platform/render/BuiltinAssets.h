#pragma once
// The meshes and the material every world has without loading anything: the unit cube (centred
// on the origin, 24 vertices so each face has its own normals and uvs), a low-poly sphere of
// diameter 1 (each triangle with its own vertices and face normal, for the faceted look), a
// twelve-sided cylinder of diameter 1 and height 1 along y (flat sides, for coins, saws and pads)
// and the default material.
// One copy per world, shared by whoever uses them; CreatePrimitive makes an object that shows
// one. Primitives carry no collider here: physics lives in its own library, so callers that want
// the engine's cube with its unit box collider add the collider themselves.
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

enum class PrimitiveType { Cube, Sphere };

class BuiltinAssets : public WorldService {
 public:
  explicit BuiltinAssets(World&) {}

  static Mesh MakeCube();
  static Mesh MakeSphere();
  static Mesh MakeCylinder();

  const std::shared_ptr<Mesh>& cube();
  const std::shared_ptr<Mesh>& sphere();
  const std::shared_ptr<Mesh>& cylinder();
  const std::shared_ptr<Material>& defaultMaterial();
  // A built-in mesh by its name ("Cube", "Sphere", "Cylinder"); nullptr for any other name.
  std::shared_ptr<Mesh> MeshNamed(std::string_view name);

 private:
  std::shared_ptr<Mesh> cube_;
  std::shared_ptr<Mesh> sphere_;
  std::shared_ptr<Mesh> cylinder_;
  std::shared_ptr<Material> defaultMaterial_;
};

// An object named after the primitive, at the origin, with a MeshFilter and a MeshRenderer.
GameObject& CreatePrimitive(World& world, PrimitiveType type, Transform* parent = nullptr);

}  // namespace Engine
