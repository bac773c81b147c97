#version 460
#pragma keywords _ UNLIT LAMPLIT GLOSSY SHADOW_PASS
#pragma keywords _ SWAY
#include "include/lighting.glsl"
#include "include/mesh_inputs.glsl"
#include "include/shadow.glsl"
#include "include/surface.glsl"

#define VARYING out
#include "render/surface_varyings.glsl"

void main() {
  vec3 place = WorldPosition();
#ifdef SWAY
  place += GustAt(place) * (surface.sway * max(place.y - pose_y.w, 0));
#endif
  gl_Position = ToClip(place);

#ifndef SHADOW_PASS
  vec4 paint = color * tint * surface.color;
  uv_and_depth = vec3(uv * surface.uv_scale + surface.uv_offset, DepthOf(place));
#ifdef UNLIT
  sunny = paint;
#else
  vec3 facing = WorldNormal();
  vec3 ambient = AmbientLight(facing, normalize(world.eye - place));
  sunny = vec4(paint.rgb * Shade(ambient + SunLight(facing)), paint.a);
  shady = paint.rgb * Shade(ambient);
  shadow_place = ShadowPlace(place, facing);
#ifdef PER_PIXEL
  world_place = place;
  world_normal = facing;
  own_color = paint.rgb;
#endif
#endif
#endif
}
