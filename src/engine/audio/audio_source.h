#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace vornly {

struct MixerGroup;
struct Voice;

/// Plays clips from its object's place, on real time. Its fields may change while it plays. Disabling it
/// stops it.
class AudioSource : public Component {
 public:
  Asset<AudioClip> clip;
  MixerGroup* group = nullptr;  // none: straight to the speaker
  float volume = 1;
  float pitch = 1;  // changes the speed too
  bool loop = false;
  bool mute = false;
  bool play_on_enable = false;

  /// Fades from `near_distance` to nothing at `far_distance` from the `AudioListener`, and pans.
  bool spatial = false;
  float near_distance = 5;
  float far_distance = 40;

  /// `clip`, from its start. Without a clip, or while disabled, nothing plays.
  void Play();
  /// Over whatever else is playing.
  void PlayOnce(Asset<AudioClip> sound, float volume_scale = 1);
  /// This acts on sounds played once too.
  void Stop();
  bool IsPlaying() const;
  /// Seconds into `clip`; 0 when it is not playing.
  float PlaybackTime() const;

  /// For the engine: passes the fields of every sounding source on to the mixer.
  static void SteerAll();

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Begin(Asset<AudioClip> sound, float volume_scale, bool is_main);
  void Steer();
  Vec2 Placement() const;

  std::vector<std::shared_ptr<Voice>> voices_;
  std::shared_ptr<Voice> main_voice_;
};

/// Where spatial sources are heard from. The one enabled last counts.
class AudioListener : public Component {
  void OnEnable() override;
};

}  // namespace vornly
