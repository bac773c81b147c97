#version 450
#pragma keywords _ IN_WORLD

#include "include/bindings.glsl"
#ifdef IN_WORLD
#include "include/world.glsl"
#endif

// From pixels to the world, or else to clip space.
layout(push_constant, scalar) uniform Canvas { mat4 from_pixels; };

layout(location = 0) in vec2 position;
layout(location = 1) in vec4 coordinates;
layout(location = 2) in vec4 shape;
layout(location = 3) in vec4 color;

layout(location = 0) out vec4 v_color;
layout(location = 1) out vec4 v_coordinates;
layout(location = 2) flat out vec4 v_shape;

void main() {
  v_color = color;
  v_coordinates = coordinates;
  v_shape = shape;
  gl_Position = from_pixels * vec4(position, 0, 1);
#ifdef IN_WORLD
  gl_Position = ToClip(gl_Position.xyz);
#endif
}
