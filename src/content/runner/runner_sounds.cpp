/*
 * Creates one object that carries the runner's SoundController and all its audio sources, then
 * fills in the controller's clips and references. Effects go through the "Sound" mixer and music
 * through "Music", so the two can be set apart.
 */
#include "content/runner/runner_sounds.h"

#include "engine/audio/mixer.h"
#include "engine/scene/object.h"
#include "runner/core/sound_controller.h"

namespace vornly::content {

using namespace runner;

void AddRunnerSounds() {
  Object& audio = Object::Create("Sounds");
  auto& sounds = audio.Add<SoundController>();
  MixerGroup& effects = AudioMixer::Named("Sound").Group("SoundVolume");
  for (int i = 0; i < 2; ++i) {
    auto& source = audio.Add<AudioSource>();
    source.group = &effects;
    sounds.audioSources.emplace_back(source);
  }
  const std::pair<const char*, const char*> kNamed[] = {
      {"Click", "Sounds/Click"},         {"GameOver", "Sounds/RunnerGameOver"},
      {"Jump", "Sounds/RunnerJump"},     {"roll", "Sounds/RunnerRoll"},
      {"swipe", "Sounds/RunnerSwipe"},   {"PickUp", "Sounds/RunnerPickUp"},
      {"Pot", "Sounds/RunnerPot"},       {"hit", "Sounds/RunnerHit"},
      {"yun", "Sounds/RunnerDizzy"},     {"jumpTrigger", "Sounds/RunnerPad"},
      {"Shuriken", "Sounds/RunnerThrow"}};
  // The two lists are parallel: a name and its clip share an index, so they must grow together.
  for (const auto& [name, clip] : kNamed) {
    sounds.ClipsName.emplace_back(name);
    sounds.Clips.push_back(AudioClip::Load(clip));
  }
  const auto looping = [&](const char* clip, float volume, bool playing) -> AudioSource& {
    auto& source = audio.Add<AudioSource>();
    source.clip = AudioClip::Load(clip);
    source.group = &effects;
    // With play_on_enable set, enabling the source is what starts the loop.
    source.loop = source.play_on_enable = true;
    source.volume = volume;
    source.SetEnabled(playing);
    return source;
  };
  sounds.bgSound = looping("Music/Runner", 0.55f, true);
  // Replaces the effects group that the helper has just set.
  sounds.bgSound->group = &AudioMixer::Named("Music").Group("MusicVolume");
  // Runs from the start at volume 0, so raising the volume is enough to hear it.
  sounds.jetPackSound = looping("Sounds/RunnerJet", 0, true);
  // Stays silent until something enables it.
  sounds.coinsCount = looping("Sounds/RunnerCount", 0.6f, false);
  auto& coins = audio.Add<AudioSource>();
  coins.group = &effects;
  sounds.coinSoundSource = coins;
  sounds.coinSound = AudioClip::Load("Sounds/RunnerCoin");
}

}  // namespace vornly::content
