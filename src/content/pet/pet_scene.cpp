#include "app/shell/audio_manager.h"
#include "app/shell/fade_in.h"
#include "content/kit/scenery.h"
#include "content/pet/meadow.h"
#include "content/pet/pet.h"
#include "content/pet/pet_content.h"
#include "content/pet/pet_interface.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace vornly::content {
namespace {

using namespace app;

void AddAudio() {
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

void BuildMainScene() {
  Object& eye = Object::Create("Camera").SetPosition({0, 2, 7}).LookAt({0, 1.1f, 0});
  eye.tag = kMainCameraTag;
  eye.Add<Camera>().field_of_view = 38;
  eye.Add<AudioListener>();

  AddMeadow();
  AddAudio();
  BuildPet(Object::Create("Pet"), PlayerType::Fox);
  AddPetInterface().object().Add<FadeIn>().AutoDestroy = false;
}

}  // namespace

void RegisterPetContent() {
  Scenes::Register({"MainScene",
                    BuildMainScene,
                    Orientation::Portrait,
                    {PreloadMeadow(), kit::LoadModels({"Animals/Fox"})}});
}

}  // namespace vornly::content
