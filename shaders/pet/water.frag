#version 460
// A pond: what the reflection camera saw, wobbling with little waves, over the water's own colour.
#pragma keywords _ LAMPLIT
#pragma keywords _ SHADOWED
#include "render/surface_light.glsl"

uniform sampler2D second_texture;  // the reflection
uniform Water {
  vec2 screen;      // pixels
  float mirroring;  // how much of the reflection shows
} water;

layout(location = 0) out vec4 pixel;

void main() {
  float sun;
  vec4 base = LitColor(sun);
  vec2 uv = gl_FragCoord.xy / water.screen;
  float t = world.time;
  vec2 wave = vec2(sin(uv.y * 160 + t * 2.3) + sin(uv.x * 55 - t * 1.3), cos(uv.x * 120 + t * 1.9)) * 0.0035;
  vec3 mirrored = texture(second_texture, uv + wave).rgb;
  vec3 color = mix(base.rgb, mirrored * vec3(0.82, 0.92, 1), water.mirroring);
  pixel = vec4(Fogged(color, uv_and_depth.z), base.a);
}
