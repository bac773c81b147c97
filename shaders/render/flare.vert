#version 460
// The sun's lens flare: a glare with rays at the sun, and ghosts along the line from it through the middle of
// the view. Six vertices a part; the parts are worked out here rather than read from a table.
#include "include/bindings.glsl"

uniform Flare {
  vec2 sun;  // clip space
  float strength, aspect;
  vec3 tint;
} flare;

layout(location = 0) out vec2 local;  // -1 to 1 across the part
layout(location = 1) out vec4 shade;
layout(location = 2) flat out int part;

void main() {
  part = gl_VertexIndex / 6;
  int corner = gl_VertexIndex % 6;
  vec2 offset = vec2(corner == 1 || corner == 2 || corner == 4 ? 1 : -1, corner >= 2 && corner != 3 ? 1 : -1);
  local = offset;

  float p = float(part);
  // 0 at the sun, 1 in the middle of the view, 2 as far beyond it.
  float along = part == 0 ? 0 : 0.35 + p * 0.27 + 0.12 * sin(p * 2.7);
  float size = part == 0 ? 0.55 : 0.05 + 0.11 * fract(p * 0.618 + 0.3);
  vec2 middle = flare.sun * (1 - along);
  gl_Position = vec4(middle + offset * size * vec2(1 / flare.aspect, 1), 0.5, 1);

  // Ghosts take warm and cool tints in turn, the far ones fainter.
  vec3 hue = part == 0 ? vec3(1) : mix(vec3(1.0, 0.75, 0.45), vec3(0.55, 0.8, 1.0), fract(p * 0.5) * 2);
  float glow = part == 0 ? 0.9 : 0.16 / (0.6 + along * 0.5);
  shade = vec4(hue * flare.tint, glow * flare.strength);
}
