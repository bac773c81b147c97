#version 460
#pragma keywords _ TEXTURED CUTOUT
#include "include/surface.glsl"

uniform sampler2D surface_texture;  // four kinds of strand, a quarter each

layout(location = 0) in vec3 lit;
layout(location = 1) in vec2 card_uv;
layout(location = 2) in float fog;
layout(location = 3) in float coverage;

layout(location = 0) out vec4 pixel;

void main() {
  vec4 strands = texture(surface_texture, card_uv);
#ifdef CUTOUT
  if (strands.a < surface.cutoff) discard;
  strands.a = 1;
#endif
  pixel = vec4(mix(lit * strands.rgb, surface.fog_color, fog), max(strands.a, surface.least_alpha) * coverage);
}
