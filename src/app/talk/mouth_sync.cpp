/*
 * Turns the voice being played into a jaw angle, late in each frame. Loudness finds the peak of a
 * short stretch of the clip, and OnLateFrame scales it against the loudest peak since talking
 * began.
 */
#include "app/talk/mouth_sync.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace vornly::app {
namespace {

constexpr float kVoiceDelay = 0.08f;  // what a pitch shift adds on the way to the speaker
constexpr float kWindow = 0.03f;
constexpr float kQuiet = 0.04f, kSoftestSpeech = 0.15f;

}  // namespace

void MouthSync::OnCreate() { animator_ = object().Get<Animator>(); }

void MouthSync::OnLateFrame() {
  if (!animator_->GetBool("Speak")) {
    opening_ = loudest_ = 0;
    return;
  }
  const float loudness = Loudness();
  loudest_ = std::max({loudest_, loudness, kSoftestSpeech});
  // With loudest_ at 0.5 the jaw aims fully open from 0.4, and half open at 0.22. The floor of
  // 0.15 keeps the upper bound at 0.12 or more, above kQuiet.
  opening_ = Lerp(opening_, InverseLerp(kQuiet, 0.8f * loudest_, loudness), 28 * Time::UnscaledDelta());
  jaw->SetLocalRotation(Euler(widest * opening_, 0, 0));
}

float MouthSync::Loudness() const {
  if (!voice->clip || !voice->IsPlaying()) return 0;
  const AudioClip& clip = *voice->clip;
  // At 10000 frames a second, 1 s into the clip, about frames 8900 to 9200 are read.
  const int end =
      std::clamp(FloorToInt((voice->PlaybackTime() - kVoiceDelay) * clip.rate), 0, clip.frame_count());
  float peak = 0;
  for (int i = std::max(end - FloorToInt(kWindow * clip.rate), 0); i < end; ++i) {
    peak = std::max(peak, std::abs(clip.samples[i * clip.channels]));
  }
  return peak;
}

}  // namespace vornly::app
