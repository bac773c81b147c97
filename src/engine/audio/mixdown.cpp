/*
 * Mixes voices into blocks of stereo frames. Render takes in new arrivals, sums each voice into
 * its group's bus or straight into the output, runs the buses through their effects, then applies
 * the volume and the limiter. The lock guards just the arrivals and the history and is not held
 * while mixing, so Add need not wait for a whole block.
 */
#include "engine/audio/mixdown.h"

#include "engine/audio/mixer.h"

namespace vornly {
namespace {

constexpr float kInaudible = 1e-5f;
constexpr size_t kLongestGap = kMixRate;  // between two sounds of one effect's tail
constexpr float kGlide = 1 / 96.f;        // of the way to a new gain, each frame

}  // namespace

void Mixdown::Add(std::shared_ptr<Voice> voice) {
  const std::lock_guard lock(mutex_);
  arrivals_.push_back(std::move(voice));
}

std::array<float, Mixdown::kHistory> Mixdown::History() const {
  const std::lock_guard lock(mutex_);
  return history_;
}

void Mixdown::Render(std::span<Vec2> out) {
  {
    const std::lock_guard lock(mutex_);
    for (auto& voice : arrivals_) {
      if (voice->ended) continue;
      // Begins at its target, so that the glide does not soften the attack of a sound.
      voice->gain = {voice->left_gain.load(), voice->right_gain.load()};
      voices_.push_back(std::move(voice));
    }
    arrivals_.clear();
  }

  std::ranges::fill(out, Vec2{});
  for (Bus& bus : buses_) bus.frames.assign(out.size(), Vec2{});
  for (const auto& voice : voices_) {
    MixerGroup* group = voice->group;
    RenderVoice(*voice, group ? FramesOf(*group, out.size()) : out);
  }
  for (Bus& bus : buses_) RenderBus(bus, out);
  const float volume = volume_;
  for (Vec2& frame : out) {
    gain_ += (volume - gain_) * kGlide;
    frame *= gain_;
  }
  limiter_(out);

  // An ended voice stays until its glide has made it quiet: from a gain of 1 on one side that
  // takes about 440 frames, or 10 ms.
  std::erase_if(voices_, [](auto& voice) { return voice->ended && Length(voice->gain) < 0.01f; });
  std::erase_if(buses_, [](const Bus& bus) { return bus.quiet_frames > kLongestGap; });

  const std::lock_guard lock(mutex_);
  // A block of 256 moves the history along by 256; one of 1024 or more replaces it whole.
  const size_t fresh = std::min(out.size(), kHistory);
  std::shift_left(history_.begin(), history_.end(), fresh);
  std::ranges::transform(out.last(fresh), history_.end() - fresh, &Vec2::x);
}

std::span<Vec2> Mixdown::FramesOf(MixerGroup& group, size_t count) {
  auto bus = std::ranges::find(buses_, &group, &Bus::group);
  if (bus == buses_.end()) {
    bus = buses_.insert(bus, {&group, std::vector(count, Vec2{}), DecibelsToGain(group.decibels)});
  }
  bus->quiet_frames = 0;
  return bus->frames;
}

void Mixdown::RenderVoice(Voice& voice, std::span<Vec2> out) {
  const AudioClip& clip = *voice.clip;
  const Vec2 target = voice.ended ? Vec2{} : Vec2{voice.left_gain.load(), voice.right_gain.load()};
  const double step = static_cast<double>(voice.pitch) * clip.rate / kMixRate;
  const bool loops = voice.loops && clip.frame_count() > 0;
  double frame = voice.frame;

  // An unheard voice still moves on, so that it is in the right place when it is heard again.
  if (Length(target) + Length(voice.gain) < kInaudible) {
    frame += step * out.size();
  } else {
    for (Vec2& sum : out) {
      voice.gain += (target - voice.gain) * kGlide;
      sum += clip.Sample(frame, loops) * voice.gain;
      frame += step;
    }
  }
  voice.frame = loops ? std::fmod(frame, clip.frame_count()) : frame;
  if (!loops && frame >= clip.frame_count()) voice.ended = true;
}

void Mixdown::RenderBus(Bus& bus, std::span<Vec2> out) {
  // Runs on silent input too, so that echoes ring out after the last voice.
  for (Effect& effect : bus.group->effects) effect(bus.frames);
  const float target = DecibelsToGain(bus.group->decibels);
  float peak = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    // Steady steps of 1/1536 take the gain from 0 to 1 in about 35 ms.
    bus.gain = MoveTowards(bus.gain, target, kGlide / 16);
    out[i] += bus.frames[i] * bus.gain;
    peak = std::max(peak, std::abs(bus.frames[i].x));
  }
  bus.quiet_frames = peak < kInaudible ? bus.quiet_frames + out.size() : 0;
}

}  // namespace vornly
