#version 460
// Fur cards, lit at each vertex: dark at the roots, bright at the tips and along the rim.
#pragma keywords _ SHADOWED DAPPLED
#pragma keywords _ UNSHADOWED
#include "include/lighting.glsl"
#include "include/shadow.glsl"
#include "include/surface.glsl"

layout(location = 0) in vec3 position;  // in the world
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 tangent;  // along the strand
layout(location = 3) in vec4 color;  // alpha: how much of its width a strand covers
layout(location = 4) in vec2 uv0;  // on the card's texture
layout(location = 5) in vec2 uv1;  // the root's, on the body's texture
layout(location = 6) in vec2 uv2;  // across and up the card
layout(location = 7) in vec2 uv3;  // the strand's own chance, and how much wind moves it

uniform sampler2D second_texture;  // the body's colours

layout(location = 0) out vec3 lit;
layout(location = 1) out vec2 card_uv;
layout(location = 2) out float fog;
layout(location = 3) out float coverage;

void main() {
  gl_Position = ToClip(position);
  float height = uv2.y;
  vec3 own = textureLod(second_texture, uv1, 0).rgb * surface.color.rgb * color.rgb;
  own *= 0.92 + 0.16 * uv3.x;

  vec3 to_eye = normalize(world.eye - position);
  vec3 facing = normalize(normal);
  float sun = 1;
#if (defined(SHADOWED) || defined(DAPPLED)) && !defined(UNSHADOWED)
  sun = SunReach(ShadowPlace(position, facing), DepthOf(position));
#endif
  // Light reaches the roots through the coat only a little.
  float open = mix(0.62, 1, smoothstep(0, 0.8, height));
  vec3 light = (AmbientLight(facing, to_eye) + SunLight(facing) * sun) * open;

  // A soft highlight along the strands, strongest at their tips.
  vec3 halfway = normalize(to_eye + world.to_sun);
  float along = dot(normalize(tangent.xyz), halfway);
  float sheen = pow(1 - along * along, 24) * 0.16 * height * sun;
  float rim = pow(1 - clamp(dot(facing, to_eye), 0, 1), 3) * world.rim * height;

  lit = own * Shade(light) + (world.sun_light * sheen + world.sky_light * rim * 0.5) * own;
  card_uv = uv0;
  coverage = color.a;
  fog = FogAt(DepthOf(position)) * surface.fogged;
}
