#version 460
// A pond: what the reflection camera saw over the water's own colour. The higher levels wobble it with the
// waves, brighten it at a slant and catch the sun; the lowest shows the water's colour alone.
#pragma keywords _ LAMPLIT
#pragma keywords _ SHADOWED DAPPLED
#pragma keywords LOD_501 LOD_301 LOD_201
#pragma keywords WATER_EDGEBLEND_ON WATER_EDGEBLEND_OFF
#include "render/surface_light.glsl"
#include "pet/water.glsl"

uniform sampler2D second_texture;  // the reflection
layout(location = 7) in vec3 wave_normal;
layout(location = 8) in vec3 water_place;
layout(location = 9) in float shore;

layout(location = 0) out vec4 pixel;

void main() {
  float sun;
  vec4 base = LitColor(sun);
  // Deeper water is darker.
  base.rgb = mix(base.rgb, water.base_color.rgb * Shade(world.sky_light + world.sun_light * 0.5),
                 0.45 * smoothstep(0.3, 1.0, shore));
  vec3 color = base.rgb;

#ifndef LOD_201
  vec2 uv = gl_FragCoord.xy / water.screen;
  vec3 to_eye = normalize(world.eye - water_place);
  vec3 normal = normalize(wave_normal);
#ifdef LOD_501
  float t = world.time;
  vec2 ripple = vec2(sin(uv.y * 160 + t * 2.3) + sin(uv.x * 55 - t * 1.3), cos(uv.x * 120 + t * 1.9)) * 0.0025;
  uv += normal.xz * 0.05 + ripple;
  // More of the sky at a slant, less looking straight down.
  float slant = pow(1 - clamp(dot(normal, to_eye), 0, 1), 3);
  float mirroring = water.reflection_color.a * (0.75 + 0.5 * slant);
#else
  float mirroring = water.reflection_color.a * 0.8;
#endif
  uv = (uv - water.reflection_crop.xy) / (water.reflection_crop.zw - water.reflection_crop.xy);
  vec3 mirrored = texture(second_texture, uv).rgb * mix(vec3(1), water.reflection_color.rgb, 0.25);
  color = mix(color, mirrored, clamp(mirroring, 0, 1));
#ifdef LOD_501
  vec3 to_sun = -water.sun_direction.xyz;
  float glint = pow(max(dot(reflect(-to_eye, normal), to_sun), 0), 220) * sun;
  color += world.sun_light * (glint * 1.6);
#endif
#endif

  float alpha = base.a;
#ifdef WATER_EDGEBLEND_ON
  // A pale line of foam just inside the bank.
  float foam = smoothstep(0.5, 0.15, shore) * smoothstep(0.0, 0.15, shore);
  color = mix(color, vec3(0.93, 0.97, 1.0), foam * 0.55);
  alpha = max(alpha, foam * 0.8 * smoothstep(0.0, 0.2, shore));
#endif
  pixel = vec4(Fogged(color, uv_and_depth.z), alpha);
}
