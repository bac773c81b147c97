#version 460
// One triangle over the whole target, on the far plane.
#include "include/world.glsl"

layout(location = 0) out vec2 screen_uv;
layout(location = 1) out vec3 sight;  // from the eye through the pixel, of any length

void main() {
  screen_uv = vec2(gl_VertexIndex & 2, gl_VertexIndex << 1 & 2);
  vec2 corner = screen_uv * 2 - 1;
  vec2 seen = mix(world.crop.xy, world.crop.zw, screen_uv) * 2 - 1;
  sight = world.forward + world.right * (seen.x * world.lens.x) + world.up * (seen.y * world.lens.y);
  gl_Position = vec4(corner, 1, 1);
}
