#version 460
#include "include/surface.glsl"

#define UNLIT
#define VARYING in
#include "render/surface_varyings.glsl"

uniform sampler2D surface_texture;

void main() {
  if (texture(surface_texture, uv_and_depth.xy).a < surface.cutoff) discard;
}
