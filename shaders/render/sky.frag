#version 460
#include "include/sky.glsl"

layout(location = 1) in vec3 sight;
layout(location = 0) out vec4 pixel;

void main() { pixel = vec4(SkyColor(normalize(sight)), 1); }
