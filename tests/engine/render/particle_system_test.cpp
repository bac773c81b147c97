/*
 * Runs particle systems for set times and checks how many particles live, where they are and what
 * the picture shows. The last two tests set rate to 0 and call Emit(1), so that one known particle
 * is on screen.
 */
#include "engine/render/particle_system.h"

#include "drawing_test.h"

namespace vornly::testing {
namespace {

using ParticleTest = DrawingTest;

TEST_F(ParticleTest, ARateHoldsAcrossCyclesAndStoppingLetsTheRestLiveOn) {
  auto& system = Object::Create("Smoke").Add<ParticleSystem>();
  system.rate = 20;
  system.duration = 0.3f;
  system.lifetime = 2;
  system.prewarm = true;
  for (const float seconds : {kFrame, 3.f}) {
    RunSeconds(seconds);
    // 20 a second, living 2 seconds, makes 40: at the first frame thanks to prewarm, and still
    // after 3 more seconds, which span ten cycles of 0.3.
    EXPECT_NEAR(system.particles().size(), 40, 2);
  }
  system.Stop();
  RunSeconds(1);
  // One second after Stop the older half has died. At 2.1 seconds the rest are past their life of
  // 2 as well.
  EXPECT_NEAR(system.particles().size(), 20, 2);
  RunSeconds(1.1f);
  EXPECT_FALSE(system.playing());
}

TEST_F(ParticleTest, ABurstFallsAndThenDestroysItsObjectWithoutTouchingSharedChance) {
  // A copy of the shared generator. If both give the same bits at the end, the system drew nothing
  // from the shared one.
  Random untouched = Random::Shared();
  const Ref<ParticleSystem> system = Object::Create("Puff").Add<ParticleSystem>();
  system->loops = false;
  system->duration = 0.1f;
  system->rate = 0;
  system->bursts = {{0, 12}};
  system->speed = 0;
  system->lifetime = 1.5f;
  system->gravity = 1;
  system->destroy_when_done = true;
  RunSeconds(1);
  ASSERT_EQ(system->particles().size(), 12);
  // A fall of one second covers 9.8 / 2 = 4.9 units; the slack allows for moving in steps.
  EXPECT_THAT(system->particles()[0].position, IsNear({0, -4.9f, 0}, 0.2f));
  RunSeconds(0.6f);
  EXPECT_FALSE(system);
  EXPECT_EQ(Random::Shared().Bits(), untouched.Bits());
}

TEST_F(ParticleTest, OnlyLocalParticlesFollowTheirObjectAndStreaksLieAlongTheirMotion) {
  for (const bool world_space : {true, false}) {
    auto& system = Object::Create("Spark").Add<ParticleSystem>();
    system.world_space = world_space;
    system.rate = system.cone_angle = 0;
    system.size = 1;
    system.colors = {kGreen};
    system.facing = ParticleSystem::Facing::Motion;
    system.stretch = 8;
    system.Emit(1);
    system.object().SetPosition({2, 0, 0});
    Draw();
    // Half a particle of size 1 reaches 0.5, so y = 1.5 is covered only by a streak stretched
    // along its motion.
    EXPECT_THAT(At({0, 1.5f, 0}), Shows(world_space ? kGreen : kBlack));
    EXPECT_THAT(At({2, 1.5f, 0}), Shows(world_space ? kBlack : kGreen));
    system.object().DestroyNow();
  }
}

TEST_F(ParticleTest, ParticlesNearTheEyeFadeAway) {
  struct Case {
    float z, near_fade;
    Color shown;
  };
  for (const auto& [z, near_fade, shown] :
       {Case{-9.5f, 0, kGreen}, Case{-9.5f, 4, kBlack}, Case{0, 4, kGreen}}) {
    auto& system = Object::Create("Drop").SetPosition({0, 0, z}).Add<ParticleSystem>();
    system.rate = system.cone_angle = 0;
    system.speed = 0;
    // Half a unit from the eye, 0.2 looks as wide as 4 would at the origin.
    system.size = z < -5 ? 0.2f : 2;
    system.colors = {kGreen};
    system.near_fade = near_fade;
    system.Emit(1);
    Draw();
    EXPECT_THAT(At({0, 0, z}), Shows(shown)) << z << " " << near_fade;
    system.object().DestroyNow();
  }
}

}  // namespace
}  // namespace vornly::testing
