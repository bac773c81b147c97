/*
 * Runs a graph of three states on a small body and checks fades, markers, triggers and the return
 * to idle. The fixture gives walking a moving arm and waving a value to drive, so each state
 * leaves a trace the tests can read.
 */
#include "engine/anim/animator.h"

#include "engine/scene/object.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace vornly::testing {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    AnimationClip walk, wave;
    // The same position at both ends holds the arm still, so any movement seen comes from the
    // fade.
    walk.Move("arm", {{0, kForward}, {1, kForward}}).loops = true;
    walk.markers = {{0, "step"}, {0.5f, "step"}};
    wave.Drive("", "glow", [this](Object&, float value) { glow = value; }, {{0, 0}, {1, 1}});

    AnimatorGraph graph;
    // With no clip, idle leaves the arm in its rest pose.
    graph.AddState({"idle", nullptr, "Free"});
    graph.AddState({"walk", walk.Share(), "Free"});
    graph.AddState({"wave", wave.Share(), "Busy"});
    graph.Connect("idle", "walk", {Condition::Above("Speed", 0.1f)}, 0.4f);
    graph.ConnectAny("wave", {Condition::Trigger("Wave"), Condition::False("Asleep")});
    graph.ConnectAtEnd("wave", "idle", 0);
    animator.graph = graph.Share();
  }

  // These members are set up in this order before the constructor's body, which uses the animator.
  Object& body = Object::Create("body");
  Object& arm = body.AddChild("shoulder").AddChild("arm", kUp);
  Animator& animator = body.Add<Animator>();
  // Starts outside the 0 to 1 that waving writes, so -1 means the wave has not run.
  float glow = -1;
};

TEST_F(AnimatorTest, FadesFromTheRestPoseAndRaisesEachMarkerOnceALap) {
  int steps = 0;
  animator.MarkerReached.Add(nullptr, [&](const std::string&) { ++steps; });
  animator.SetFloat("Speed", 1);
  RunSeconds(0.2f);
  EXPECT_TRUE(animator.IsIn("walk"));
  // Half of the 0.4-second fade has passed, so the arm is midway between up and forward.
  EXPECT_THAT(arm.local_position(), IsNear({0, 0.5f, 0.5f}));
  RunSeconds(2);
  EXPECT_THAT(arm.local_position(), IsNear(kForward));
  // In 2.2 seconds of a one-second lap the markers fall at 0, 0.5, 1, 1.5 and 2.
  EXPECT_EQ(steps, 5);

  body.SetActive(false);
  body.SetActive(true);
  EXPECT_TRUE(animator.IsIn("idle"));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionTakesIt) {
  animator.SetBool("Asleep", true);
  animator.SetTrigger("Wave");
  RunFrames(5);
  EXPECT_TRUE(animator.IsTagged("Free"));
  EXPECT_EQ(glow, -1);

  // The trigger set earlier is still waiting, so the wave starts now without a second call.
  animator.SetBool("Asleep", false);
  RunSeconds(0.6f);
  EXPECT_TRUE(animator.IsTagged("Busy"));
  EXPECT_GT(glow, 0.5f);
  RunSeconds(1);
  // The one-second wave has ended, and the trigger was used up, or it would have started another.
  EXPECT_TRUE(animator.IsIn("idle"));
}

}  // namespace
}  // namespace vornly::testing
