/*
 * Starts voices for sources and keeps passing them the source's fields while they sound. Begin
 * creates a voice, shares it with the mixer and lists the source in `sounding`, which SteerAll
 * walks. Stopping only marks voices as ended; the mixer then fades them out and lets go of its
 * share.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/core/registry.h"
#include "engine/scene/object.h"

namespace vornly {
namespace {

constexpr size_t kMostVoices = 12;  // of one source
constexpr float kWidestPan = 0.6f;

Registry<AudioSource> sounding;
Ref<AudioListener> listener;

}  // namespace

void AudioListener::OnEnable() { listener = this; }

void AudioSource::OnEnable() {
  if (play_on_enable) Play();
}

void AudioSource::Play() {
  if (main_voice_) main_voice_->ended = true;
  Begin(clip, 1, true);
}

void AudioSource::PlayOnce(Asset<AudioClip> sound, float volume_scale) {
  Begin(std::move(sound), volume_scale, false);
}

void AudioSource::Begin(Asset<AudioClip> sound, float volume_scale, bool is_main) {
  if (!sound || !enabled() || !object().active()) return;
  // At the limit the oldest voice ends, or the second oldest when the oldest is the main one;
  // Steer below then erases it.
  if (voices_.size() >= kMostVoices) voices_[voices_[0] == main_voice_ ? 1 : 0]->ended = true;
  const auto voice = voices_.emplace_back(new Voice{std::move(sound), volume_scale});
  if (is_main) main_voice_ = voice;
  sounding.Add(this);
  // Gains must be set before the mixer gets the voice, since it starts at the gain it finds
  // instead of gliding up from 0.
  Steer();
  Audio::Add(voice);
}

void AudioSource::Stop() {
  for (const auto& voice : voices_) voice->ended = true;
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(voices_, [](const auto& voice) { return !voice->ended; });
}

float AudioSource::PlaybackTime() const {
  return main_voice_ && !main_voice_->ended ? static_cast<float>(main_voice_->frame / main_voice_->clip->rate)
                                            : 0;
}

void AudioSource::SteerAll() {
  for (AudioSource& source : sounding) source.Steer();
}

void AudioSource::Steer() {
  std::erase_if(voices_, [](const auto& voice) { return voice->ended.load(); });
  if (voices_.empty()) sounding.Remove(this);

  const Vec2 gain = Placement() * (mute ? 0 : Clamp01(volume));
  for (const auto& voice : voices_) {
    voice->group = group;
    voice->left_gain = gain.x * voice->volume_scale;
    voice->right_gain = gain.y * voice->volume_scale;
    // A pitch of 0 or less holds the voice in place, since the mixer's step becomes 0.
    voice->pitch = pitch > 0 ? std::min(pitch, 8.f) : 0;
    voice->loops = loop && voice == main_voice_;
  }
}

Vec2 AudioSource::Placement() const {
  if (!spatial || !listener) return Vec2{1};
  const Vec3 offset = object().position() - listener->object().position();
  const float nearness = 1 - InverseLerp(near_distance, far_distance, Length(offset));
  const float pan = Dot(Normalized(offset), listener->object().right()) * kWidestPan;
  // Directly to the right, pan is 0.6, giving 0.4 left and 1 right. At 22.5, halfway between 5 and
  // 40, a nearness of 0.5 quarters both.
  return Vec2{Clamp01(1 - pan), Clamp01(1 + pan)} * nearness * nearness;
}

}  // namespace vornly
