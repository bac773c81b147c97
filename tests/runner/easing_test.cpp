/*
 * Checks the easing equations by their results alone. The first test runs through every curve
 * number below kCount and looks at both ends; the second pins the shape of a few named curves. The
 * arguments are time, start, change and duration, so 0, 2, 5, 1.5 opens a move from 2 to 2 + 5 =
 * 7.
 */
#include <gmock/gmock.h>

#include "runner/tween/equations.h"

namespace vornly::runner {
namespace {

TEST(Easing, EveryCurveStartsAtTheBeginningAndEndsAtTheEnd) {
  for (int ease = 0; ease < Equations::kCount; ++ease) {
    const auto curve = static_cast<Ease>(ease);
    EXPECT_NEAR(Equations::ChangeFloat(0, 2, 5, 1.5f, curve), 2, 1e-4f) << "curve " << ease;
    EXPECT_NEAR(Equations::ChangeFloat(1.5f, 2, 5, 1.5f, curve), 7, 1e-4f) << "curve " << ease;
  }
}

TEST(Easing, CurvesKeepTheirShape) {
  // A bounce touches its end three times on the way.
  for (const float touch : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f})
    EXPECT_NEAR(Equations::ChangeFloat(touch, 0, 1, 1, Ease::EaseOutBounce), 1, 1e-4f) << touch;
  EXPECT_LT(Equations::ChangeFloat(0.2f, 0, 1, 1, Ease::EaseInBack), 0) << "draws back first";
  EXPECT_GT(Equations::ChangeFloat(0.8f, 0, 1, 1, Ease::EaseOutBack), 1) << "overshoots";
  EXPECT_NEAR(Equations::ChangeFloat(0.5f, 0, 1, 1, Ease::EaseInOutCubic), 0.5f, 1e-5f);
  EXPECT_GT(Equations::ChangeFloat(0.25f, 0, 1, 1, Ease::EaseOutInQuad), 0.25f) << "out over the first half";
  EXPECT_LT(Equations::ChangeFloat(0.75f, 0, 1, 1, Ease::EaseOutInQuad), 0.75f) << "in over the second";
  // Each component has its own start and change: halfway, 0 + 2 / 2 = 1, 1 + 2 / 2 = 2 and 2 + 2 /
  // 2 = 3.
  EXPECT_EQ(Equations::ChangeVector(0.5f, {0, 1, 2}, {2, 2, 2}, 1, Ease::Linear), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace vornly::runner
