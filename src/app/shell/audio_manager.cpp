#include "app/shell/audio_manager.h"

namespace vornly::app {

void AudioManager::SetMuted(bool muted) {
  const float decibels = muted ? AudioMixer::kSilent : 0;
  MixerSound->SetDecibels("SoundVolume", decibels);
  MixerMusic->SetDecibels("MusicVolume", decibels);
}

}  // namespace vornly::app
