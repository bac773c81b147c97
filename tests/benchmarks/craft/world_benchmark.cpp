#include <benchmark/benchmark.h>

#include "craft/core/generation/world_generator.h"
#include "craft/world/selectable.h"
#include "drive/driver.h"
#include "support/temp_folder.h"

namespace vornly::QuarrowEngine {
namespace {

// The whole of "Wilds" as a visit makes it: zones, ground, walls, scattered objects, their ids and the
// navigation mesh.
void WildsGenerated(benchmark::State& state) {
  testing::TempFolder data;
  drive::DriverOptions options;
  options.game.engine.data_folder = data.path();
  options.game.scene = "Wilds";
  options.draw = false;
  drive::Driver driver(options);
  WorldGenerator& generator = *WorldGenerator::Get();
  int seed = 1;
  for (auto _ : state) generator.GenerateRandomWorld(seed++);
  state.counters["selectables"] = static_cast<double>(generator.world->GetAllInChildren<Selectable>().size());
}
BENCHMARK(WildsGenerated)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace vornly::QuarrowEngine
