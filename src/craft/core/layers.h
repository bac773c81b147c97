#pragma once

#include "engine/scene/layers.h"

namespace vornly::QuarrowEngine {

/// Water itself lies on the engine's `kWaterLayer`.
inline constexpr int kFloorLayer = 9;
inline constexpr int kWaterBlockerLayer = 14;  // keeps out whoever cannot swim

}  // namespace vornly::QuarrowEngine
