#include "engine/core/geometry.h"

#include "support/matchers.h"

namespace vornly::testing {
namespace {

// A card moves the least it can to stand inside the screen and off what it must not cover, and where nothing
// clears them all it covers the least of them.
TEST(GeometryTest, ShiftClearTakesTheNearestFreePlace) {
  const Rect screen{0, 0, 100, 100};
  const Rect card{40, 40, 20, 10};
  struct Case {
    const char* what;
    std::vector<Rect> obstacles;
    Vec2 shift;
  };
  const Case cases[] = {
      {"nothing in the way", {}, {}},
      {"an obstacle beside it", {{70, 40, 10, 10}}, {}},
      {"one over its top edge: down", {{30, 48, 40, 30}}, {0, -2}},
      {"one over its left edge: right", {{20, 30, 22, 30}}, {2, 0}},
      {"a banner well above it", {{0, 90, 100, 10}}, {}},
      {"between two: beside both", {{30, 45, 40, 30}, {30, 0, 40, 38}}, {-30, 0}},
  };
  for (const Case& each : cases) {
    EXPECT_THAT(ShiftClear(card, screen, each.obstacles), IsNear(each.shift)) << each.what;
  }
  EXPECT_THAT(ShiftClear({95, 40, 20, 10}, screen, {}), IsNear(Vec2{-15, 0})) << "off the screen's edge";
  const Rect everything{0, 0, 100, 100};
  EXPECT_THAT(ShiftClear(card, screen, std::vector{everything}), IsNear(Vec2{})) << "nowhere is free";
}

}  // namespace
}  // namespace vornly::testing
