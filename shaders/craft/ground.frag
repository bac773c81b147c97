#version 460
// Level ground, coloured by a map whose alpha is the depth of the water on it. The uv is the place.
#pragma keywords _ LAMPLIT
#pragma keywords _ SHADOWED
#include "render/surface_light.glsl"

uniform sampler2D surface_texture;  // grain, and two swells
uniform sampler2D second_texture;   // the map
uniform Ground { float half_side; } ground;

layout(location = 0) out vec4 pixel;

const float kWaterline = 0.4;

void main() {
  vec2 place = uv_and_depth.xy;
  vec3 detail = texture(surface_texture, place / 13).rgb - 0.5;
  vec4 map = texture(second_texture, (place + detail.gb * 1.3) / (2 * ground.half_side) + 0.5);
  vec3 land = map.rgb * (1 + detail.r * 0.2);

  float depth = map.a - kWaterline + 0.035 * sin(world.time * 1.3 + detail.g * 6);
  float wave = abs(fract(detail.g * 2.5 + detail.b * 1.5 + world.time * 0.12) - 0.5);
  float glint = smoothstep(0.035, 0.015, wave) * smoothstep(0, 0.15, detail.r) * 0.35;
  float foam = smoothstep(0.09, 0.06, depth);
  vec3 water = mix(vec3(0.5, 0.85, 0.88), map.rgb, smoothstep(0.2, 0.62, depth));
  water = mix(water, vec3(1), max(foam * 0.85, glint));

  float sun;
  vec3 color = LitColor(sun).rgb * mix(land, water, smoothstep(-0.01, 0.01, depth));
  pixel = vec4(Fogged(color, uv_and_depth.z), 1);
}
