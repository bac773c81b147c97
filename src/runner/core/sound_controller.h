#pragma once

#include "engine/audio/audio_source.h"

namespace vornly::runner {

/// The runner's sounds, played by name, and its music.
class SoundController : public Component {
 public:
  static inline Ref<SoundController> Static;

  std::vector<Ref<AudioSource>> audioSources;  // two, so that a sound need not cut off the last
  std::vector<Asset<AudioClip>> Clips;
  std::vector<std::string> ClipsName;  // clip i is played for name i
  Ref<AudioSource> bgSound, coinsCount, jetPackSound, coinSoundSource;
  Asset<AudioClip> coinSound;

  void playSoundFromName(std::string_view name);
  void playCoinSound();
  void ToggleBGM();
  // A menu scene may have no music of its own.
  void PlayBG() {
    if (bgSound) bgSound->SetEnabled(true);
  }
  void CloseBG() {
    if (bgSound) bgSound->SetEnabled(false);
  }
  void StopBG() {
    if (bgSound) bgSound->volume = 0;
  }

 private:
  void OnCreate() override;
  void OnStart() override { Static = *this; }
};

/// Through `SoundController::Static`, when the scene has one.
void PlaySound(std::string_view name);

}  // namespace vornly::runner
