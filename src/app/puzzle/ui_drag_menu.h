/*
 * Declares the menu shown before the puzzle, which passes its choices on through the settings.
 * Both ways out go through LeaveFor, so they share the click sound and the hiding of the banners.
 */
#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace vornly::DDP {

/// Chooses the puzzle's picture and its two volumes.
class UIDragMenu : public Component {
 public:
  Ref<Slider> MusicSlider, SoundSlider;
  Ref<AudioSource> MusicAudio, SoundAudio;
  Asset<AudioClip> ClickClip;
  Ref<Icon> MusicButton, SoundButton;
  // Indexed by IsMuted, so the order of the two must be kept.
  std::array<std::string, 2> MusicSprites, SoundSprites;  // audible, then muted

  void EnterGame(std::string_view TextureName);
  void ExitGame() { LeaveFor("LoadingSceneBack"); }
  void OnMusicValueChanged(float volume);
  void OnSoundValueChanged(float volume);

 private:
  void OnStart() override;
  void LeaveFor(std::string_view scene);
};

}  // namespace vornly::DDP
