/*
 * Provides the sound and the cameras that a pet scene starts from. One real camera carries a mixer
 * that blends two virtual views, and the caller gets both views as references to hand on. The
 * audio object holds two sources, one for clicks and one for looping music, each sent to its own
 * mixer.
 */
#include "content/pet/pet_stage.h"

#include "app/shell/audio_manager.h"
#include "app/walk/creature_kit.h"
#include "content/pet/meadow.h"
#include "engine/render/camera.h"
#include "engine/render/flare_layer.h"
#include "services/camera_rig/mixing_camera.h"

namespace vornly::content {

using namespace app;

void AddPetAudio() {
  Object& audio = Object::Create("Audio");
  auto& manager = audio.Add<AudioManager>();
  manager.AudioSet = audio.Add<AudioSource>();
  manager.ClickClip = AudioClip::Load("Sounds/Click");
  manager.MixerSound = &AudioMixer::Named("Sound");
  manager.MixerMusic = &AudioMixer::Named("Music");
  manager.AudioSet->group = &manager.MixerSound->Group("SoundVolume");

  auto& music = audio.Add<AudioSource>();
  music.clip = AudioClip::Load("Music/Meadow");
  music.group = &manager.MixerMusic->Group("MusicVolume");
  music.volume = 0.6f;
  music.loop = music.play_on_enable = true;
  // The scene begins in talking mode, where the pet waits for quiet.
  manager.MuteAllAudio();
}

PetRig AddPetCameras() {
  Object& eye = Object::Create("Camera").SetPosition({0, 2, 7}).LookAt({0, 1.1f, 0});
  eye.tag = kMainCameraTag;
  eye.Add<Camera>().field_of_view = 38;
  eye.Add<AudioListener>();
  eye.Add<FlareLayer>();
  eye.Add<Manager>();

  auto& talk = Object::Create("TalkCamera").Add<VirtualCamera>();
  // The same angle as the real camera's above, so the talking view opens without a change of lens.
  talk.field_of_view = 38;
  auto& walk = Object::Create("WalkCamera").Add<VirtualCamera>();
  // Negative z puts this view behind the pet, where the eye's starting z of 7 is in front.
  walk.follow_offset = {0, 3.2f, -7.5f};
  walk.aim_offset = {0, 1.5f, 0};
  walk.field_of_view = 48;
  walk.lag = 0.12f;
  walk.turn_lag = 0.45f;
  walk.obstacles = MaskOf(kDefaultLayer);

  auto& mix = eye.Add<MixingCamera>();
  mix.cameras = {talk, walk};
  mix.blend_time = 0.9f;
  mix.see_through = MaskOf(kPropLayer, kCrownLayer);
  return {talk, walk};
}

}  // namespace vornly::content
