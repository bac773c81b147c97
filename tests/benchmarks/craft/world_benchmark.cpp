#include <benchmark/benchmark.h>

#include "craft/core/generation/world_generator.h"
#include "craft/player/player_character.h"
#include "craft/world/creatures/character.h"
#include "craft/world/selectable.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "support/temp_folder.h"

namespace vornly::QuarrowEngine {
namespace {

/// The game, without drawing, in that scene. There is one game in a process, which the benchmarks share.
drive::Driver& GameIn(const std::string& scene) {
  static const testing::TempFolder data;
  static drive::Driver driver([] {
    drive::DriverOptions options;
    options.game.engine.data_folder = data.path();
    options.game.scene = "Meadow";
    options.draw = false;
    return options;
  }());
  Scenes::Load(scene);
  driver.Wait(1);
  return driver;
}

// The whole of "Wilds" as a visit makes it: zones, ground, walls, scattered objects, their ids and the
// navigation mesh.
void WildsGenerated(benchmark::State& state) {
  GameIn("Wilds");
  WorldGenerator& generator = *WorldGenerator::Get();
  int seed = 1;
  for (auto _ : state) generator.GenerateRandomWorld(seed++);
  state.counters["selectables"] = static_cast<double>(generator.world->GetAllInChildren<Selectable>().size());
}
BENCHMARK(WildsGenerated)->Unit(benchmark::kMillisecond)->Iterations(5);

// A frame without drawing, with a hundred creatures of every kind awake around the player, who stands still.
void HundredCreaturesAwake(benchmark::State& state) {
  drive::Driver& driver = GameIn("Meadow");
  const Vec3 center = PlayerCharacter::GetFirst()->GetPosition();
  const auto kinds = CharacterData::GetAll();
  Random random(3);
  for (int i = 0; i < 100; ++i) {
    const Vec3 place = center + Euler(0, random.Range(0.f, 360.f), 0) * Vec3{0, 0, random.Range(4.f, 20.f)};
    Character::Create(kinds[i % kinds.size()], place);
  }
  driver.Wait(2);
  for (auto _ : state) driver.RunFrames();
  state.counters["creatures"] = static_cast<double>(Character::GetAll().size());
}
BENCHMARK(HundredCreaturesAwake)->Unit(benchmark::kMillisecond)->Iterations(450);

}  // namespace
}  // namespace vornly::QuarrowEngine
