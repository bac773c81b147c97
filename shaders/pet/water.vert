#version 460
// A pond's surface: waves that roll across it, and its rim faded where the ground rises through it. The mesh's
// vertex alpha is how deep the water stands there, from 0 at the bank to 1.
#pragma keywords _ LAMPLIT
#pragma keywords WATER_VERTEX_DISPLACEMENT_ON WATER_VERTEX_DISPLACEMENT_OFF
#pragma keywords WATER_EDGEBLEND_ON WATER_EDGEBLEND_OFF
#include "include/lighting.glsl"
#include "include/mesh_inputs.glsl"
#include "include/shadow.glsl"
#include "include/surface.glsl"
#include "pet/water.glsl"

#define VARYING out
#include "render/surface_varyings.glsl"
layout(location = 7) out vec3 wave_normal;
layout(location = 8) out vec3 water_place;
layout(location = 9) out float shore;  // 0 at the bank

// One travelling wave, crests sharpened toward each other: it moves the point and tilts the normal.
void Wave(vec2 heading, float length, float height, float speed, vec3 at, inout vec3 shift, inout vec3 tilt) {
  float k = 6.2832 / length;
  float phase = k * dot(heading, at.xz) - speed * k * world.time;
  float steep = 0.6 / (k * 3);
  shift += vec3(heading * (steep * cos(phase)), height * sin(phase));
  tilt += vec3(heading.x * k * height * cos(phase), 0, heading.y * k * height * cos(phase));
}

void main() {
  vec3 place = WorldPosition();
  shore = color.a;
  vec3 up = vec3(0, 1, 0);
#ifdef WATER_VERTEX_DISPLACEMENT_ON
  vec3 shift = vec3(0), tilt = vec3(0);
  Wave(normalize(vec2(1, 0.35)), 2.6, 0.035, 0.9, place, shift, tilt);
  Wave(normalize(vec2(-0.4, 1)), 1.7, 0.022, 0.7, place, shift, tilt);
  Wave(normalize(vec2(0.7, -0.8)), 1.1, 0.012, 0.6, place, shift, tilt);
  // Calm at the bank, so the rim stays on the ground.
  float calm = smoothstep(0.0, 0.6, shore);
  place += vec3(shift.x, shift.z, shift.y) * calm;
  up = normalize(vec3(-tilt.x * calm, 1, -tilt.z * calm));
#endif
  gl_Position = ToClip(place);
  wave_normal = up;
  water_place = place;

  vec4 paint = vec4(color.rgb, 1) * tint * surface.color;
#ifdef WATER_EDGEBLEND_ON
  paint.a *= smoothstep(0.0, 1.0, shore);
#endif
  uv_and_depth = vec3(uv * surface.uv_scale + surface.uv_offset, DepthOf(place));
  vec3 ambient = AmbientLight(up, normalize(world.eye - place));
  sunny = vec4(paint.rgb * Shade(ambient + SunLight(up)), paint.a);
  shady = paint.rgb * Shade(ambient);
  shadow_place = ShadowPlace(place, up);
#ifdef PER_PIXEL
  world_place = place;
  world_normal = up;
  own_color = paint.rgb;
#endif
}
