#include <benchmark/benchmark.h>

#include "craft/core/save/save_format.h"
#include "engine/core/file.h"
#include "support/temp_folder.h"

namespace vornly::QuarrowEngine {
namespace {

// A game with that many dropped items, each with strings of its own, as a long game leaves them.
PlayerData GameWith(int records) {
  PlayerData data;
  data.filename = "player";
  for (int i = 0; i < records; ++i) {
    const std::string uid = fmt::format("uid{:012}", i);
    data.dropped_items[uid] = {{uid, "Wilds", Vec3(i % 400, 0, i / 400)}, "stone", 1 + i % 20, 0.5f};
  }
  return data;
}

// Encoding and the safe write: beside the file, synced, renamed over it.
void SaveWritten(benchmark::State& state) {
  const PlayerData data = GameWith(static_cast<int>(state.range(0)));
  testing::TempFolder folder;
  for (auto _ : state) {
    if (WriteFileSafely(folder.path() / "player.quarrow", EncodeSave(data)))
      state.SkipWithError("not written");
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SaveWritten)->Unit(benchmark::kMillisecond)->RangeMultiplier(10)->Range(100, 10000)->Complexity();

void SaveRead(benchmark::State& state) {
  testing::TempFolder folder;
  const auto path = folder.path() / "player.quarrow";
  if (WriteFileSafely(path, EncodeSave(GameWith(static_cast<int>(state.range(0)))))) state.SkipWithError("");
  for (auto _ : state) benchmark::DoNotOptimize(DecodeSave(ReadFile(path).value()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SaveRead)->Unit(benchmark::kMillisecond)->RangeMultiplier(10)->Range(100, 10000)->Complexity();

}  // namespace
}  // namespace vornly::QuarrowEngine
