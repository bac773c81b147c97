#version 460
// The software driver pays for both sides of a branch, so every choice here is a keyword.
#pragma keywords _ UNLIT LAMPLIT GLOSSY
#pragma keywords _ TEXTURED CUTOUT
#pragma keywords _ SHADOWED DAPPLED
#include "include/lighting.glsl"
#include "include/shadow.glsl"
#include "include/surface.glsl"

#define VARYING in
#include "render/surface_varyings.glsl"

uniform sampler2D surface_texture;
uniform sampler2D sun_pattern;

layout(location = 0) out vec4 pixel;

// The sun's highlight and a sheen of sky.
vec3 Shine(vec3 place, vec3 normal, float sun) {
  vec3 to_eye = normalize(world.eye - place);
  float highlight = pow(max(dot(normal, normalize(to_eye + world.to_sun)), 0), exp2(3 + 4.5 * surface.gloss));
  float slant = 1 - max(dot(normal, to_eye), 0);
  float sheen = (0.05 + 0.4 * slant * slant * slant) * clamp(reflect(-to_eye, normal).y * 2 + 0.4, 0, 1);
  return (world.sun_light * (highlight * sun) + world.sky_light * sheen) * surface.gloss;
}

void main() {
  float depth = uv_and_depth.z;
  float sun = 1;
  vec4 color = sunny;

#if !defined(UNLIT) && (defined(SHADOWED) || defined(DAPPLED))
  sun = SoftSunReach(shadow_place, depth);
#ifdef DAPPLED
  sun *= texture(sun_pattern, shadow_place.xy * world.pattern_scale + world.pattern_shift).r;
#endif
  color.rgb = mix(shady, sunny.rgb, sun);
#endif

#ifdef PER_PIXEL
  vec3 normal = normalize(world_normal);
  color.rgb = Shade(color.rgb * color.rgb + own_color * own_color * LampsLight(world_place, normal));
#endif

#if defined(TEXTURED) || defined(CUTOUT)
  color *= texture(surface_texture, uv_and_depth.xy);
#endif
#ifdef CUTOUT
  if (color.a < surface.cutoff) discard;
#endif
#ifdef GLOSSY
  color.rgb += Shine(world_place, normal, sun);
#endif

  color.rgb = mix(color.rgb + surface.emission, surface.fog_color, FogAt(depth) * surface.fogged);
  pixel = vec4(color.rgb, max(color.a, surface.least_alpha));
}
