#pragma once

#include "craft/core/chance.h"
#include "craft/world/selectable.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/renderer.h"
#include "engine/render/see_through.h"

namespace vornly::QuarrowEngine {

/// Fades its object while that stands between the camera and what the camera follows.
class TransparentBehindFX : public SeeThrough {
 public:
  float distance = 5;
  float refresh_rate = 0.25f;

 private:
  // One hook for the looking and the fading: a world has thousands of these.
  void OnLateFrame() override;

  SlowTimer timer_{0};
};

/// On an equipped item's model: shows `fx` while its player plays the animation `anim`.
class ItemAnimFX : public Component {
 public:
  std::string anim;
  Ref<Object> fx;

 private:
  void OnStart() override;
};

/// Keeps its object, such as rain, where the camera looks.
class CameraFX : public Component {
  void OnFrame() override;
};

/// Plays a sound for each marker that its object's animator passes.
class PlayAudioAnim : public Component {
 public:
  std::string channel = "animation";
  float volume = 0.8f;
  std::unordered_map<std::string, Asset<AudioClip>> sounds;  // by marker

  void PlaySound(const Asset<AudioClip>& clip) const;
  void PlayMusic(const Asset<AudioClip>& clip) const;

 private:
  void OnStart() override;
};

/// Destroys its object after some seconds.
class SpawnFX : public Component {
 public:
  float lifetime = 5;

 private:
  void OnStart() override { object().Destroy(lifetime); }
};

class SpriteShadow : public Component {
  void OnStart() override;
};

}  // namespace vornly::QuarrowEngine
