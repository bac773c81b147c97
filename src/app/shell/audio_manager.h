#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"

namespace vornly::app {

/// The pet scene's interface sounds, and the switch that quietens its world while the pet listens.
class AudioManager : public Component {
 public:
  static inline Ref<AudioManager> Instance;

  Ref<AudioSource> AudioSet;
  Asset<AudioClip> ClickClip;
  AudioMixer* MixerSound = nullptr;
  AudioMixer* MixerMusic = nullptr;

  void MuteAllAudio() { SetMuted(true); }
  void UnMuteAllAudio() { SetMuted(false); }
  void PlayClickSound() { PlaySound(ClickClip); }
  void PlaySound(const Asset<AudioClip>& clip, float volume = 1) { AudioSet->PlayOnce(clip, volume); }

 private:
  void OnCreate() override { Instance = this; }
  /// What the scene set while it was built reaches the sky, which is made later.
  void OnStart() override { SetMuted(muted_); }
  void SetMuted(bool muted);

  bool muted_ = false;
};

}  // namespace vornly::app
