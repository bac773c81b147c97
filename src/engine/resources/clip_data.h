#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vornly {

/// Sampled motion of named nodes, blended evenly between samples.
struct ClipData {
  enum class Property { Position, Rotation, Scale };

  struct Track {
    std::string node;
    Property property = Property::Rotation;
    std::vector<float> times;  // rising
    std::vector<Vec4> values;  // local; a rotation is (x, y, z, w), and the others leave w at 0
  };

  /// A named moment, such as a footfall.
  struct Marker {
    float time = 0;
    std::string name;
  };

  std::string name;
  float duration = 0;
  bool loops = false;
  std::vector<Track> tracks;
  std::vector<Marker> markers;
};

}  // namespace vornly
