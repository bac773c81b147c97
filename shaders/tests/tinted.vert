#version 460
#include "include/bindings.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 shift;
layout(location = 0) out vec2 uv;

uniform Placement { float scale; };

void main() {
  uv = position.xy * 0.5 + 0.5;
  gl_Position = vec4(position.xy * scale + shift, position.z, 1);
}
