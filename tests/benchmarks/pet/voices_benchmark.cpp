#include <benchmark/benchmark.h>

#include "app/talk/ui_mixer.h"
#include "content/pet/voices.h"

namespace vornly {
namespace {

// One second of speech-like sound through each voice, a mixer block at a time, as the speaker's thread does
// it.
void BM_VoicePreset(benchmark::State& state) {
  const std::string preset(app::kVoicePresets[state.range(0)]);
  state.SetLabel(preset);
  MixerGroup& group = content::VoiceGroup(preset);
  constexpr int kRate = 48000, kBlock = 512;
  std::vector<Vec2> block(kBlock);
  for (auto _ : state) {
    for (int start = 0; start < kRate; start += kBlock) {
      for (int i = 0; i < kBlock; ++i) {
        const float t = float(start + i) / kRate;
        block[i] = Vec2(0.3f * std::sin(t * 2 * 3.14159f * 220) * std::sin(t * 2 * 3.14159f * 3));
      }
      for (Effect& effect : group.effects) effect(block);
      benchmark::DoNotOptimize(block.data());
    }
  }
}
BENCHMARK(BM_VoicePreset)->DenseRange(0, int(app::kVoicePresets.size()) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornly
