// "Custom/UI/Halftone" and "Custom/UI/HalftoneCG": one source serves both names (our renderer has
// no render pipeline to tell them apart). Interface vertices in canvas units, as UIVertex holds
// them: position, colour, uv0 (atlas), uv1 (the mesh effects' second coordinate).
#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv0;
layout(location = 3) in vec4 aUv1;

uniform mat4 uCanvasToClip;

out vec4 vColor;
out vec2 vUv0;
out vec4 vUv1;

void main() {
  gl_Position = uCanvasToClip * vec4(aPosition, 1.0);
  vColor = aColor;
  vUv0 = aUv0;
  vUv1 = aUv1;
}
