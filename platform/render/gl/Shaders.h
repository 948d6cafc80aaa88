#pragma once
// The renderer's GLSL sources: lit meshes and unlit coloured triangles (sky, ribbons, sprites);
// the interface's are in UIShaders.h.
namespace Engine::Shaders {

// Lighting is worked out per vertex and not interpolated across a face (`flat`): the faceted
// low-poly look, and a fragment stage cheap enough for software GL at 60 frames a second.
inline constexpr const char* MeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uTint;
uniform float uFlash;
uniform vec4 uHitPosition;
uniform int uHasHitPosition;
uniform float uFlashRadius;
uniform vec2 uBarSpan;  // the mesh's extent along its own x: start, length
flat out vec4 vLit;
out float vBar;
out float vFlash;
void main() {
  vec4 base = uColor * aColor;
  float luminance = dot(base.rgb, vec3(0.299, 0.587, 0.114));
  base.rgb = mix(base.rgb, uTint.rgb * (0.35 + 0.9 * luminance), uTint.a);
  vec3 n = uNormalMatrix * aNormal;
  float diffuse = dot(n, n) > 0.0 ? max(dot(normalize(n), -uLightDirection), 0.0) : 0.6;
  vLit = vec4(base.rgb * (uAmbient + uLightColor * diffuse), base.a);
  vFlash = uFlash;
  if (uHasHitPosition == 1) vFlash *= 1.0 - smoothstep(0.0, uFlashRadius, distance(aPosition, uHitPosition.xyz));
  vBar = (aPosition.x - uBarSpan.x) / uBarSpan.y;
  gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* MeshFragment = R"(#version 330 core
flat in vec4 vLit;
in float vBar;
in float vFlash;
uniform int uHasBar;
uniform float uBarOffset;
out vec4 fragColor;
void main() {
  vec3 color = vLit.rgb;
  // The charge bar's texture is full on its first half; the offset slides it along the bar's
  // length (its own x, whichever way a face's uvs run).
  if (uHasBar == 1 && vBar + uBarOffset >= 0.5) color *= 0.22;
  fragColor = vec4(mix(color, vec3(1.0), clamp(vFlash, 0.0, 1.0) * 0.85), vLit.a);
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
