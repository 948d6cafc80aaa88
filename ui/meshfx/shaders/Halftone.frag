// Halftone dots over a gradient label. The label's glyph coverage comes from _MainTex (the font
// atlas alpha); the gradient colour from the vertex colour. Dots lie on a grid of _Density cells
// across the label, turned by _Angle (radians), stretched by the rect's _RatioH/_RatioV so cells
// stay square; a dot grows with the gradient's alpha (the vertex alpha) as it runs from
// _AlphaData.x to _AlphaData.y, times _Scale. _USE_TEXTURE draws _SubTex in each cell instead of a round dot; _USE_ALPHACLIP
// discards what lies outside the dots instead of fading it.
#version 330 core
in vec4 vColor;
in vec2 vUv0;
in vec4 vUv1;

uniform sampler2D _MainTex;
uniform sampler2D _SubTex;
uniform float _Density;
uniform float _Scale;
uniform float _Angle;
uniform vec4 _AlphaData;
uniform float _RatioH;
uniform float _RatioV;
uniform bool _USE_TEXTURE;
uniform bool _USE_ALPHACLIP;

out vec4 fragColor;

void main() {
  // The mesh effects write uv1 = (u q, v q, q, q); dividing undoes a bent quad's seam.
  vec2 uv = vUv1.w > 0.0 ? vUv1.xy / vUv1.w : vUv0;
  float glyph = texture(_MainTex, uv).a;

  vec2 p = vec2(gl_FragCoord.x * _RatioH, gl_FragCoord.y * _RatioV) * (_Density / 100.0);
  float c = cos(_Angle), s = sin(_Angle);
  p = vec2(c * p.x - s * p.y, s * p.x + c * p.y);
  vec2 cell = fract(p) - 0.5;

  float span = _AlphaData.y - _AlphaData.x;
  float t = abs(span) > 0.0001 ? clamp((vColor.a - _AlphaData.x) / span, 0.0, 1.0) : 1.0;
  float radius = mix(0.1, 0.7, t) * _Scale;
  float coverage = _USE_TEXTURE ? texture(_SubTex, cell + 0.5).a * step(0.001, radius)
                                : 1.0 - smoothstep(radius - 0.05, radius + 0.05, length(cell));
  if (_USE_ALPHACLIP && coverage < 0.5) discard;
  fragColor = vec4(vColor.rgb, glyph * (_USE_ALPHACLIP ? 1.0 : coverage));
}
