#include <benchmark/benchmark.h>

#include "engine/host/settings.h"
#include "support/temp_folder.h"

namespace vornly {
namespace {

/// A settings file of that many keys, as the game would write it.
std::filesystem::path SettingsWith(const testing::TempFolder& folder, int keys) {
  const auto file = folder.path() / "settings.json";
  Settings::Open(file);
  for (int i = 0; i < keys; ++i) Settings::SetInt(fmt::format("MeetTime{:08}", i), i);
  Settings::Save();
  return file;
}

/// From a hundred keys to a hundred thousand, so that the growth shows.
void AtSizes(benchmark::internal::Benchmark* sizes) {
  sizes->Unit(benchmark::kMillisecond)->RangeMultiplier(10)->Range(100, 100'000)->Complexity();
}

// What the game does at start: read the file and parse every key.
void SettingsOpened(benchmark::State& state) {
  testing::TempFolder folder;
  const auto file = SettingsWith(folder, static_cast<int>(state.range(0)));
  for (auto _ : state) Settings::Open(file);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SettingsOpened)->Apply(AtSizes);

// A change, written out safely: beside the file, synced, renamed over it.
void SettingsSaved(benchmark::State& state) {
  testing::TempFolder folder;
  SettingsWith(folder, static_cast<int>(state.range(0)));
  int change = 0;
  for (auto _ : state) {
    Settings::SetInt("Changed", ++change);
    Settings::Save();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SettingsSaved)->Apply(AtSizes);

}  // namespace
}  // namespace vornly
