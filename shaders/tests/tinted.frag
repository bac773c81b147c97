#version 460
#include "include/bindings.glsl"

layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 color;

layout(push_constant) uniform Paint { vec4 tint; };
uniform sampler2D picture;

void main() { color = texture(picture, uv) * tint; }
