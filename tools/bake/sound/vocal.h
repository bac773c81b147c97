#pragma once

#include <string_view>

#include "bake/sound/synth.h"

namespace vornly::bake {

struct Throat {
  float size = 0.78f;   // 1 is a grown-up's; smaller is brighter
  float roughness = 0;  // towards 1 it growls
  Wobble wobble{6, 0.012f};
};

/// A cartoon voice. Each letter gets an equal share of the time, so repeat one to stretch it: "heloo".
/// It knows the vowels a, e, i, o and u, the consonants h, l, m, r, w and y, and a space for a gap.
Signal Say(std::string_view letters, const Sweep& hertz, float seconds, Throat throat = {});

}  // namespace vornly::bake
