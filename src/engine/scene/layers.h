#pragma once

#include <cstdint>

namespace vornly {

/// One bit for each of the 32 layers. Each game names its own layers, from 8 up.
using LayerMask = uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreCastsLayer = 2;  // queries skip it unless given a mask
inline constexpr int kWaterLayer = 4;
inline constexpr int kInterfaceLayer = 5;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << layers) | ...);
}

constexpr bool HasLayer(LayerMask mask, int layer) { return mask >> layer & 1; }

}  // namespace vornly
