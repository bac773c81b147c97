/*
 * Plays the puzzle's music and sounds through two separate sources, whose volumes are read from
 * the settings once, on creation. UIDragMenu writes the same two keys, so a choice made in the
 * menu takes effect when the puzzle is next built.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/host/settings.h"

namespace vornly::DDP {

inline constexpr char kMusicVolumeKey[] = "PuzzleMusicVolume";
inline constexpr char kSoundVolumeKey[] = "PuzzleSoundVolume";

/// The puzzle's music and sounds, at the volumes chosen in its menu.
class AudioManager : public Component {
 public:
  Ref<AudioSource> _musicPlaybackSource, _sfxPlaybackSource;

  void PlaySFXSound(const Asset<AudioClip>& clip) { _sfxPlaybackSource->PlayOnce(clip); }
  void PlayMusic(const Asset<AudioClip>& clip) {
    // Without a clip, whatever is playing goes on.
    if (!clip) return;
    _musicPlaybackSource->clip = clip;
    _musicPlaybackSource->Play();
  }
  // Muting leaves the volume untouched, so switching back on restores the chosen level.
  void ToggleSFX(bool on) { _sfxPlaybackSource->mute = !on; }
  void ToggleMusic(bool on) { _musicPlaybackSource->mute = !on; }

 private:
  void OnCreate() override {
    _sfxPlaybackSource->volume = Settings::GetFloat(kSoundVolumeKey, 1);
    _musicPlaybackSource->volume = Settings::GetFloat(kMusicVolumeKey, 1);
  }
};

}  // namespace vornly::DDP
