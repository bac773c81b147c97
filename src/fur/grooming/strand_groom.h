#pragma once

#include <memory>
#include <vector>

#include "fur/records.h"

namespace vornly::fur {

/// How one strand is groomed. On the device it is a `StrandGroomStruct`.
struct StrandGroom {
  Vec2 flowDirectionRoot{0.49f}, flowDirectionBend{0.49f}, flowDirectionOrientation{0.49f};
  Vec2 scale{0.49f};
  float raise = 1;
  float isErased = 0;
  float windContribution = 1;
  float clumpMask = 1;
  Vec4 twist{};
  Vec4 overrideColor{0, 0, 0, 1};

  /// The groom of a strand with no groomed neighbour.
  static StrandGroom zero() { return {}; }
  /// Not erased, whatever this is.
  StrandGroom Clone() const {
    StrandGroom copy = *this;
    copy.isErased = 0;
    return copy;
  }
  StrandGroomStruct convertToStruct() const {
    return {flowDirectionRoot,
            flowDirectionBend,
            flowDirectionOrientation,
            scale,
            raise,
            isErased,
            windContribution,
            clumpMask,
            twist,
            overrideColor};
  }
  static StrandGroom convertFromStruct(const StrandGroomStruct& r) {
    return {r.flowDirectionRoot,
            r.flowDirectionBend,
            r.flowDirectionOrientation,
            r.scale,
            r.raise,
            r.isErased,
            r.windContribution,
            r.clumpMask,
            r.twist,
            r.overrideColor};
  }
  bool operator==(const StrandGroom&) const = default;
};

/// Grooms are shared between placements where a new strand inherits an old one's.
using SharedGroom = std::shared_ptr<const StrandGroom>;

}  // namespace vornly::fur
