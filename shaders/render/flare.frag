#version 460
// See flare.vert.
layout(location = 0) in vec2 local;
layout(location = 1) in vec4 shade;
layout(location = 2) flat in int part;
layout(location = 0) out vec4 pixel;

void main() {
  float r = length(local);
  if (r >= 1) discard;
  float amount;
  if (part == 0) {
    // A soft glare with thin rays that fade outward.
    float turn = atan(local.y, local.x);
    float rays = pow(abs(cos(turn * 3.0)), 24.0) + 0.6 * pow(abs(cos(turn * 5.0 + 0.5)), 40.0);
    amount = exp(-r * 7.0) * 1.2 + rays * (1 - r) * (1 - r) * 0.5;
  } else {
    // A disc, brighter toward its rim.
    amount = smoothstep(1.0, 0.82, r) * (0.45 + 0.55 * smoothstep(0.4, 0.9, r));
  }
  pixel = vec4(shade.rgb, shade.a * amount);
}
