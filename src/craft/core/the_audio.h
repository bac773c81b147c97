#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/object.h"

namespace vornly::QuarrowEngine {

/// Plays sounds on named channels, so that those of one kind replace each other instead of piling up, at the
/// saved game's volumes. Music and sound effects have separate channels. While it lives the saved master
/// volume is that of all the speaker plays, the interface's clicks too.
class TheAudio : public Component {
 public:
  static constexpr float kSoundVolume = 0.8f, kMusicVolume = 0.4f;

  static TheAudio* Get();
  /// For sounds that play on and on, a fire's or the night's, so that the saved volumes reach them too.
  static MixerGroup& Loops();
  /// These do nothing in a scene without a manager.
  static void SFX(std::string_view channel, const Asset<AudioClip>& audio, float volume = kSoundVolume);
  static void Music(std::string_view channel, const Asset<AudioClip>& audio, float volume = kMusicVolume);

  /// Without priority, a sound is dropped while its channel is playing.
  void PlaySFX(std::string_view channel, const Asset<AudioClip>& sound, float vol = kSoundVolume,
               bool priority = true);
  /// The music that is already playing plays on.
  void PlayMusic(std::string_view channel, const Asset<AudioClip>& music, float vol = kMusicVolume,
                 bool loop = true);
  void StopMusic(std::string_view channel);
  bool IsMusicPlaying(std::string_view channel) const;
  /// After the saved game's volumes have changed.
  void RefreshVolume();

  AudioSource* GetChannel(std::string_view channel) const { return Find(channels_sfx_, channel); }
  AudioSource* GetMusicChannel(std::string_view channel) const { return Find(channels_music_, channel); }

 private:
  struct Channel {
    Ref<AudioSource> source;
    float volume = 1;  // as last asked for
  };
  using Channels = std::map<std::string, Channel, std::less<>>;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  static AudioSource* Find(const Channels& channels, std::string_view name);
  Channel& Open(Channels& channels, std::string_view name, float volume);

  Channels channels_sfx_, channels_music_;
};

}  // namespace vornly::QuarrowEngine
