#pragma once
// The renderer's GLSL sources: lit meshes, and unlit coloured triangles (sky, ribbons, sprites).
namespace Engine::Shaders {

inline constexpr const char* MeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vLocal;
out vec4 vColor;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vLocal = aPosition;
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

// Face normals from the screen-space derivatives give the flat low-poly look whatever normals
// the mesh has; they are turned towards the camera, so winding never darkens a face.
inline constexpr const char* MeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vLocal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uCamera;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uTint;
uniform float uFlash;
uniform vec4 uHitPosition;
uniform int uHasHitPosition;
uniform int uHasBar;
uniform float uBarOffset;
out vec4 fragColor;
void main() {
  vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
  if (dot(n, uCamera - vWorld) < 0.0) n = -n;
  vec4 base = uColor * vColor;
  float luminance = dot(base.rgb, vec3(0.299, 0.587, 0.114));
  base.rgb = mix(base.rgb, uTint.rgb * (0.35 + 0.9 * luminance), uTint.a);
  // The charge bar's texture is full left of the middle; the offset slides it along.
  if (uHasBar == 1 && vUv.x + uBarOffset >= 0.5) base.rgb *= 0.22;
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec3 lit = base.rgb * (uAmbient + uLightColor * diffuse);
  float flash = uFlash;
  if (uHasHitPosition == 1) flash *= 1.0 - smoothstep(0.0, 1.5, distance(vLocal, uHitPosition.xyz));
  lit = mix(lit, vec3(1.0), clamp(flash, 0.0, 1.0) * 0.85);
  fragColor = vec4(lit, base.a);
}
)";

inline constexpr const char* ColorVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* ColorFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace Engine::Shaders
