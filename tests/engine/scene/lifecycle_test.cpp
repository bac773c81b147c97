/*
 * Records the hooks of components as text and compares their order with what is expected across
 * building, frames, destruction and scene changes. Teller adds to the shared story, and Told hands
 * it over and empties it, so a check sees just what happened since the last one. EachFrame instead
 * runs any code inside a frame.
 */
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace vornly::testing {
namespace {

std::string story;

std::string Told() { return std::exchange(story, ""); }

class Teller : public Component {
  void Tell(const char* what) { story += object().name + "." + what + " "; }
  void OnCreate() override { Tell("create"); }
  void OnEnable() override { Tell("enable"); }
  void OnStart() override { Tell("start"); }
  void OnPhysicsStep() override { Tell("step"); }
  void OnFrame() override { Tell("frame"); }
  void OnLateFrame() override { Tell("late"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }
};

class EachFrame : public Component {
 public:
  // Must be set before the next frame, as calling an empty std::function throws.
  std::function<void()> call;

 private:
  void OnFrame() override { call(); }
};

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, ATemplateIsBuiltThenCreatedThenStarted) {
  const Template pair("Things/a", [](Object& a) {
    a.Add<Teller>();
    a.AddChild("b").Add<Teller>().SetEnabled(false);
    Object& c = a.AddChild("c");
    c.Add<Teller>();
    c.SetActive(false);
    story += "built ";
  });
  // Asking for the sample runs the builder, but no hooks, and a search of the scene does not find
  // it.
  EXPECT_TRUE(pair.Sample().Get<Teller>());
  EXPECT_FALSE(FindInScene<Teller>(Search::All));
  EXPECT_EQ(Told(), "built ");

  const Ref<Object> a = pair.Instantiate();
  // b is disabled, so it is created but not enabled; c is inactive and hears nothing, not even a
  // destroy later on.
  EXPECT_EQ(Told(), "built a.create a.enable b.create ");
  RunFrames();
  EXPECT_EQ(Told(), "a.start a.step a.frame a.late ");

  a->Destroy();
  // Destroy waits for the end of the frame, so a still runs its hooks once more before it goes.
  EXPECT_TRUE(a);
  RunFrames();
  EXPECT_EQ(Told(), "a.step a.frame a.late a.disable a.destroy b.destroy ");
  Object::Create("takes the slot");
  // A new object that reuses the slot must not bring the old reference back to life.
  EXPECT_FALSE(a);
}

TEST_F(LifecycleTest, AtTimeScaleZeroFramesRunWithoutSteps) {
  Object::Create("a").Add<Teller>();
  Time::SetScale(0);
  RunFrames();
  EXPECT_EQ(Told(), "a.create a.enable a.start a.frame a.late ");
  EXPECT_EQ(Time::Delta(), 0);

  Time::SetScale(1);
  engine.RunFrame(5, false);
  // A frame of 5 seconds is cut down to a third of a second.
  EXPECT_FLOAT_EQ(Time::Delta(), 1 / 3.f);
}

TEST_F(LifecycleTest, AHookMayDestroyItselfAndOthersAndAFaultEndsOnlyThatCall) {
  Object& first = Object::Create("first");
  const Ref<Object> second = Object::Create("second");
  int survivor_calls = 0;
  first.Add<EachFrame>().call = [&] {
    second->DestroyNow();
    first.DestroyNow();
    // second is already gone, so this logs the missing reference and ends the call. third must
    // still run in the same frame, and in the next one first is no longer there to fail again.
    second->SetActive(false);
  };
  second->Add<EachFrame>().call = [] { FAIL(); };
  Object::Create("third").Add<EachFrame>().call = [&] { ++survivor_calls; };
  RunFrames(2);
  EXPECT_EQ(survivor_calls, 2);
  EXPECT_EQ(log.TakeErrors("missing reference"), 1);
}

TEST_F(LifecycleTest, AHeldSceneWaitsStartsUnpausedAndKeptObjectsOutliveTheChange) {
  int preloaded = 0;
  const auto build = [] {
    Object::Create("a").Add<Teller>();
    Object::Create("b").Add<Teller>();
  };
  Scenes::Register({"Next", build, Orientation::Portrait, {2, [&] { ++preloaded; }}});
  const Ref<Object> kept = Object::Create("kept"), lost = Object::Create("lost");
  kept->KeepAcrossScenes();

  const auto load = Scenes::LoadAsync("Next");
  load->allow_activation = false;
  RunFrames();
  EXPECT_EQ(preloaded, 1);
  RunFrames(5);
  // Held back, loading stops at 0.9 and the old scene's objects live on, however many frames pass.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(lost);

  Time::SetScale(0);  // a pause of the scene being left stays behind with it
  load->allow_activation = true;
  RunFrames();
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  EXPECT_EQ(Time::Scale(), 1);
  // Both objects are created and enabled before either one starts. No frame hook has run yet in
  // the frame that changes the scene.
  EXPECT_EQ(Told(), "a.create a.enable b.create b.enable a.start b.start ");
  EXPECT_TRUE(kept && !lost);

  EXPECT_FALSE(Scenes::LoadAsync("Nowhere"));
  EXPECT_EQ(log.TakeErrors("Nowhere"), 1);
}

}  // namespace
}  // namespace vornly::testing
