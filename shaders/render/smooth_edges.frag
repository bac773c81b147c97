#version 460
// Softens the stairs along edges where multisampling costs too much. The brightness around a pixel tells which
// way an edge runs through it, and the pixel is blended along that edge. Thin lines break up under it.
layout(location = 0) in vec2 screen_uv;
layout(location = 0) out vec4 pixel;

uniform sampler2D picture;

const float kLeast = 1.0 / 24;  // contrast below this is left alone
const float kReach = 8;         // in pixels, along an edge

float Brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

vec3 At(vec2 offset) { return texture(picture, screen_uv + offset).rgb; }

void main() {
  vec2 texel = 1 / vec2(textureSize(picture, 0));
  vec3 middle = At(vec2(0));
  // Each corner averages four pixels.
  float nw = Brightness(At(vec2(-0.5, 0.5) * texel)), ne = Brightness(At(vec2(0.5, 0.5) * texel));
  float sw = Brightness(At(vec2(-0.5, -0.5) * texel)), se = Brightness(At(vec2(0.5, -0.5) * texel));
  float m = Brightness(middle);
  float least = min(m, min(min(nw, ne), min(sw, se))), most = max(m, max(max(nw, ne), max(sw, se)));
  if (most - least < max(kLeast, most * 0.125)) {
    pixel = vec4(middle, 1);
    return;
  }

  vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
  float damping = max((nw + ne + sw + se) * 0.03125, 1.0 / 128);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -kReach, kReach) * texel;
  vec3 near = (At(along * (1.0 / 3 - 0.5)) + At(along * (2.0 / 3 - 0.5))) * 0.5;
  vec3 far = near * 0.5 + (At(along * -0.5) + At(along * 0.5)) * 0.25;
  float seen = Brightness(far);
  pixel = vec4(seen < least || seen > most ? near : far, 1);
}
