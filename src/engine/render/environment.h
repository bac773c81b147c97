#pragma once

#include "engine/render/material.h"

namespace vornly {

/// What holds for the whole scene. Entering a scene puts it back to a sunny day without fog.
struct Environment {
  static Environment& Current();

  Color ambient_sky = Color::Hex(0xB6BDCC);
  Color ambient_ground = Color::Hex(0xAE9F8E);
  float ambient_intensity = 1;
  float rim = 0.3f;  // how brightly edges catch the sky

  /// The sky fades into the fog's colour at the horizon, so the two always match.
  Color fog_color = Color::Hex(0xD9EFF7);
  float fog_density = 0;  // what is 1 / density beyond `fog_start` is nearly two thirds hidden
  float fog_start = 0;

  Color sky_color = Color::Hex(0x58B0EE);  // overhead
  float sun_glow = 1;
  /// Drawn in place of the plain sky; its fragment shader is written like sky.frag.
  Asset<Material> sky;

  /// Shadows reach this far in front of the camera; the shorter, the crisper and the cheaper.
  float shadow_distance = 20;
  /// How the software driver smooths edges; a graphics card always multisamples. At 480 x 800 multisampling
  /// costs it about 5 ms, and filtering the finished picture about 1, but thin lines break up under the
  /// filter.
  enum class Edges { Plain, Filtered, Multisampled };
  Edges edges = Edges::Multisampled;
  /// The scene changes `edges` while it runs: it makes its pipelines for both kinds as it loads.
  bool edges_change = false;

  /// Leans materials that have `sway`; a length of 1 is a breeze.
  Vec3 wind{0.9f, 0, 0.4f};
  /// How far the world is pushed right and up 100 units in front of the camera, growing with the square of
  /// the distance. Only the picture bends.
  Vec2 bend{};
};

}  // namespace vornly
