/*
 * Checks that a stored choice of animal decides who runs, and that every animal in the list has a
 * skinned model and reacts to the runner's triggers. All of them are created together, so one wait
 * serves the whole group.
 */
#include "app/talk/player_type.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"
#include "plays/runner/road_test.h"

namespace vornly::testing {
namespace {

TEST_F(RoadTest, EveryAnimalRunsJumpsAndFalls) {
  Start(kRoads[0], R"({"tutorials": 2, "PlayerIndex": 29})");
  EXPECT_THAT(Player().playerAnimator->object().name, ::testing::HasSubstr("Mandrill"))
      << "the chosen one runs";
  std::vector<Ref<Animator>> animals;
  for (const std::string_view name : app::kAnimalNames) {
    // Placed at x 20, away from the lanes where the chosen runner is.
    Object& runner = Template::Find(fmt::format("Runner/Animals/{}", name)).Instantiate(Vec3{20, 0, 0});
    ASSERT_TRUE(runner.GetInChildren<SkinnedMeshRenderer>()) << name;
    animals.emplace_back(runner.Get<Animator>());
  }
  for (const char* trigger : {"Jump", "Roll", "zhuangfei"}) {
    // Every animal is triggered before the wait, so that all have had the same 0.3 seconds when
    // their states are read.
    for (const Ref<Animator>& animal : animals) animal->SetTrigger(trigger);
    Wait(0.3f);
    for (const Ref<Animator>& animal : animals) EXPECT_NE(animal->state().name, "Run") << trigger;
  }
  EXPECT_EQ(log.TakeErrors(), 0);
}

}  // namespace
}  // namespace vornly::testing
