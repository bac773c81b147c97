/*
 * Moves objects through their parents and through physics steps, then checks where they end up.
 * Runner moves its object in the physics step and notes the position late in the frame.
 */
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace vornly::testing {
namespace {

using PoseTest = EngineTest;

TEST_F(PoseTest, AChildFollowsItsParentAndKeepsItsPlaceWhenMoved) {
  Object& parent = Object::Create("parent").SetLocalScale(2);
  Object& child = parent.AddChild("child", kForward);
  EXPECT_THAT(child.position(), IsNear({0, 0, 2}));
  // Turning by 90 degrees about y carries the child from (0, 0, 2) to (2, 0, 0), and the move
  // lifts it by 1.
  parent.SetRotation(Euler(0, 90, 0)).Move(kUp);
  EXPECT_THAT(child.position(), IsNear({2, 1, 0}));

  child.SetParent(nullptr);
  // Once parentless, the child still has the turn and the scale of 2, so forward adds (2, 0, 0).
  EXPECT_THAT(child.TransformPoint(kForward), IsNear({4, 1, 0}));
}

class Runner : public Component {
 public:
  std::vector<float> shown;

 private:
  void OnPhysicsStep() override { object().Move(kForward * 9.f * Time::Delta()); }
  void OnLateFrame() override { shown.push_back(object().position().z); }
};

TEST_F(PoseTest, WhatAStepMovesIsShownMovingEvenly) {
  const Runner& runner = Object::Create("runner").Add<Runner>();
  RunSeconds(1.01f);
  for (size_t i = 1; i < runner.shown.size(); ++i)
    EXPECT_NEAR(runner.shown[i] - runner.shown[i - 1], 0.2f, 1e-3f);
  EXPECT_NEAR(runner.object().position().z, 9, 1e-3f);
}

}  // namespace
}  // namespace vornly::testing
