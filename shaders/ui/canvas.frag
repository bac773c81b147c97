#version 450
#pragma keywords _ PICTURE GLYPHS
#pragma keywords _ ROUNDED

layout(location = 0) in vec4 v_color;
// xy is in the texture. zw is from the box's centre and, like the shape, in widths of its soft edge.
layout(location = 1) in vec4 v_coordinates;
// The centre of a corner's arc, its radius, and how deep the box is filled.
layout(location = 2) flat in vec4 v_shape;

layout(location = 0) out vec4 result;

#if defined(PICTURE) || defined(GLYPHS)
uniform sampler2D picture;
#endif

void main() {
  result = v_color;
#if defined(PICTURE)
  result *= texture(picture, v_coordinates.xy);
#elif defined(GLYPHS)
  result.a *= textureLod(picture, v_coordinates.xy, 0).r;
#endif

#ifdef ROUNDED
  vec2 corner = abs(v_coordinates.zw) - v_shape.xy;
  float outside = length(max(corner, 0)) + min(max(corner.x, corner.y), 0) - v_shape.z;
  result.a *= smoothstep(-0.5, 0.5, min(-outside, outside + v_shape.w));
#endif
}
