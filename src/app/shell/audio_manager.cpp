/*
 * Applies one mute switch to both mixers and to the sky's own two volumes, which are set directly
 * on the sky.
 */
#include "app/shell/audio_manager.h"

#include "services/sky/sky.h"

namespace vornly::app {

void AudioManager::SetMuted(bool muted) {
  muted_ = muted;
  const float decibels = muted ? AudioMixer::kSilent : 0;
  MixerSound->SetDecibels("SoundVolume", decibels);
  MixerMusic->SetDecibels("MusicVolume", decibels);
  if (Sky* sky = Sky::Instance.get()) {
    sky->ambient_volume = muted ? 0 : 0.5f;
    sky->weather_volume = muted ? 0 : 1;
  }
}

}  // namespace vornly::app
