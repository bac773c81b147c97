#version 460

uniform sampler2D picture;

layout(location = 0) in vec2 screen_uv;
layout(location = 0) out vec4 pixel;

void main() { pixel = vec4(1 - texture(picture, screen_uv).rgb, 1); }
