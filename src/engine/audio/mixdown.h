#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/effects.h"
#include "engine/audio/voice.h"

namespace vornly {

/// Turns voices into what the speaker plays: voices into groups, groups through their effects, the sum
/// through a limiter. `Render` belongs to one thread; the rest may be called from another.
class Mixdown {
 public:
  static constexpr size_t kHistory = 1024;

  void Add(std::shared_ptr<Voice> voice);
  /// Of the sum, from 0 to 1, which glides there.
  void SetVolume(float volume) { volume_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.f, 1.f); }
  /// The left channel's latest samples, oldest first.
  std::array<float, kHistory> History() const;

  void Render(std::span<Vec2> out);

 private:
  struct Bus {
    MixerGroup* group;
    std::vector<Vec2> frames;
    float gain = 0;
    size_t quiet_frames = 0;
  };

  std::span<Vec2> FramesOf(MixerGroup& group, size_t count);
  static void RenderVoice(Voice& voice, std::span<Vec2> out);
  static void RenderBus(Bus& bus, std::span<Vec2> out);

  std::vector<std::shared_ptr<Voice>> voices_;
  std::vector<Bus> buses_;  // only groups that sound, or still ring
  Effect limiter_ = Effects::Limiter(0.95f);
  std::atomic<float> volume_ = 1;
  float gain_ = 1;

  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Voice>> arrivals_;
  std::array<float, kHistory> history_{};
};

}  // namespace vornly
