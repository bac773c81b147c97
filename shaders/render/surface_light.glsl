// Shadows and lamps, for a fragment shader that follows surface.vert.
#include "include/lighting.glsl"
#include "include/shadow.glsl"
#include "include/surface.glsl"

#define VARYING in
#include "render/surface_varyings.glsl"

uniform sampler2D sun_pattern;

// The lit colour before any texture. `sun` is how much of the sun reaches this pixel.
vec4 LitColor(out float sun) {
  sun = 1;
  vec4 color = sunny;

#if !defined(UNLIT) && (defined(SHADOWED) || defined(DAPPLED))
  sun = SoftSunReach(shadow_place, uv_and_depth.z);
#ifdef DAPPLED
  sun *= texture(sun_pattern, shadow_place.xy * world.pattern_scale + world.pattern_shift).r;
#endif
  color.rgb = mix(shady, sunny.rgb, sun);
#endif

#ifdef PER_PIXEL
  vec3 normal = normalize(world_normal);
  color.rgb = Shade(color.rgb * color.rgb + own_color * own_color * LampsLight(world_place, normal));
#endif

  return color;
}
