/*
 * Pins down the conventions of the math helpers and curves: handedness, the order of turns,
 * rounding and clamping.
 */
#include "engine/core/curve.h"
#include "support/matchers.h"

namespace vornly::testing {
namespace {

TEST(MathTest, SpaceIsLeftHandedAndEulerTurnsZThenXThenY) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
  // Z takes right to up, X takes up to forward, and Y takes forward back to right; another order
  // ends elsewhere.
  EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));
  EXPECT_THAT(LookRotation(kRight) * kUp, IsNear(kUp));
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
  EXPECT_EQ(SignedAngle(kForward, kRight, kUp), 90);
  // At a pitch of 90 the other two turns share an axis, so the last case expects the roll to come
  // back as 0.
  for (Vec3 angles : {Vec3{10, 200, 30}, Vec3{300, 5, 170}, Vec3{90, 40, 0}}) {
    EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles, 0.05f));
  }
}

TEST(MathTest, EdgesAreSafe) {
  EXPECT_EQ(Normalized(Vec3{9e-6f, 0, 0}), kZero);
  EXPECT_EQ(Lerp(1.f, 3.f, 7), 3);
  // Halves go to the even neighbour: 2.5 to 2, but 3.5 to 4.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(RoundToInt(NAN), 0);
  EXPECT_EQ(FloorToInt(1e30f), INT_MAX);
}

TEST(MathTest, CurvesHoldTheirEndsAndHonourWeights) {
  const Curve line = Curve::Linear(2, 4);
  EXPECT_EQ(line.Evaluate(-1), 2);
  EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 2.5f);
  EXPECT_EQ(line.Evaluate(9), 4);

  Curve slow_start = Curve::EaseInOut(0, 1);
  slow_start.keys[0].out_weight = 0.9f;
  EXPECT_LT(slow_start.Evaluate(0.5f), 0.25f);
}

}  // namespace
}  // namespace vornly::testing
