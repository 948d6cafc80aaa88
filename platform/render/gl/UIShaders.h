#pragma once
// GLSL of the interface's shaders without their version line: a variant's source is the version,
// a #define per keyword, then the stage (a fragment stage after FragmentCommon). All share one
// vertex stage. A fragment samples at uv1.xy / uv1.w where uv1.w > 0 (a bent quad's projective
// coordinates), else at uv0.

namespace Engine::UIShaders {

inline constexpr const char* Vertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aUv1;
uniform vec2 uScreen;  // the interface's screen size in pixels, (0, 0) at the bottom left
out vec2 vUv;
out vec4 vUv1;
out vec4 vColor;
out vec2 vPixel;
void main() {
  vUv = aUv;
  vUv1 = aUv1;
  vColor = aColor;
  vPixel = aPosition;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// What every fragment stage begins with: the vertex stage's outputs and where to sample.
inline constexpr const char* FragmentCommon = R"(
in vec2 vUv;
in vec4 vUv1;
in vec4 vColor;
in vec2 vPixel;
vec2 UV() { return vUv1.w > 0.0 ? vUv1.xy / vUv1.w : vUv; }
)";

// The plain interface shader ("UI/Default").
inline constexpr const char* DefaultFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, UV()) * vColor * _Color; }
)";

// "Custom/UI/Halftone" and its "CG" variant (we have no render pipeline to tell them apart): the
// label's coverage from _MainTex, its gradient colour from the vertices, and its gradient alpha
// drawn as dot size instead of transparency. The dots lie on square cells, _Density of them
// across the label's shorter side (_RatioH and _RatioV are its size over 250 pixels), turned by
// _Angle (radians); _AlphaData (first and last alpha of the gradient) spreads the dots from small
// to full over the alpha the gradient runs through, full size being _Scale of a cell. _USE_TEXTURE
// draws _SubTex (the sprite at _SubTex_Rect in its atlas) in each cell in place of a round dot;
// _USE_ALPHACLIP cuts what lies outside the dots instead of fading it.
inline constexpr const char* HalftoneFragment = R"(
uniform sampler2D _MainTex;
uniform sampler2D _SubTex;
uniform vec4 _SubTex_Rect;
uniform vec4 _Color;
uniform float _Density;
uniform float _Scale;
uniform float _Angle;
uniform float _RatioH;
uniform float _RatioV;
uniform vec4 _AlphaData;
out vec4 fragColor;
void main() {
  float glyph = texture(_MainTex, UV()).a;

  float side = max(min(_RatioH, _RatioV) * 250.0, 1.0);
  vec2 p = vPixel * (max(_Density, 1.0) / side);
  float c = cos(_Angle), s = sin(_Angle);
  vec2 cell = fract(vec2(c * p.x + s * p.y, -s * p.x + c * p.y)) - 0.5;

  float lo = min(_AlphaData.x, _AlphaData.y), hi = max(_AlphaData.x, _AlphaData.y);
  float t = hi - lo > 0.0001 ? clamp((vColor.a - lo) / (hi - lo), 0.0, 1.0) : 1.0;
  float radius = max(_Scale, 0.0) * mix(0.3, 1.0, t);
#ifdef _USE_TEXTURE
  vec2 inCell = cell / max(2.0 * radius, 0.0001) + 0.5;
  float inside = step(0.0, inCell.x) * step(inCell.x, 1.0) * step(0.0, inCell.y) * step(inCell.y, 1.0);
  float coverage = inside * texture(_SubTex, _SubTex_Rect.xy + clamp(inCell, 0.0, 1.0) * _SubTex_Rect.zw).a;
#else
  float d = length(cell), edge = max(fwidth(d), 0.0001);
  float coverage = 1.0 - smoothstep(radius - edge, radius + edge, d);
#endif
#ifdef _USE_ALPHACLIP
  if (coverage < 0.5) discard;
  coverage = 1.0;
#endif
  fragColor = vec4(vColor.rgb, glyph * coverage) * _Color;
}
)";

// A picture copied texel for texel (complete programs, version line and all): the software
// driver shades a quad this plain for about a third less than through the interface's shader.
inline constexpr const char* PictureVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* PictureFragment = R"(#version 330 core
uniform sampler2D uPicture;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(uPicture, vUv); }
)";

}  // namespace Engine::UIShaders
