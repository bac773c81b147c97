#version 460
// The software driver pays for both sides of a branch, so every choice here is a keyword.
#pragma keywords _ UNLIT LAMPLIT GLOSSY
#pragma keywords _ TEXTURED CUTOUT
#pragma keywords _ SHADOWED DAPPLED
#include "render/surface_light.glsl"

uniform sampler2D surface_texture;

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
  float sun;
  vec4 color = LitColor(sun);

#if defined(TEXTURED) || defined(CUTOUT)
  color *= texture(surface_texture, uv_and_depth.xy);
#endif
#ifdef CUTOUT
  if (color.a < surface.cutoff) discard;
#endif
#ifdef GLOSSY
  color.rgb += Shine(world_place, normalize(world_normal), sun);
#endif

  color.rgb = mix(color.rgb + surface.emission, surface.fog_color, FogAt(uv_and_depth.z) * surface.fogged);
  pixel = vec4(color.rgb, max(color.a, surface.least_alpha));
}
